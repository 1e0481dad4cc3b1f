// The game in play kept by the page: a reload, a tab closed and opened
// again, the sound button's turns, two tabs of one game, a game that has
// ended or begun anew, and the language switched mid-game, each against
// the native programs' screens. Run by run-browser-case.sh, a case a
// test, beside the other files; each case in a browser context of its own.
import { before } from 'node:test';
import assert from 'node:assert/strict';
import { inContextOf, nativeSide, pressKey, puppeteerIn, siteAndChromium, test, untilKeyWait } from './page_harness.mjs';

const env = process.env;
const kTestTimeout = 300000;
const puppeteer = puppeteerIn(env.VORNULA_NPM);
const { keysOf, screensOf } = nativeSide(env.VORNULA_WORK);
const kTakenOver = 'Toinen välilehti jatkaa nyt tätä peliä: tämän välilehden peliä ei enää säilytetä.';

let site, browser;
const problems = [];
const chromium = siteAndChromium(puppeteer, env, problems);
before(async () => ({ site, browser } = await chromium.started()));

const inContext = (body) => inContextOf(browser, body);

// A game's page, once it shows its start screen or goes on with a game
// (its first key wait).
async function open(into, game, viewport = null) {
  const page = await into.newPage();
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
  if (viewport) await page.setViewport(viewport);
  page.cdp = await page.createCDPSession();
  await page.goto(`${site}vornula${game}.html`);
  await shown(page);
  return page;
}
// The page's start screen, or the wait it went on at without a key.
async function shown(page) {
  await page.waitForFunction(() => window.vornula && (vornula.waiting || /Paina jotakin|Press any key/.test(vornula.screenText)));
  return page.evaluate(() => ({ text: vornula.screenText, waits: vornula.waits, waiting: vornula.waiting }));
}
const atStart = async (page) => assert.match((await shown(page)).text, /Paina jotakin/, 'the start screen: nothing to go on with');
// Types `keys` one at a time, each when the game waits for it.
async function type(page, keys, wait = { waits: 0 }) {
  for (const k of keys) {
    await pressKey(page.cdp, k);
    wait = await untilKeyWait(page, wait.waits);
  }
  return wait;
}
const start = async (page) => {
  await pressKey(page.cdp, ' ');
  return untilKeyWait(page, -1);
};
// The page goes on at `screen` by itself: the first wait since it opened.
async function goesOn(page, screen, what) {
  const wait = await shown(page);
  assert.ok(wait.waiting && wait.waits === 1, `${what}: the game goes on with no key`);
  assert.equal(wait.text, screen, `${what}: the screen the player left`);
  return wait;
}
const reloaded = async (page) => {
  await page.reload();
  return shown(page);
};
const notice = (page) => page.$eval('#ilmoitus', (n) => n.textContent);

// The save as the page and the browser's store hold it.
const storedSave = (page) => page.evaluate(() => [...(vornula.stored('vornula2.sav') || [])]);
const storeInIndexedDb = (page, bytes) => page.evaluate((bytes) => new Promise((resolve) => {
  const request = indexedDB.open('vornula');
  request.onsuccess = () => {
    const transaction = request.result.transaction('files', 'readwrite');
    transaction.objectStore('files').put(new Uint8Array(bytes), 'vornula2.sav');
    transaction.oncomplete = () => { request.result.close(); resolve(); };
  };
}), bytes);

// The screens the page has given its reader since `vornula.screens` was set.
const screens = (page) => page.evaluate(() => vornula.screens);

test('Vornula reloaded in a name half typed and mid-game goes on at the same screen, is won, then quit and starts afresh', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const keys = keysOf('1-whole'), native = screensOf('1-whole');
  const page = await open(context, 1);
  let wait = await start(page);
  let typed = 0;
  for (const [reloadAt, left] of [[4, /nimesi: >Vi\n/], [100, /A\) /]]) {
    wait = await type(page, keys.slice(typed, reloadAt), wait);
    typed = reloadAt;
    assert.match(wait.text, left);
    await reloaded(page);
    wait = await goesOn(page, wait.text, `reloaded after ${typed} keys`);
  }
  await page.evaluate(() => { vornula.screens = []; });
  await type(page, keys.slice(typed), wait);
  assert.ok(await page.evaluate(() => vornula.ended), 'won');
  const toEnd = await screens(page);
  assert.equal(native[native.length - toEnd.length - 1], wait.text, 'the screen it went on at is the native game\'s');
  assert.deepEqual(toEnd, native.slice(-toEnd.length), 'and so are the screens to its end');
  await reloaded(page);
  await atStart(page);
  wait = await type(page, '\n\nVille\nq', await start(page));
  assert.ok(wait.ended, 'quit');
  await reloaded(page);
  await atStart(page);
  await page.close();
}));

// Played again, the save's store is neither written nor read: the game
// loads what it loaded then, though another save is stored since.
test('Vornula 2 reloaded after its save and after a load goes on; the store is left as the game left it; New game begins anew', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const page = await open(context, 2);
  await page.waitForFunction(() => !document.getElementById('tallennus').hidden);
  let wait = await type(page, keysOf('2-saved'), await start(page));
  const saved = await storedSave(page);
  assert.ok(saved.length > 0, 'saved');
  await reloaded(page);
  wait = await goesOn(page, wait.text, 'reloaded after the save');
  assert.deepEqual(await storedSave(page), saved, 'the save as the game left it');
  // New game: the title again, to the game's first wait.
  await page.evaluate(() => { vornula.screens = []; });
  await page.click('#uusi');
  const loading = keysOf('2-loaded'), native = screensOf('2-loaded');
  wait = await untilKeyWait(page, wait.waits);
  assert.deepEqual(await screens(page), native.slice(0, 1), 'a new game');
  wait = await type(page, loading.slice(0, 20), wait);
  assert.match((await screens(page)).join('\n'), /Peli ladattu/, 'loaded');
  const other = [49, 13, 10];
  await storeInIndexedDb(page, other);
  await reloaded(page);
  wait = await goesOn(page, wait.text, 'reloaded after the load');
  assert.deepEqual(await storedSave(page), other, 'nothing written over the store');
  await page.evaluate(() => { vornula.screens = []; });
  await type(page, loading.slice(20), wait);
  assert.ok(await page.evaluate(() => vornula.ended), 'won');
  const toEnd = await screens(page);
  assert.deepEqual(toEnd, native.slice(-toEnd.length), 'the native screens to the end');
  await reloaded(page);
  await atStart(page);
  await page.close();
}));

test('Tabs closed and opened again go on, each game at its own screen; a pull down reloads nothing', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const left = {};
  for (const [game, keys] of [[1, 30], [2, 20]]) {
    const page = await open(context, game, phone);
    left[game] = (await type(page, keysOf(`${game}-whole`).slice(0, keys), await start(page))).text;
    assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).overscrollBehaviorY), 'none', 'no pull to refresh');
    await page.close();
  }
  assert.notEqual(left[1], left[2]);
  for (const game of [2, 1]) {
    const page = await open(context, game, phone);
    await goesOn(page, left[game], `vornula${game}`);
    await page.close();
  }
}));

// The game heard the button's turn as its sound switch's answer: played
// again, it hears the same, though the page opens with sound on.
test('A turn of the sound button is kept with the game: reloaded, the game\'s s says what it said', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const page = await open(context, 1);
  let wait = await type(page, '\n\nV\n', await start(page));
  await page.click('#aani');
  wait = await type(page, 's', wait);
  assert.match(wait.text, /Ääni on nyt päällä\./);
  await reloaded(page);
  wait = await goesOn(page, wait.text, 'reloaded');
  assert.equal(await page.$eval('#aani', (b) => b.textContent), 'Äänet: päällä');
  wait = await type(page, '\ns', wait);
  assert.match(wait.text, /Ääni on nyt pois päältä\./, 'and the switch turns on from there');
  await page.close();
}));

test('Two tabs of one game: the newer takes the game up and keeps it, the older is told', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const keys = keysOf('1-whole');
  const older = await open(context, 1);
  let olderWait = await type(older, keys.slice(0, 10), await start(older));
  const newer = await open(context, 1);
  let newerWait = await goesOn(newer, olderWait.text, 'the newer tab');
  await older.waitForFunction(() => document.getElementById('ilmoitus').textContent !== '');
  assert.equal(await notice(older), kTakenOver);
  olderWait = await type(older, keys.slice(10, 15), olderWait);
  newerWait = await type(newer, keys.slice(10, 12), newerWait);
  assert.notEqual(olderWait.text, newerWait.text);
  await older.close();
  await reloaded(newer);
  await goesOn(newer, newerWait.text, 'the newer tab\'s game kept');
  assert.equal(await notice(newer), '', 'the newer tab is told nothing');
  await newer.close();
}));

// Switched mid-game, the screen is the native English one at once, and
// Finnish again when switched back; the start screen follows too.
test('The language switch shows the screen again in the other language at once, and back', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const keys = keysOf('1-whole'), finnish = screensOf('1-whole'), english = screensOf('1-whole-en');
  const page = await open(context, 1);
  const startScreen = async (pattern) => {
    await page.click('#kieli');
    await page.waitForFunction((source) => new RegExp(source).test(vornula.screenText), {}, pattern.source);
  };
  await startScreen(/Press any key/);
  await startScreen(/Paina jotakin/);
  await page.evaluate(() => { vornula.screens = []; });
  let wait = await type(page, keys.slice(0, 40), await start(page));
  // The screen switched to: the native one in that language, where the
  // game is now.
  const switched = async (native) => {
    const at = (await screens(page)).length - 1;
    await page.click('#kieli');
    await page.waitForFunction((text) => vornula.waiting && vornula.screenText === text, {}, native[at]);
    const now = await page.evaluate(() => ({ waits: vornula.waits, text: vornula.screenText }));
    await page.evaluate(() => { vornula.screens.pop(); }); // given again: one screen of the game's
    return now;
  };
  wait = await switched(english);
  // Reloaded in English, the game goes on in English (its screens so far
  // kept by the test across the reload).
  const before = await screens(page);
  await reloaded(page);
  wait = await goesOn(page, wait.text, 'reloaded in English');
  await page.evaluate((shown) => { vornula.screens = shown; }, before);
  wait = await type(page, keys.slice(40, 45), wait);
  wait = await switched(finnish);
  await type(page, keys.slice(45, 50), wait);
  const shown = await screens(page);
  assert.deepEqual(shown.slice(-5), finnish.slice(shown.length - 5, shown.length), 'played on in Finnish');
  assert.deepEqual(shown.slice(-10, -5), english.slice(shown.length - 10, shown.length - 5), 'played on in English');
  await page.close();
}));
