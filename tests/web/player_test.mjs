// The page as players meet it, in headless Chromium (and Firefox ESR for
// the sound and the single file): keyboards that compose, sound that
// fails, the single file from the disk, the one sound switch, the
// keyboard's way out of the game and back, what a screen reader hears,
// phones, full screen, and the site offline under a path of its own. Run by run-browser-case.sh, a case a test, beside the other files.
import { before } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchChromium, launchFirefox, nativeSide, pressKey, puppeteerIn, sameTitleTones, screensIn, serveSite, siteAndChromium, untilKeyWait, test } from './page_harness.mjs';

const env = process.env;
const kTestTimeout = 300000;
const work = env.VORNULA_WORK;
const puppeteer = puppeteerIn(env.VORNULA_NPM);
const { keysOf, screensOf, tonesOf } = nativeSide(work);
// The first game's screens for `input` typed at it.
const nativeScreens = (input) => screensIn(spawnSync(env.VORNULA1, { input: Buffer.from(input, 'utf8') }).stdout.toString('utf8'));

let site, browser;
const problems = [];
const chromium = siteAndChromium(puppeteer, env, problems);
before(async () => ({ site, browser } = await chromium.started()));

const watch = (page, url) => {
  page.on('pageerror', (e) => problems.push(`page error on ${url}: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error on ${url}: ${m.text()}`); });
};

// A game's page in `into` (a browser or its context), at the start
// screen, with `before` run in it before its scripts.
async function open(url, { into = browser, beforeScripts = null, viewport = null } = {}) {
  const page = await into.newPage();
  watch(page, url);
  if (viewport) await page.setViewport(viewport);
  if (beforeScripts) await page.evaluateOnNewDocument(beforeScripts);
  await page.goto(url);
  await page.waitForFunction(() => window.vornula && vornula.screenText.includes('Paina jotakin'));
  page.cdp = await page.createCDPSession().catch(() => null); // Chromium's only
  return page;
}
const press = (page, k) => pressKey(page.cdp, k);

// Presses `keys` one at a time as the game waits for each.
async function type(page, keys, pressOne = press) {
  let wait = await untilKeyWait(page, -1);
  for (const k of keys) {
    await pressOne(page, k);
    wait = await untilKeyWait(page, wait.waits);
  }
  return wait;
}

test('A composing keyboard gives each character once', { timeout: kTestTimeout }, async () => {
  const page = await open(`${site}vornula1.html`);
  await page.evaluate(() => { vornula.screens = []; });
  await press(page, ' ');
  await type(page, ['\n', '\n', 'M', 'ä']);
  // An input method's steps as a composing keyboard shows them: "t",
  // "tt", "tti", then the word given; a step that takes a letter back.
  for (const text of ['t', 'tt', 'tti', 'ttu', 'tti']) {
    await page.cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  }
  await page.cdp.send('Input.insertText', { text: 'tti' });
  await press(page, '\n');
  await page.waitForFunction(() => vornula.waiting && vornula.why === 0);
  // The native program, out of keys after the name, writes its last screen again.
  assert.deepEqual(await page.evaluate(() => vornula.screens), nativeScreens('\n\nMätti\n').slice(0, -1), 'the name is "Mätti"');
  await page.close();
});

// The title played to its end with audio that never runs and every timer
// 40 ms late: its tones on the game's clock as the native program's, and
// the game goes on.
const lateAndSilent = () => {
  const late = window.setTimeout;
  window.setTimeout = (work, ms, ...rest) => late(work, (ms || 0) + 40, ...rest);
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...options) {
      super(...options);
      super.suspend().catch(() => {});
    }
    get state() { return 'suspended'; }
    get currentTime() { return 0; }
    resume() { return new Promise(() => {}); }
  };
};

async function titleToItsEnd(into, episode, pressOne) {
  const page = await open(`${site}vornula${episode}.html`, { into, beforeScripts: lateAndSilent });
  await page.evaluate(() => { vornula.tones = []; vornula.screens = []; });
  await pressOne(page, ' ');
  await untilKeyWait(page, -1);
  sameTitleTones(await page.evaluate(() => vornula.tones), tonesOf(episode));
  const keys = keysOf(`${episode}-whole`).slice(0, 10);
  await type(page, keys, pressOne);
  const shown = await page.evaluate(() => vornula.screens);
  assert.deepEqual(shown, screensOf(`${episode}-whole`).slice(0, shown.length), `vornula${episode}: the screens after the title`);
  assert.ok(shown.length >= 4, 'the game goes on after the title');
  await page.close();
}

test('Sound that never starts and late timers: both titles to their end in Chromium', { timeout: kTestTimeout }, async () => {
  for (const episode of [1, 2]) await titleToItsEnd(browser, episode, press);
});

// `body` with Debian's Firefox ESR, started with a profile of its own;
// the case skipped where it is not installed.
async function inFirefox(t, body) {
  const firefox = env.VORNULA_FIREFOX;
  if (!firefox) return t.skip('Debian\'s firefox-esr is not installed');
  const own = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-firefox-'));
  const fox = await launchFirefox(puppeteer, firefox, own);
  try {
    await body(fox);
  } finally {
    await fox.close();
    fs.rmSync(own, { recursive: true, force: true });
  }
}
const foxPress = (page, k) => page.keyboard.press(k === '\n' ? 'Enter' : k);

test('Sound that never starts and late timers: both titles to their end in Firefox ESR', { timeout: kTestTimeout }, (t) => inFirefox(t, async (fox) => {
  for (const episode of [1, 2]) await titleToItsEnd(fox, episode, foxPress);
}));

// The single file unpacks its program itself and has the game's English
// built in: opened from the disk in Firefox and switched to English by the
// page's button, its screens are the native English ones.
test('The single file plays from the disk in Firefox ESR, in its own English', { timeout: kTestTimeout }, (t) => inFirefox(t, async (fox) => {
  const page = await open(`file://${env.VORNULA_SINGLE}/vornula1.html`, { into: fox });
  await page.click('#kieli');
  await page.evaluate(() => { vornula.screens = []; });
  await foxPress(page, ' ');
  await type(page, keysOf('1-whole').slice(0, 10), foxPress);
  const shown = await page.evaluate(() => vornula.screens);
  const english = screensOf('1-whole-en');
  assert.ok(shown.length >= 4, 'the game goes on');
  assert.deepEqual(shown, english.slice(0, shown.length), 'the native English screens');
  assert.notDeepEqual(shown, screensOf('1-whole').slice(0, shown.length), 'not the Finnish ones');
  await page.close();
}));

test('The sound button and the game\'s s are one switch', { timeout: kTestTimeout }, async () => {
  const page = await open(`${site}vornula1.html`);
  await press(page, ' ');
  const at = await type(page, ['\n', '\n', 'V', '\n']);
  const label = () => page.$eval('#aani', (b) => b.textContent);
  await page.click('#aani');
  assert.equal(await label(), 'Äänet: pois');
  // The game's s turns back on what the button turned off, and the button says so.
  await press(page, 's');
  let wait = await untilKeyWait(page, at.waits);
  assert.match(wait.text, /Ääni on nyt päällä\./);
  assert.equal(await label(), 'Äänet: päällä');
  await press(page, '\n');
  wait = await untilKeyWait(page, wait.waits);
  await press(page, 's');
  wait = await untilKeyWait(page, wait.waits);
  assert.match(wait.text, /Ääni on nyt pois päältä\./);
  assert.equal(await label(), 'Äänet: pois');
  // Off, the game's sounds stay silent: the turn's end sounds no tone.
  await page.evaluate(() => { vornula.tones = []; });
  await press(page, '\n');
  wait = await untilKeyWait(page, wait.waits);
  assert.deepEqual(await page.evaluate(() => vornula.tones), []);
  await page.close();
});

// axe-core's checks, run in the page: the violations' ids.
const axeSource = fs.readFileSync(path.join(env.VORNULA_NPM, 'node_modules/axe-core/axe.min.js'), 'utf8');
const violations = async (page) => {
  await page.evaluate(axeSource);
  return page.evaluate(async () => (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
};

test('The keyboard leaves the game and comes back; every control is reachable; axe finds nothing', { timeout: kTestTimeout }, async () => {
  const index = await browser.newPage();
  watch(index, 'index');
  await index.goto(site);
  assert.deepEqual(await violations(index), [], 'the index');
  await index.close();

  const page = await open(`${site}vornula2.html`);
  await page.waitForFunction(() => !document.getElementById('tallennus').hidden);
  await press(page, ' ');
  let wait = await untilKeyWait(page, -1);
  await page.$eval('details', (d) => { d.open = true; });
  assert.deepEqual(await violations(page), [], 'a game\'s page in play, its key table open');
  // Tab goes from the game through the page's controls, Shift+Tab back.
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
  assert.equal(await focused(), 'ruutu', 'the game has the focus');
  const order = [];
  for (let i = 0; i < 7; ++i) {
    await page.keyboard.press('Tab');
    order.push(await focused());
  }
  assert.deepEqual(order, ['aani', 'koko', 'kieli', 'vie', 'tuonappi', 'uusi', 'SUMMARY']);
  const back = async () => {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
  };
  for (let i = 0; i < 7; ++i) await back();
  assert.equal(await focused(), 'ruutu', 'Shift+Tab comes back to the game');
  assert.equal(await page.evaluate(() => vornula.waits), wait.waits, 'Tab is no key of the game');
  // A key on a control is the control's: Enter on the sound button turns it.
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'aani');
  await page.keyboard.press('Enter');
  assert.equal(await page.$eval('#aani', (b) => b.textContent), 'Äänet: pois');
  assert.equal(await page.evaluate(() => vornula.waits), wait.waits, 'Enter on a button is no key of the game');
  assert.equal(await focused(), 'ruutu', 'and the game has the focus again');
  // F5 and F11 are the browser's.
  const prevented = await page.evaluate(() => ['F5', 'F11'].map((key) => {
    const e = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
    document.getElementById('nappaimisto').dispatchEvent(e);
    return e.defaultPrevented;
  }));
  assert.deepEqual(prevented, [false, false]);
  await page.close();
});

// The index a browser lands on, with no choice made on the pages: the
// English one where its first language is not Finnish, whose links open
// the games in English; a choice made on the pages (the index's own link,
// a game's button) holds over the browser's languages either way.
test('The index follows the browser\'s first language, and the player\'s choice over it', { timeout: kTestTimeout }, async () => {
  const where = (page) => page.evaluate(() => [location.pathname.split('/').pop() || 'index.html', document.documentElement.lang]);
  const landed = async (page, url = site) => {
    await page.goto(url);
    await page.waitForFunction(() => document.readyState === 'complete' && document.querySelector('h1'));
    return where(page);
  };
  // Each first language in a context of its own (nothing chosen yet), the
  // browser's languages set as its settings would.
  const agent = await browser.userAgent();
  for (const [languages, index] of [['fi-FI,fi,en', 'index.html'], ['fi', 'index.html'], ['en-GB,fi', 'index_en.html'],
    ['sv-FI,fi', 'index_en.html'], ['fil,fi', 'index_en.html']]) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    watch(page, `the index for ${languages}`);
    await (await page.createCDPSession()).send('Emulation.setUserAgentOverride', { userAgent: agent, acceptLanguage: languages });
    assert.equal((await landed(page))[0], index, languages);
    await context.close();
  }

  // A browser set to English, as a player's would be.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-english-browser-'));
  const english = await launchChromium(puppeteer, env.VORNULA_CHROMIUM, profile, 'en-US,en');
  try {
    const page = await english.newPage();
    watch(page, 'the English index');
    assert.deepEqual(await landed(page), ['index_en.html', 'en'], 'an English browser lands on the English index');
    assert.equal(await page.title(), 'Vornula and Vornula 2');
    const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.deepEqual([manifest.name, manifest.lang, manifest.start_url], ['Vornula and Vornula 2', 'en', './'], 'its manifest');
    assert.deepEqual(await violations(page), [], 'axe on the English index');
    await Promise.all([page.waitForNavigation(), page.click('a[href^="vornula2.html"]')]);
    await page.waitForFunction(() => window.vornula && document.documentElement.lang === 'en');
    // The English index's "Suomeksi" is a choice, and holds over the browser's English.
    await landed(page);
    await Promise.all([page.waitForNavigation(), page.click('a[hreflang="fi"]')]);
    assert.deepEqual(await where(page), ['index.html', 'fi'], 'Suomeksi');
    assert.deepEqual(await landed(page), ['index.html', 'fi'], 'Finnish chosen, in an English browser');
    await page.close();
  } finally {
    await english.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }

  // A Finnish browser's player who chose English on a game's page gets the English index.
  const context = await browser.createBrowserContext();
  try {
    const index = await context.newPage();
    watch(index, 'the Finnish index');
    assert.deepEqual(await landed(index), ['index.html', 'fi'], 'a Finnish browser stays');
    const game = await open(`${site}vornula1.html`, { into: context });
    await game.click('#kieli');
    await game.waitForFunction(() => document.documentElement.lang === 'en');
    assert.deepEqual(await landed(index), ['index_en.html', 'en'], 'English chosen, in a Finnish browser');
  } finally {
    await context.close();
  }
});

test('The screen reader hears the rows that changed and their blocks, the title\'s texts once, no drawing', { timeout: kTestTimeout }, async () => {
  const page = await open(`${site}vornula1.html`);
  await page.evaluate(() => { vornula.said = []; });
  await press(page, ' ');
  const first = await untilKeyWait(page, -1);
  const title = await page.evaluate(() => vornula.said);
  assert.ok(title.length > 0, 'the title is heard');
  const titleLines = title.join('\n').split('\n');
  assert.equal(new Set(titleLines).size, titleLines.length, 'each of the title\'s texts once');
  await page.evaluate(() => { vornula.said = []; });
  const keys = keysOf('1-whole');
  let wait = first, previous = first.text;
  for (const k of keys.slice(0, 40)) {
    await press(page, k);
    wait = await untilKeyWait(page, wait.waits);
    const said = (await page.evaluate(() => vornula.said.splice(0))).join('\n').split('\n').filter((l) => l);
    const rows = wait.text.split('\n'), before = previous.split('\n');
    // A row as it is said: without the pictures beside its words, an
    // option with its letter.
    const heardAs = (row) => row.replace(/^[\s░▒▓■─-▀▄█▌▐]+|[\s░▒▓■─-▀▄█▌▐]+$/gu, '').replace(/^([A-Za-z0-9])\) /, '$1: ');
    for (const line of said) {
      assert.doesNotMatch(line, /^[\s░▒▓█─│┌┐└┘-]*$/u, 'no row of drawing');
      assert.ok(line === 'Viesti suljettu.' || rows.some((row) => heardAs(row) === line), `"${line}" is on the screen`);
    }
    // Every row that changed is heard (the rows of its block with it); a
    // line being typed is heard once it has been typed.
    if (wait.why !== 2) rows.forEach((row, i) => {
      if (row !== before[i] && !/^[\s░▒▓█─│┌┐└┘-]*$/u.test(row)) assert.ok(said.includes(heardAs(row)), `"${row.trim()}" changed and is heard`);
    });
    previous = wait.text;
  }
  await page.close();
});

const phoneSizes = [
  { name: 'upright 360×640', width: 360, height: 640, upright: true },
  { name: 'upright 390×844', width: 390, height: 844, upright: true },
  { name: 'on its side 844×390', width: 844, height: 390, upright: false },
];
test('Phones: no page scrolls, the reading view fills the width upright, a bar of keys a thumb can press', { timeout: kTestTimeout }, async () => {
  // A browser context of the phones' own: nothing kept from the desktop's pages.
  const phones = await browser.createBrowserContext();
  try {
    await onPhones(phones);
  } finally {
    await phones.close();
  }
});

async function onPhones(into) {
  for (const phone of phoneSizes) {
    for (const game of ['vornula1', 'vornula2']) {
      const page = await open(`${site}${game}.html`, {
        into,
        viewport: { width: phone.width, height: phone.height, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
      });
      if (game === 'vornula2') await page.waitForFunction(() => !document.getElementById('tallennus').hidden);
      if (phone.upright) await page.waitForFunction(() => document.getElementById('luku'));
      const look = await page.evaluate(() => {
        const box = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return { width: r.width, bottom: r.bottom }; };
        const keys = [...document.querySelectorAll('#nappainrivi button')].filter((b) => b.offsetParent).map((b) => b.getBoundingClientRect());
        const buttons = [...document.querySelectorAll('#ohjaimet button:not([hidden])')].filter((b) => b.offsetParent);
        const last = document.querySelector('summary').getBoundingClientRect();
        return {
          // The page clips what does not fit: its last line must be in sight.
          scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth ||
            last.bottom > innerHeight || box('ohjaimet').bottom > innerHeight,
          canvas: box('kuva'), reading: document.getElementById('luku') && box('luku'),
          turn: getComputedStyle(document.getElementById('kaanna')).display !== 'none',
          keys: keys.map((k) => [k.width, k.height, k.bottom <= innerHeight && k.right <= innerWidth]),
          wrapped: buttons.filter((b) => b.scrollWidth > b.clientWidth).map((b) => b.textContent),
        };
      });
      const where = `${game} ${phone.name}`;
      assert.equal(look.scrolls, false, `${where}: no scrolling`);
      // The bar offers the keys the wait takes: the start screen takes
      // only Enter.
      assert.equal(look.keys.length, 1, where);
      for (const [w, h, seen] of look.keys) assert.ok(w >= 44 && h >= 44 && seen, `${where}: keys of at least 44 px, on the page`);
      assert.deepEqual(look.wrapped, [], `${where}: every button's text whole`);
      // Upright, the reading view shows the screen (the PC screen, and the
      // notice to turn the phone, are a switch away).
      assert.equal(look.turn, false, `${where}: no notice to turn the phone over the reading view`);
      if (phone.upright) assert.ok(look.reading.width > phone.width - 20, `${where}: the reading view fills the width (${look.reading.width} px)`);
      else assert.ok(look.canvas.bottom <= phone.height && look.canvas.width > 400, `${where}: the screen fits`);
      if (env.VORNULA_PHONE_PICTURES) await page.screenshot({ path: path.join(env.VORNULA_PHONE_PICTURES, `${game}-${phone.width}x${phone.height}.png`) });
      await page.close();
    }
  }
  // The bar's keys are the game's keys: Enter through the introduction,
  // and a place's letter, with no system keyboard (the focus stays off the
  // field) but for the name. The options' letters are the PC screen's
  // bar's: on its side.
  const page = await open(`${site}vornula1.html`, { into, viewport: { width: 844, height: 390, isMobile: true, hasTouch: true } });
  await page.evaluate(() => { vornula.screens = []; });
  const tap = async (key) => {
    const before = await page.evaluate(() => vornula.waits);
    await page.tap(`#nappainrivi [data-key="${key}"]`);
    await page.waitForFunction((n) => vornula.waits > n && vornula.waiting, {}, before);
  };
  await page.tap('#nappainrivi [data-key="Enter"]');
  await untilKeyWait(page, -1);
  await tap('Enter');
  await tap('Enter');
  const focused = () => page.evaluate(() => document.activeElement.id);
  assert.equal(await focused(), 'nappaimisto', 'the system keyboard for the name');
  const before = await page.evaluate(() => vornula.waits);
  await page.cdp.send('Input.insertText', { text: 'V' });
  await page.waitForFunction((n) => vornula.waits > n && vornula.waiting, {}, before);
  await tap('Enter');
  assert.notEqual(await focused(), 'nappaimisto', 'and only for the name');
  await tap('a');
  const shown = await page.evaluate(() => vornula.screens);
  assert.deepEqual(shown, nativeScreens('\n\nV\na').slice(0, shown.length));
  await page.close();
}

test('Full screen: the largest whole scale, and "Pelaa uudelleen" in it takes Enter', { timeout: kTestTimeout }, async () => {
  const page = await open(`${site}vornula1.html`, { viewport: { width: 1600, height: 900 } });
  await press(page, ' ');
  const at = await type(page, ['\n', '\n', 'V', '\n']);
  await page.click('#koko');
  await page.waitForFunction(() => document.fullscreenElement);
  await page.waitForFunction(() => document.getElementById('kuva').style.width === '1440px');
  assert.equal(await page.evaluate(() => document.getElementById('kuva').style.height), '800px');
  await press(page, 'q');
  await page.waitForFunction(() => vornula.ended);
  const again = await page.evaluate(() => {
    const button = document.getElementById('uudelleen');
    return [!button.hidden, document.fullscreenElement.contains(button), document.activeElement === button];
  });
  assert.deepEqual(again, [true, true, true], 'shown in full screen, with the focus');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !vornula.ended && vornula.waiting);
  assert.ok(await page.evaluate(() => document.fullscreenElement !== null), 'still in full screen');
  assert.ok(at.waits > 0);
  await page.close();
});

test('The site under a path of its own, installable, plays both games offline', { timeout: kTestTimeout }, async () => {
  const own = await serveSite(env.VORNULA_SITE, (url) => problems.push(`request outside the site: ${url}`), '/julkaisu/pelit/');
  const context = await browser.createBrowserContext();
  try {
    const index = await context.newPage();
    watch(index, 'index');
    await index.goto(own.site);
    await index.evaluate(() => navigator.serviceWorker.ready);
    await index.waitForFunction(async () => (await caches.keys()).length > 0 && (await (await caches.open((await caches.keys())[0])).match('index.html')));
    const manifest = await index.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.display, 'standalone');
    assert.ok(manifest.icons.some((icon) => icon.sizes === '256x256'), 'icons a launcher can use');
    // Each manifest has an id, the web's launchers' sizes and an icon to cut to their shape.
    for (const file of ['vornula.webmanifest', 'vornula1.webmanifest', 'vornula2.webmanifest']) {
      const { id, icons } = await index.evaluate(async (file) => (await fetch(file)).json(), file);
      assert.ok(id, `${file}: an id`);
      for (const size of ['192x192', '512x512']) assert.ok(icons.some((icon) => icon.sizes === size && !icon.purpose), `${file}: ${size}`);
      const maskable = icons.find((icon) => icon.purpose === 'maskable');
      assert.equal(maskable?.sizes, '512x512', `${file}: a maskable icon`);
      const fetched = await index.evaluate(async (src) => (await fetch(src)).status, maskable.src);
      assert.equal(fetched, 200, `${file}: ${maskable.src} is on the site`);
    }
    for (const game of ['vornula1', 'vornula2']) {
      const page = await open(`${own.site}${game}.html`, { into: context });
      await page.waitForFunction(() => vornula.kept);
      assert.equal(await page.evaluate(() => vornula.kept), true, `${game} kept`);
      await page.close();
    }
    own.server.closeAllConnections();
    await new Promise((resolve) => own.server.close(resolve));
    // No server now: both games from the worker's store, played on.
    for (const [game, play] of [['vornula1', '1-whole'], ['vornula2', '2-whole']]) {
      const page = await open(`${own.site}${game}.html`, { into: context });
      await page.evaluate(() => { vornula.screens = []; });
      await press(page, ' ');
      const keys = keysOf(play).slice(0, 12);
      const left = await type(page, keys);
      const shown = await page.evaluate(() => vornula.screens);
      assert.ok(shown.length >= 4, `${game} offline: played on`);
      assert.deepEqual(shown, screensOf(play).slice(0, shown.length), `${game} offline`);
      // Reopened offline, the game goes on where it was.
      await page.reload();
      await page.waitForFunction(() => window.vornula && vornula.waiting);
      assert.equal(await page.evaluate(() => vornula.screenText), left.text, `${game} reopened offline`);
      await page.close();
    }
  } finally {
    await context.close();
    own.server.close();
  }
});

// ---- The site served anew at its address --------------------------------------
// A copy of the site in a folder of its own, `change` made to its files.
function siteCopy(change = () => {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-site-'));
  fs.cpSync(env.VORNULA_SITE, dir, { recursive: true });
  change(dir);
  return dir;
}
const replaceIn = (file, from, to) => {
  const bytes = fs.readFileSync(file);
  const at = bytes.indexOf(from);
  assert.ok(at >= 0, `${from} in ${file}`);
  fs.writeFileSync(file, Buffer.concat([bytes.subarray(0, at), Buffer.from(to), bytes.subarray(at + from.length)]));
};
const allFiles = (dir) => fs.readdirSync(dir, { recursive: true }).map((name) => path.join(dir, name)).filter((file) => fs.statSync(file).isFile());

// `first` visited in a context of its own by `visit`, then `second` served
// at the same address, seen by `revisit`.
async function servedAnew(first, second, visit, revisit) {
  const context = await browser.createBrowserContext();
  let served = await serveSite(first);
  try {
    await visit(context, served.site);
    const { port } = served.server.address();
    served.server.closeAllConnections();
    await new Promise((resolve) => served.server.close(resolve));
    served = await serveSite(second, () => {}, '/', port);
    await revisit(context, served.site);
  } finally {
    await context.close();
    served.server.close();
    for (const dir of [first, second]) fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The first build's files a week old, so that the browser's HTTP cache
// counts them fresh for hours; the second build's start screen says
// another text, and its worker has another stamp.
test('A new build at the address is played once its worker has come, however fresh the old files look', { timeout: kTestTimeout }, async () => {
  const week = Date.now() / 1000 - 7 * 24 * 3600;
  const old = siteCopy((dir) => { for (const file of allFiles(dir)) fs.utimesSync(file, week, week); });
  const stamp = fs.readFileSync(path.join(old, 'sw.js'), 'utf8').match(/'([0-9a-f]{16})'/)[1];
  const newer = siteCopy((dir) => {
    replaceIn(path.join(dir, 'vornula1.wasm'), 'Paina jotakin', 'PAINA JOTAKIN');
    replaceIn(path.join(dir, 'sw.js'), stamp, [...stamp].reverse().join(''));
  });
  const startScreen = (page) => page.waitForFunction(() => window.vornula && /paina jotakin/i.test(vornula.screenText))
    .then(() => page.evaluate(() => vornula.screenText));
  await servedAnew(old, newer, async (context, site) => {
    const page = await open(`${site}vornula1.html`, { into: context });
    await page.waitForFunction(() => vornula.kept);
    assert.equal(await page.evaluate(() => vornula.kept), true, 'kept');
    await page.close();
  }, async (context, site) => {
    const page = await context.newPage();
    watch(page, 'the new build');
    await page.goto(`${site}vornula1.html`);
    // The new worker's store is the only one once it is in use.
    await page.waitForFunction(async (stamp) => {
      const names = await caches.keys();
      return names.length === 1 && !names[0].endsWith(stamp) && navigator.serviceWorker.controller;
    }, {}, stamp);
    await page.reload();
    assert.match(await startScreen(page), /PAINA JOTAKIN/, 'the new build\'s start screen');
    await page.close();
  });
});

// Another site served later where the games were: its pages, not the
// games' kept ones, and the games' worker and stores leave.
test('Another site served later at the address is shown, and the worker leaves with its stores', { timeout: kTestTimeout }, async () => {
  const games = siteCopy();
  const other = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-other-'));
  const otherIndex = path.join(other, 'index.html');
  fs.writeFileSync(otherIndex, '<!doctype html><title>Another</title><p>Another site</p>');
  // Newer than the games' files, as a site written later is, though both
  // are written in one second here: the browser's cached file is not
  // taken for the server's.
  const later = Date.now() / 1000 + 60;
  fs.utimesSync(otherIndex, later, later);
  await servedAnew(games, other, async (context, site) => {
    const index = await context.newPage();
    await index.goto(site);
    await index.waitForFunction(async () => (await caches.keys()).length > 0 && (await (await caches.open((await caches.keys())[0])).match('index.html')));
    await index.close();
    const page = await open(`${site}vornula1.html`, { into: context });
    await page.waitForFunction(() => vornula.kept);
    await page.close();
  }, async (context, site) => {
    const page = await context.newPage();
    const shown = async (url) => {
      const answer = await (url ? page.goto(url) : page.reload());
      return [answer.status(), await page.evaluate(() => document.body.innerText)];
    };
    // The other site's page, at the latest once reloaded.
    let [status, text] = await shown(site);
    if (text !== 'Another site') [status, text] = await shown();
    assert.deepEqual([status, text], [200, 'Another site'], '/');
    assert.equal((await shown(`${site}vornula1.html`))[0], 404, 'vornula1.html');
    assert.deepEqual(await shown(`${site}index.html`), [200, 'Another site'], '/index.html');
    await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistrations()).length === 0 && (await caches.keys()).length === 0);
    await page.close();
  });
});
