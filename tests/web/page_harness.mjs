// What every script that drives the page needs: the site served on this
// machine only, and Debian's Chromium started headless through
// puppeteer-core. Used by the browser tests, the page's figures and its
// picture.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test as nodeTest } from 'node:test';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

// A case of a test file, as node:test's `test`. ctest runs each case as a
// test of its own (run-browser-case.sh names it in VORNULA_BROWSER_CASE),
// so a file run for one case registers only that one, and a name that
// matches no case fails rather than passing with nothing run.
const wantedCase = process.env.VORNULA_BROWSER_CASE;
let wantedFound = false;
export function test(name, options, body) {
  if (wantedCase === undefined || name === wantedCase) {
    wantedFound = true;
    return nodeTest(name, options, body);
  }
  return undefined;
}
// The file's cases are all registered by the time its module has run,
// before its hooks start a browser.
setImmediate(() => {
  if (wantedCase === undefined || wantedFound) return;
  process.stderr.write(`no case is named "${wantedCase}"\n`);
  process.exit(1);
});

// puppeteer-core from the folder tests/web/install-puppeteer.sh filled.
// A browser context of the case's own, closed after `body`.
export async function inContextOf(browser, body) {
  const context = await browser.createBrowserContext();
  try {
    await body(context);
  } finally {
    await context.close();
  }
}

// A phone's screen of `width`×`height` CSS px, by touch.
export const phone = (width, height) => ({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

export const puppeteerIn = (npmDir) => createRequire(path.join(npmDir, 'package.json'))('puppeteer-core');

// Serves the files of `dir` on 127.0.0.1 at a free port, under the path
// `under` (as a static host publishes a folder), a folder's index.html
// for the folder; a request for anything outside it is answered 404 and
// handed to `onStray`. As Python's http.server (`./play web`'s), a file
// is sent with its Last-Modified and no Cache-Control, and is not sent
// again to a browser that has it. At `port` when given (a site served
// again where another was), else at a free one. Resolves to the server
// and the site's address.
export async function serveSite(dir, onStray = () => {}, under = '/', port = 0) {
  const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json', '.png': 'image/png',
  };
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    let file = wanted.startsWith(under) ? path.join(dir, wanted.slice(under.length)) : '';
    if (file && fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!file || !file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      onStray(request.url);
      response.writeHead(404).end();
      return;
    }
    const modified = new Date(fs.statSync(file).mtime.toUTCString());
    if (modified <= new Date(request.headers['if-modified-since'])) {
      response.writeHead(304).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Last-Modified': modified.toUTCString() });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return { server, site: `http://127.0.0.1:${server.address().port}${under}` };
}

// For a test file's cases: the site served and Debian's Chromium started
// before them, with a profile of its own, and both ended after them. The
// object's `site` and `browser` are set once they are there; a file's own
// `before` awaits `started()` for them, as node:test (20) runs a file's
// `before` hooks side by side. Where `problems` is given, a request
// outside the site is one, and the file fails at its end unless none came.
export function siteAndChromium(puppeteer, env, problems = null) {
  const shared = {};
  let server, profile, starting;
  shared.started = () => (starting ??= (async () => {
    const onStray = (url) => problems?.push(`request outside the site: ${url}`);
    ({ server, site: shared.site } = await serveSite(env.VORNULA_SITE, onStray));
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-chromium-'));
    shared.browser = await launchChromium(puppeteer, env.VORNULA_CHROMIUM, profile);
    return shared;
  })());
  before(shared.started);
  after(async () => {
    await shared.browser?.close();
    server?.close();
    if (profile) fs.rmSync(profile, { recursive: true, force: true });
    if (problems) assert.deepEqual(problems, [], 'no page error or unhandled rejection');
  });
  return shared;
}

// Headless Chromium with a profile of its own that asks nothing of the
// network (no updates, no sync, no QUIC), set as a Finnish player's
// browser unless `languages` (its preferred languages, as its settings
// list them) says otherwise: the index follows them. A profile started
// again keeps its settings.
export function launchChromium(puppeteer, executablePath, userDataDir, languages = 'fi-FI,fi') {
  const settings = path.join(userDataDir, 'Default', 'Preferences');
  if (!fs.existsSync(settings)) {
    fs.mkdirSync(path.dirname(settings), { recursive: true });
    fs.writeFileSync(settings, JSON.stringify({ intl: { accept_languages: languages } }));
  }
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${userDataDir}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath, ignoreDefaultArgs: true, args, pipe: true });
}

// What prepare-browser-tests.sh wrote of the native games into `work`: a
// play's keys, its transcript's screens (25 lines each, ended by a form
// feed's line) and a title's tones as "HZ START LENGTH" in ms.
export const nativeSide = (work) => ({
  keysOf: (play) => fs.readFileSync(path.join(work, play, 'keys'), 'latin1'),
  screensOf: (play) => screensIn(fs.readFileSync(path.join(work, play, 'transcript'), 'utf8')),
  tonesOf: (episode) =>
    fs.readFileSync(path.join(work, `${episode}-tones`), 'utf8').trim().split('\n').map((line) => line.split(' ').map(Number)),
});
// The title's tones as the page logged them on the game's clock, against
// the native program's: each pitch, start and length to the millisecond.
export function sameTitleTones(tones, native) {
  assert.equal(tones.length, native.length, 'the title has as many tones');
  tones.forEach((tone, i) => {
    const [hz, startMs, lengthMs] = native[i];
    assert.equal(tone.hz, hz, `tone ${i}'s pitch`);
    assert.ok(Math.abs(tone.start - tones[0].start - startMs) <= 1, `tone ${i} starts at ${startMs} ms`);
    assert.ok(Math.abs(tone.length - lengthMs) <= 1, `tone ${i} lasts ${lengthMs} ms, not ${tone.length}`);
  });
}
export const screensIn = (transcript) => transcript.split('\f\n').slice(0, -1).map((s) => s.replace(/\n$/, ''));

// Debian's Firefox ESR, headless, through WebDriver BiDi.
export const launchFirefox = (puppeteer, executablePath, userDataDir) =>
  puppeteer.launch({ browser: 'firefox', executablePath, userDataDir, headless: true });

// A line on standard error saying where a long test is, at most one every
// few seconds: `say(what)` says it when the last line is that old.
export function progress(seconds = 5) {
  let last = Date.now();
  return (what) => {
    if (Date.now() - last < seconds * 1000) return;
    last = Date.now();
    process.stderr.write(`  … ${what}\n`);
  };
}

// One key as the keyboard gives it, through the page's DevTools session:
// a character, '\n' for Enter, or an extended key as { key, vk }.
export async function pressKey(cdp, k) {
  let down;
  if (k === '\n') down = { type: 'keyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' };
  else if (typeof k === 'string') down = { type: 'keyDown', key: k, text: k };
  else down = { type: 'rawKeyDown', key: k.key, code: k.key, windowsVirtualKeyCode: k.vk };
  await cdp.send('Input.dispatchKeyEvent', down);
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: down.key, code: down.code, windowsVirtualKeyCode: down.windowsVirtualKeyCode });
}

// Until the game waits for a key again (after wait number `after`), or has
// ended: why it waits, the screen's text, the waits so far, whether it ended.
export const untilKeyWait = (page, after) =>
  page.evaluate(async (after) => {
    while (!(vornula.waiting && vornula.waits > after) && !vornula.ended) await new Promise((r) => setTimeout(r, 1));
    return { why: vornula.why, text: vornula.screenText, waits: vornula.waits, ended: vornula.ended };
  }, after);
