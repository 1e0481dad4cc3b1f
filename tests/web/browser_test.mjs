// Both games in the web page, in headless Chromium, against the native
// programs: every screen at a key wait equal to the native transcript's,
// a screen's pixels equal to the picture renderer's, the title's tones,
// saves kept in the browser, downloaded and brought back, and not one
// console error or unhandled rejection meanwhile. Run by
// run-browser-case.sh, a case a test, on the native side that
// prepare-browser-tests.sh makes.
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchChromium, nativeSide, pressKey, progress, puppeteerIn, sameTitleTones, screensIn, serveSite, untilKeyWait, test } from './page_harness.mjs';

const env = process.env;
const kTestTimeout = 300000; // ms: a page that stops answering fails its test
const work = env.VORNULA_WORK;
const puppeteer = puppeteerIn(env.VORNULA_NPM);

// ---- The native side ------------------------------------------------------
const { keysOf, screensOf, tonesOf } = nativeSide(work);

// The picture renderer's PNG (8-bit RGB, unfiltered rows) as RGB bytes.
function pngPixels(file) {
  const png = fs.readFileSync(file);
  const parts = [];
  let width = 0;
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    if (type === 'IHDR') width = png.readUInt32BE(at + 8);
    if (type === 'IDAT') parts.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(parts));
  const rgb = [];
  for (let row = 0; row * (1 + width * 3) < raw.length; ++row) {
    const start = row * (1 + width * 3);
    assert.equal(raw[start], 0, 'the renderer writes unfiltered rows');
    rgb.push(raw.subarray(start + 1, start + 1 + width * 3));
  }
  return Buffer.concat(rgb);
}

// ---- The page's side ------------------------------------------------------
let server, site, browser, profile;
const problems = [];

const launch = (userDataDir) => launchChromium(puppeteer, env.VORNULA_CHROMIUM, userDataDir);

async function open(url) {
  const page = await browser.newPage();
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error on ${url}: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error on ${url}: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
  page.on('request', (r) => {
    const u = r.url();
    if (!u.startsWith(site) && !u.startsWith('file:') && !u.startsWith('data:') && !u.startsWith('blob:')) problems.push(`request away: ${u}`);
  });
  await page.evaluateOnNewDocument(() =>
    window.addEventListener('unhandledrejection', (e) => console.error('unhandled rejection:', String(e.reason))));
  await page.goto(url);
  await page.waitForFunction(() => window.vornula && vornula.screenText.includes('Paina jotakin'));
  page.cdp = await page.createCDPSession();
  return page;
}

// A key as the keyboard sends it: Enter, a character, or a named key
// ({ key, vk }: its DOM name and Windows key code).
const press = (page, k) => pressKey(page.cdp, k);
const idle = untilKeyWait;
const say = progress();

// Types `keys` one at a time, each when the game waits for it; `onWait`
// sees every wait. Returns the screens the page gave its reader since the
// game started, which are those the transcript writes.
async function play(page, keys, onWait = async () => {}) {
  let wait = await idle(page, -1);
  const where = decodeURIComponent(page.url().split('/').pop());
  for (const [n, k] of [...keys].entries()) {
    say(`${where}: key ${n + 1} of ${keys.length}`);
    await onWait(wait);
    assert.ok(!wait.ended, 'the game ended before its last key');
    await press(page, k);
    wait = await idle(page, wait.waits);
  }
  await onWait(wait);
  return page.evaluate(() => vornula.screens);
}

// The page's screens against the transcript's: all of them when the game
// ended, else all but the transcript's last (written again as the native
// program ended for want of keys).
function sameScreens(shown, native, ended) {
  assert.equal(shown.length, ended ? native.length : native.length - 1, 'as many screens as the transcript');
  shown.forEach((text, i) => assert.equal(text, native[i], `screen ${i}`));
}
const ended = (page) => page.evaluate(() => vornula.ended);

// The start screen's key: the game starts, its screens kept from here.
async function start(page) {
  await page.evaluate(() => { vornula.screens = []; });
  await press(page, ' ');
}

before(async () => {
  ({ server, site } = await serveSite(env.VORNULA_SITE, (url) => problems.push(`request outside the site: ${url}`)));
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-chromium-'));
  browser = await launch(profile);
});

after(async () => {
  await browser?.close();
  server?.close();
  fs.rmSync(profile, { recursive: true, force: true });
  assert.deepEqual(problems, [], 'no console error, unhandled rejection or request away from the site');
});

// The canvas's pixels as RGB bytes.
const canvasPixels = async (page) =>
  Buffer.from(await page.evaluate(() => {
    const data = document.getElementById('kuva').getContext('2d').getImageData(0, 0, 720, 400).data;
    let text = '';
    for (let i = 0; i < data.length; i += 4) text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
    return btoa(text);
  }), 'base64');

// Plays a whole game: every screen, one picture, the title's tones.
async function wholeGame(episode, pictured) {
  const page = await open(`${site}vornula${episode}.html`);
  await page.evaluate(() => { vornula.tones = []; });
  await start(page);
  let picture = null;
  const shown = await play(page, keysOf(`${episode}-whole`), async (wait) => {
    if (wait.waits === 1) {
      const tones = await page.evaluate(() => vornula.tones);
      sameTitleTones(tones, tonesOf(episode));
    }
    if (!picture && wait.why === 0 && wait.text.includes(pictured)) {
      picture = { index: wait.waits - 1, pixels: await canvasPixels(page) };
    }
  });
  assert.ok(await ended(page), 'the game ended');
  sameScreens(shown, screensOf(`${episode}-whole`), true);
  assert.ok(picture, `a screen shows ${pictured}`);
  execFileSync(env.VORNULA_SCREENSHOT, [String(episode), 'whole', work, `picture${episode}=${picture.index}`], { stdio: 'ignore' });
  const native = pngPixels(path.join(work, `picture${episode}.png`));
  assert.equal(picture.pixels.length, native.length);
  assert.ok(picture.pixels.equals(native), 'the canvas shows the native picture, pixel for pixel');
  await page.evaluate(() => document.getElementById('uudelleen').hidden === false).then((shown) => assert.ok(shown, 'a button to play again'));
  await page.close();
}

test('Vornula played whole in the page: screens, a picture, the title tones', { timeout: kTestTimeout }, () => wholeGame(1, 'Olet pienessä'));

// The page's language hook: English chosen on the start screen fetches the
// game's English, and every screen is the native English one; switched
// back to Finnish during the game, the game goes on in Finnish from its
// next text.
test('Vornula in English in the page, then switched to Finnish during the game', { timeout: kTestTimeout }, async () => {
  const page = await open(`${site}vornula1.html`);
  await page.evaluate(() => Module._vornula_set_language(1));
  await page.waitForFunction(() => Module.vornulaEnglishBytes);
  await start(page);
  const keys = keysOf('1-whole');
  const english = screensOf('1-whole-en');
  const finnish = screensOf('1-whole');
  let switchedAt = -1; // the screens shown when the player switches
  const shown = await play(page, keys, async (wait) => {
    if (wait.waits !== 60) return;
    switchedAt = await page.evaluate(() => { Module._vornula_set_language(0); return vornula.screens.length; });
  });
  assert.ok(await ended(page), 'the game ended');
  assert.equal(shown.length, english.length, 'as many screens as the transcript');
  shown.slice(0, switchedAt).forEach((text, i) => assert.equal(text, english[i], `screen ${i} in English`));
  // A turn holds a few waits: from the turn after the switch on, all Finnish.
  const finnishFrom = switchedAt + 4;
  shown.slice(finnishFrom).forEach((text, i) => assert.equal(text, finnish[finnishFrom + i], `screen ${finnishFrom + i} in Finnish`));
  assert.notEqual(english[finnishFrom], finnish[finnishFrom], 'the two languages differ there');
  await page.close();
});
test('Vornula 2 played whole in the page: screens, a picture, the title tones', { timeout: kTestTimeout }, () => wholeGame(2, 'Sidot köyden'));

// The save file in the page.
async function download(page) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-download-'));
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir });
  await page.click('#vie');
  const file = path.join(dir, 'vornula2.sav');
  for (let i = 0; i < 500 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 10));
  const bytes = fs.existsSync(file) ? fs.readFileSync(file) : null;
  fs.rmSync(dir, { recursive: true, force: true });
  return bytes;
}

async function upload(page, file) {
  const input = await page.$('#tuo');
  // The notice is cleared first, so the same notice twice is seen anew.
  await page.evaluate(() => { document.getElementById('ilmoitus').textContent = ''; });
  await input.uploadFile(file);
  await page.waitForFunction(() => document.getElementById('ilmoitus').textContent !== '');
  return page.evaluate(() => document.getElementById('ilmoitus').textContent);
}

test('Vornula 2 saved in the page, downloaded as the terminal writes it, reloaded, loaded and finished', { timeout: kTestTimeout }, async () => {
  const page = await open(`${site}vornula2.html`);
  await start(page);
  const saved = screensOf('2-saved');
  sameScreens(await play(page, keysOf('2-saved')), saved, false);
  assert.ok(saved.some((text) => text.includes('Peli tallennettu - PAINA ENTER')), 'the game saved');
  assert.deepEqual(await download(page), fs.readFileSync(path.join(work, 'native.sav')), 'the downloaded save');
  // Reloaded, the page goes on with the game in play; a new game loads the save.
  await page.reload();
  await page.waitForFunction(() => window.vornula && vornula.waiting);
  await page.evaluate(() => { vornula.screens = []; });
  await page.click('#uusi');
  await idle(page, 1);
  sameScreens(await play(page, keysOf('2-loaded')), screensOf('2-loaded'), true);
  await page.close();
});

// Runs `body` in a browser of its own: nothing stored yet.
async function inOwnBrowser(body) {
  const own = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-chromium-'));
  const shared = browser;
  browser = await launch(own);
  try {
    await body();
  } finally {
    await browser.close();
    browser = shared;
    fs.rmSync(own, { recursive: true, force: true });
  }
}

test('A bad save brought to the page is refused; a terminal save is played on', { timeout: kTestTimeout }, () => inOwnBrowser(async () => {
  const page = await open(`${site}vornula2.html`);
  await start(page);
  await idle(page, -1);
  // Not a save at all, and one that reads whole but has no place to go on at.
  for (const [name, text] of [['bad.sav', 'ei tallennus\r\n'], ['nowhere.sav', '0\r\n'.repeat(23) + 'Matti']]) {
    const bad = path.join(work, name);
    fs.writeFileSync(bad, text);
    assert.equal(await upload(page, bad), 'Tuonti epäonnistui: tiedosto ei ole kelvollinen tallennus.', name);
  }
  // A file longer than any save is refused by its size, never read.
  const large = path.join(work, 'large.sav');
  fs.writeFileSync(large, Buffer.alloc(2 << 20, 0x30));
  await page.evaluate(() => {
    window.readWhole = 0;
    const real = File.prototype.arrayBuffer;
    File.prototype.arrayBuffer = function () { ++window.readWhole; return real.call(this); };
  });
  assert.equal(await upload(page, large), 'Tuonti epäonnistui: tiedosto on liian suuri tallennukseksi.');
  assert.equal(await page.evaluate(() => window.readWhole), 0, 'the large file is not read');
  assert.match(await page.evaluate(() => vornula.screenText), /PAINA ENTER/, 'the game goes on where it was');
  assert.match(await upload(page, path.join(work, 'native.sav')), /Tallennus tuotu/);
  // A file that cannot be read (gone once chosen, say) is told and leaves
  // the stored save as it is.
  await page.evaluate(() => {
    window.realArrayBuffer = File.prototype.arrayBuffer;
    File.prototype.arrayBuffer = () => Promise.reject(new DOMException('gone', 'NotReadableError'));
  });
  assert.equal(await upload(page, path.join(work, 'bad.sav')), 'Tuonti epäonnistui: tiedostoa ei voi lukea.');
  await page.evaluate(() => { File.prototype.arrayBuffer = window.realArrayBuffer; });
  assert.equal(await page.evaluate(() => vornula.fileSize('vornula2.sav')), fs.statSync(path.join(work, 'native.sav')).size, 'the stored save stays');
  sameScreens(await play(page, keysOf('2-loaded')), screensOf('2-loaded'), true);
  await page.close();
}));

// Other code of the site may put anything in the save's place in the
// store: whatever is not a file's bytes is a save that cannot be read, an
// array of bytes longer than any file one that is damaged, and the game
// goes on. Only a save read is another tab's save loaded.
test('Whatever else is stored as the save is refused at the load and the game goes on', { timeout: kTestTimeout }, () => inOwnBrowser(async () => {
  const page = await open(`${site}vornula2.html`);
  await page.waitForFunction(() => !document.getElementById('tallennus').hidden);
  await start(page);
  let wait = await idle(page, -1);
  for (const k of '\n\n\n') {
    await press(page, k);
    wait = await idle(page, wait.waits);
  }
  const save = [...fs.readFileSync(path.join(work, 'native.sav'))];
  const cannotRead = 'Lataus epäonnistui: tallennusta ei voi lukea - PAINA ENTER';
  const otherTab = 'Toinen välilehti oli tallentanut pelin: ladattiin sen tallennus.';
  const cases = [
    ['a string', 'return "0\\r\\n";', cannotRead, ''],
    ['a plain array', 'return save;', cannotRead, ''],
    ['a number', 'return 42;', cannotRead, ''],
    ['null', 'return null;', cannotRead, ''],
    ['an object', 'return { contents: new Uint8Array(save) };', cannotRead, ''],
    ['bytes longer than any file', 'return new Uint8Array((1 << 20) + 1).fill(0x30);', 'Lataus epäonnistui: tallennus on viallinen - PAINA ENTER', ''],
    ['a save', 'return new Uint8Array(save);', 'Peli ladattu - PAINA ENTER', otherTab],
  ];
  for (const [what, value, message, told] of cases) {
    await page.evaluate((value, save) => new Promise((resolve, reject) => {
      document.getElementById('ilmoitus').textContent = '';
      const request = indexedDB.open('vornula');
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const transaction = request.result.transaction('files', 'readwrite');
        transaction.objectStore('files').put(new Function('save', value)(save), 'vornula2.sav');
        transaction.oncomplete = () => { request.result.close(); resolve(); };
        transaction.onerror = () => reject(transaction.error);
      };
    }), value, save);
    for (const k of 'ly') {
      await press(page, k);
      wait = await idle(page, wait.waits);
    }
    assert.match(wait.text, new RegExp(message), what);
    assert.equal(await page.evaluate(() => document.getElementById('ilmoitus').textContent), told, `${what}: the notice`);
    await press(page, '\n');
    wait = await idle(page, wait.waits);
    assert.ok(!wait.ended && wait.why === 0 && /PAIKAN NUMERO/.test(wait.text), `${what}: the game goes on`);
  }
  await page.close();
}));

// A save that IndexedDB refuses to keep (a full disk, say) is a failed
// save: the game says so, and the save stored before stays as it was.
test('A save the browser refuses to keep is reported as failed; the stored one stays', { timeout: kTestTimeout }, () => inOwnBrowser(async () => {
  const page = await open(`${site}vornula2.html`);
  await start(page);
  await idle(page, -1);
  const native = fs.readFileSync(path.join(work, 'native.sav'));
  const other = Buffer.concat([native.subarray(0, native.lastIndexOf('\r\n') + 2), Buffer.from('Toinen')]);
  const otherFile = path.join(work, 'other.sav');
  fs.writeFileSync(otherFile, other);
  assert.match(await upload(page, otherFile), /Tallennus tuotu/);
  await page.evaluate(() => {
    IDBObjectStore.prototype.put = () => { throw new DOMException('the disk is full', 'QuotaExceededError'); };
  });
  const screens = await play(page, keysOf('2-saved'));
  assert.ok(screens.some((text) => text.includes('Tallennus epäonnistui: tiedostoon ei voi kirjoittaa')), 'the failed save is told');
  assert.ok(!screens.some((text) => text.includes('Peli tallennettu')), 'no save is reported done');
  assert.deepEqual(await download(page), other, 'the save stored before');
  await page.close();
}));

// The page's earlier build kept the save through Emscripten's IDBFS: in a
// database named after its mount point, a record per file under its path.
// A player's save from then is loaded after the update.
test('A save the earlier page kept is found after the update', { timeout: kTestTimeout }, () => inOwnBrowser(async () => {
  const page = await open(`${site}vornula2.html`);
  const contents = [...fs.readFileSync(path.join(work, 'native.sav'))];
  await page.evaluate((contents) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/tallennus', 21);
    request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction('FILE_DATA', 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      store.put({ timestamp: new Date(), mode: 16877 }, '/tallennus');
      store.put({ timestamp: new Date(), mode: 33206, contents: new Uint8Array(contents) }, '/tallennus/vornula2.sav');
      transaction.oncomplete = () => { request.result.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), contents);
  await page.reload();
  await page.waitForFunction(() => vornula.screenText.includes('Paina jotakin'));
  await start(page);
  sameScreens(await play(page, keysOf('2-loaded')), screensOf('2-loaded'), true);
  await page.close();
}));

test('The single file plays and keeps its save opened from the disk', { timeout: kTestTimeout }, async () => {
  const page = await open(`file://${env.VORNULA_SINGLE}/vornula2.html`);
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await start(page);
  sameScreens(await play(page, keysOf('2-saved')), screensOf('2-saved'), false);
  await page.reload();
  await page.waitForFunction(() => window.vornula && vornula.waiting);
  await page.evaluate(() => { vornula.screens = []; });
  await page.click('#uusi');
  await idle(page, 1);
  const shown = await play(page, keysOf('2-loaded').slice(0, 6));
  assert.ok(shown.some((text) => text.includes('Peli ladattu - PAINA ENTER')), 'the game loaded');
  assert.equal(await page.evaluate(() => vornula.audioState()), 'running', 'the sound plays');
  assert.deepEqual(requests.filter((u) => !u.startsWith('file:') && !u.startsWith('data:')), []);
  await page.close();
});

test('Keys as the PC gives them, and the browser acts on none the game takes', { timeout: kTestTimeout }, async () => {
  // Typed into the first game's name: the extended keys as 0 and the scan
  // code, Backspace, Escape, the Finnish letters as CP437.
  const named = [['ArrowDown', 40, '\0P'], ['PageDown', 34, '\0Q'], ['End', 35, '\0O'], ['Home', 36, '\0G'],
    ['Delete', 46, '\0S'], ['F1', 112, '\0;'], ['F10', 121, '\0D'], ['Backspace', 8, '\b'], ['Escape', 27, '\x1b']];
  const keys = ['\n', '\n', 'V', ' ', ...named.map(([key, vk]) => ({ key, vk })), ...'äöåÄÖÅ', '\n'];
  const bytes = '\n\nV ' + named.map(([, , b]) => b).join('') + 'äöåÄÖÅ\n';
  const native = spawnSync(env.VORNULA1, { input: Buffer.from(bytes, 'utf8') }).stdout.toString('utf8');
  const page = await open(`${site}vornula1.html`);
  await page.evaluate(() => {
    window.notPrevented = [];
    window.addEventListener('keydown', (e) => { if (!e.defaultPrevented) window.notPrevented.push(e.key); });
    document.body.style.height = '5000px'; // room to scroll, were a key to scroll it
  });
  await start(page);
  sameScreens(await play(page, keys), screensIn(native), false);
  assert.deepEqual(await page.evaluate(() => [window.notPrevented, window.scrollY]), [[], 0]);
  await page.close();
});
