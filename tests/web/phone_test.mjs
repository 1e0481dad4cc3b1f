// The page on phones and for players the desktop does not show: the
// reading view held upright through whole games, the phone's keyboard only
// for the name (also when it halves the view), the phone on its side with
// the key table open, one save across two tabs, storage blocked, a slow
// line, the worker that keeps only the opened game, and the page in
// English. Each test opens pages of its own, in a browser context of its
// own; ctest runs each as a test of its own.
import { before } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { inContextOf, nativeSide, phone, pressKey, puppeteerIn, siteAndChromium, test, untilKeyWait } from './page_harness.mjs';

const env = process.env;
const kTestTimeout = 300000;
const work = env.VORNULA_WORK;
const puppeteer = puppeteerIn(env.VORNULA_NPM);
const { keysOf, screensOf } = nativeSide(work);

let site, browser;
const problems = [];
const chromium = siteAndChromium(puppeteer, env, problems);
before(async () => ({ site, browser } = await chromium.started()));

const kUpright = phone(390, 844);

const inContext = (body) => inContextOf(browser, body);

// A game's page at its start screen.
async function open(into, url, { viewport = null, beforeScripts = null, started = true } = {}) {
  const page = await into.newPage();
  page.on('pageerror', (e) => problems.push(`page error on ${url}: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error on ${url}: ${m.text()}`); });
  if (viewport) await page.setViewport(viewport);
  if (beforeScripts) await page.evaluateOnNewDocument(beforeScripts);
  page.cdp = await page.createCDPSession();
  await page.goto(url);
  if (started) await page.waitForFunction(() => window.vornula && /Paina jotakin|Press any key/.test(vornula.screenText));
  return page;
}
const press = (page, k) => pressKey(page.cdp, k);
async function type(page, keys, wait) {
  for (const k of keys) {
    await press(page, k);
    wait = await untilKeyWait(page, wait.waits);
  }
  return wait;
}
const tapKey = (page, key) => page.tap(`#nappainrivi [data-key="${key}"]`);
const notice = (page) => page.$eval('#ilmoitus', (n) => n.textContent);

// ---- The reading view ------------------------------------------------------
// The rows the reading view must show, from the screen's text alone: each
// row without its shading and blocks, trimmed; rows of nothing else, and
// of frame lines, left out.
const kShading = /[░▒▓█▀▄▌▐■]/gu;
const kDrawing = /^[\s─━│┃┄-┋┌-╿\-=_]*$/u;
const rowsOf = (text) => text.split('\n').map((row) => row.replace(kShading, '').trim()).filter((row) => !kDrawing.test(row));
const viewRows = (page) => page.$$eval('#luku [data-row]', (rows) => rows.map((r) => r.textContent));

async function readingViewThrough(episode) {
  await inContext(async (context) => {
    const page = await open(context, `${site}vornula${episode}.html`, { viewport: kUpright });
    await page.evaluate(() => { vornula.screens = []; });
    await tapKey(page, 'Enter');
    await page.waitForFunction(() => document.querySelector('#luku [data-row]'));
    let wait = await untilKeyWait(page, -1);
    const keys = keysOf(`${episode}-whole`);
    let options = 0, panels = 0;
    for (let n = 0; ; ++n) {
      assert.deepEqual(await viewRows(page), rowsOf(wait.text), `vornula${episode} screen ${n}: the reading view is the screen's rows`);
      const look = await page.evaluate(() => {
        const buttons = [...document.querySelectorAll('#luku button.valinta')];
        const panel = [...document.querySelectorAll('#luku .paneeli [data-row]')].map((r) => r.getBoundingClientRect().top);
        return {
          sizes: [...document.querySelectorAll('#luku [data-row]')].map((r) => parseFloat(getComputedStyle(r.firstChild || r).fontSize)),
          options: buttons.map((b) => [b.dataset.key, b.textContent, b.getBoundingClientRect().height]),
          panel,
        };
      });
      for (const size of look.sizes) assert.ok(size >= 16, `text of ${size} px`);
      for (const [key, text, height] of look.options) {
        // An option's letter begins it; an item's is its use letter.
        const letter = /\((?:käytä|use): "?([A-Z])"? ?\)$/.exec(text)?.[1] ?? text[0];
        assert.equal(key, letter.toLowerCase(), `the option "${text}" is its letter`);
        assert.ok(height >= 44, `the option "${text}" is ${height} px tall`);
      }
      if (look.panel.length === 2) {
        assert.ok(Math.abs(look.panel[0] - look.panel[1]) < 2, 'the name and the place number on one line');
        ++panels;
      }
      options += look.options.length;
      if (n >= keys.length || wait.ended) break;
      const k = keys[n];
      // An option shown is tapped, as the player would; any other key is typed.
      const option = look.options.find(([key]) => key === k);
      if (option) await page.tap(`#luku button[data-key="${k}"]`);
      else await press(page, k);
      wait = await untilKeyWait(page, wait.waits);
    }
    assert.ok(wait.ended, 'the game played to its end');
    assert.ok(options > 50 && panels > 20, 'options and panels were shown');
    const shown = await page.evaluate(() => vornula.screens);
    assert.deepEqual(shown, screensOf(`${episode}-whole`), 'the screens are the native game\'s');
    await page.close();
  });
}

test('The reading view through the whole of Vornula: every screen\'s rows, options tapped', { timeout: kTestTimeout }, () => readingViewThrough(1));
test('The reading view through the whole of Vornula 2: every screen\'s rows, options tapped', { timeout: kTestTimeout }, () => readingViewThrough(2));

test('The reading view only upright on a touch screen; the PC screen on a switch that is remembered', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const shows = async (page) => page.evaluate(() => [document.documentElement.classList.contains('luku'),
    getComputedStyle(document.getElementById('kuva')).display !== 'none']);
  for (const [viewport, reading] of [[kUpright, true], [phone(412, 915), true], [phone(360, 640), true], [phone(844, 390), false], [{ width: 1280, height: 800 }, false]]) {
    const page = await open(context, `${site}vornula1.html`, { viewport });
    await page.waitForFunction((r) => !r || document.querySelector('#luku'), {}, reading);
    assert.deepEqual(await shows(page), [reading, !reading], `${viewport.width}×${viewport.height}`);
    // Every button a thumb can press, on a touch screen.
    if (viewport.hasTouch) {
      const small = await page.$$eval('button, summary', (all) => all.filter((b) => b.offsetParent && b.getBoundingClientRect().height < 44).map((b) => b.id || b.textContent));
      assert.deepEqual(small, [], `${viewport.width}×${viewport.height}: buttons of 44 px`);
    }
    await page.close();
  }
  const page = await open(context, `${site}vornula1.html`, { viewport: kUpright });
  await page.tap('#valikko'); // the page's controls are in the menu
  await page.tap('#nakyma');
  assert.deepEqual(await shows(page), [false, true], 'the switch shows the PC screen');
  assert.ok(Math.abs(await page.$eval('#kuva', (c) => c.getBoundingClientRect().width) - 390) < 1, 'the PC screen fills the width');
  await page.reload();
  await page.waitForFunction(() => window.vornula && vornula.screenText.includes('Paina jotakin'));
  assert.deepEqual(await shows(page), [false, true], 'and it is remembered');
  await page.tap('#valikko'); // the page's controls are in the menu
  await page.tap('#nakyma');
  await page.waitForFunction(() => document.querySelector('#luku')); // its part loads now
  assert.deepEqual(await shows(page), [true, false]);
  await page.close();
}));

// ---- The phone's keyboard ----------------------------------------------------
// Each size in a context of its own: each its own game from the title.
test('The phone\'s keyboard only for the name, the name\'s line and Enter in sight while it halves the view', { timeout: kTestTimeout }, async () => {
  for (const [viewport, halved] of [[kUpright, phone(390, 422)], [phone(360, 640), phone(360, 320)]]) await inContext(async (context) => {
    const page = await open(context, `${site}vornula2.html`, { viewport });
    const focused = () => page.evaluate(() => document.activeElement.id);
    await page.tap('#ruutu');
    let wait = await untilKeyWait(page, -1);
    assert.notEqual(await focused(), 'nappaimisto', 'the tap that starts leaves no keyboard open');
    for (let i = 0; i < 2; ++i) {
      await tapKey(page, 'Enter');
      wait = await untilKeyWait(page, wait.waits);
    }
    assert.equal(wait.why, 1, 'the name is read');
    assert.equal(await focused(), 'nappaimisto', 'the name prompt opens the keyboard');
    await page.setViewport(halved);
    await page.cdp.send('Input.insertText', { text: 'Mä' });
    await page.waitForFunction(() => vornula.why === 2 && document.querySelector('#luku').textContent.includes('>Mä'));
    const look = await page.evaluate(() => {
      const name = [...document.querySelectorAll('#luku [data-row]')].find((r) => r.textContent.includes('>Mä')).getBoundingClientRect();
      const enter = document.querySelector('#nappainrivi .enter').getBoundingClientRect();
      const size = parseFloat(getComputedStyle(document.querySelector('#luku span')).fontSize);
      return { reading: document.documentElement.classList.contains('luku'), name: [name.top, name.bottom], enter: [enter.top, enter.bottom], size, height: innerHeight };
    });
    const where = `${halved.width}×${halved.height}`;
    assert.ok(look.reading && look.size >= 16, `${where}: still the reading view, its text ${look.size} px`);
    assert.ok(look.name[0] >= 0 && look.name[1] <= look.height, `${where}: the name's line in sight`);
    assert.ok(look.enter[0] >= 0 && look.enter[1] <= look.height, `${where}: Enter in sight`);
    await page.tap('#nappainrivi .enter');
    wait = await untilKeyWait(page, wait.waits);
    assert.notEqual(await focused(), 'nappaimisto', 'the keyboard is let go after the name');
    assert.equal(await page.$eval('#luku', (v) => v.scrollTop), 0, 'the place after the name is read from its top');
    assert.match(wait.text, /NIMI +: Mä/, 'the name has the character that came without a key');
    await page.close();
  });
});

// Characters that come without a key event (an input method's commit,
// dictation, a character picker, an editing command) go into both games'
// names whole, on a desktop too, in pieces given while the game reads the
// line: by a beforeinput, or by an input alone as an editing command gives.
test('A name\'s characters that come without their keys, in both games', { timeout: kTestTimeout }, async () => {
  const ways = {
    beforeinput: (page, text) => page.cdp.send('Input.insertText', { text }),
    'input alone': (page, text) => page.evaluate((text) => document.execCommand('insertText', false, text), text),
  };
  for (const [game, panel] of [['vornula1', /NIMI: Mätti\b/], ['vornula2', /NIMI +: Mätti\b/]]) for (const [way, give] of Object.entries(ways)) await inContext(async (context) => {
    const page = await open(context, `${site}${game}.html`, { viewport: { width: 1280, height: 900 } });
    await press(page, ' ');
    let wait = await type(page, '\n\n', await untilKeyWait(page, -1));
    assert.equal(wait.why, 1);
    await give(page, 'Mä');
    await page.waitForFunction(() => vornula.why === 2 && vornula.waits >= 5);
    await give(page, 'tti');
    await page.waitForFunction(() => vornula.why === 2 && vornula.waits >= 8);
    wait = await type(page, '\n', await untilKeyWait(page, 0));
    assert.match(wait.text, panel, `${game}, ${way}`);
    await page.close();
  });
});

test('On its side with the key table opened in the menu: the screen refits, every key is where it shows', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const page = await open(context, `${site}vornula2.html`, { viewport: phone(844, 390) });
  await page.waitForFunction(() => !document.getElementById('tallennus').hidden);
  const before = await page.$eval('#kuva', (c) => c.getBoundingClientRect().height);
  await page.tap('#valikko');
  await page.tap('summary');
  await page.waitForFunction(() => document.getElementById('kuva').getBoundingClientRect().height === 0);
  await page.tap('#valikko');
  await page.waitForFunction((h) => document.getElementById('kuva').getBoundingClientRect().height === h, {}, before);
  const look = await page.evaluate(() => {
    const box = document.getElementById('ruutu').getBoundingClientRect();
    const canvas = document.getElementById('kuva').getBoundingClientRect();
    // The bar scrolls when the keys do not fit: each key in its sight is
    // the one a tap there hits, and none is out of reach above its top.
    const bar = document.getElementById('nappainrivi');
    const shown = bar.getBoundingClientRect();
    const keys = [...bar.querySelectorAll('button')];
    const missed = keys.filter((b) => {
      const r = b.getBoundingClientRect();
      const x = r.left + r.width / 2, y = r.top + r.height / 2;
      return y >= shown.top && y <= shown.bottom && document.elementFromPoint(x, y) !== b;
    }).map((b) => b.dataset.key);
    const above = keys.filter((b) => b.getBoundingClientRect().top < Math.max(0, shown.top) - 0.5 && bar.scrollTop === 0).map((b) => b.dataset.key);
    return { inside: canvas.top >= box.top - 0.5 && canvas.bottom <= box.bottom + 0.5 && box.bottom <= innerHeight, missed, above };
  });
  assert.ok(look.inside, 'the screen fits in what is left');
  assert.deepEqual(look.missed, [], 'a tap on a key hits that key');
  assert.deepEqual(look.above, [], 'no key pushed above the top');
  await page.close();
}));

// ---- Saves: two tabs, storage blocked, eviction ------------------------------------
test('Two tabs share one save: each loads and exports what is stored, and is told of the other\'s', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const url = `${site}vornula2.html`;
  const [a, b] = [await open(context, url), await open(context, url)];
  // A's notices as they come: one may be gone by the time B's titles end.
  await a.evaluate(() => {
    const line = document.getElementById('ilmoitus');
    window.noticesSeen = [];
    new MutationObserver(() => window.noticesSeen.push(line.textContent)).observe(line, { childList: true, characterData: true, subtree: true });
  });
  const waits = new Map();
  for (const tab of [a, b]) {
    await tab.waitForFunction(() => !document.getElementById('tallennus').hidden);
    await press(tab, ' ');
    waits.set(tab, await type(tab, '\n\n\n', await untilKeyWait(tab, -1)));
  }
  // B began its game last: B's is the game kept, and A is told.
  await a.waitForFunction(() => window.noticesSeen.some((text) => text.startsWith('Toinen välilehti jatkaa nyt tätä peliä')));
  await a.evaluate(() => { document.getElementById('ilmoitus').textContent = ''; });
  const keys = async (tab, k) => { waits.set(tab, await type(tab, k, waits.get(tab))); return waits.get(tab).text; };
  const place = (text) => /PAIKAN NUMERO : (\d+)/.exec(text)[1];
  // B saves at place 1; A hears of it at once, and its load gives B's save.
  await keys(b, 'ty');
  await keys(b, '\n');
  await a.waitForFunction(() => document.getElementById('ilmoitus').textContent !== '');
  assert.equal(await notice(a), 'Toinen välilehti tallensi pelin: lataus antaa sen tallennuksen.');
  await keys(a, 'b'); // to place 2
  assert.equal(place(await keys(a, 'ly')), '2');
  assert.equal(await notice(a), 'Toinen välilehti oli tallentanut pelin: ladattiin sen tallennus.');
  assert.equal(place(await keys(a, '\n')), '1', 'A loaded B\'s save');
  // A saves at place 2; B saving again replaces it, and is told so.
  await keys(a, 'b');
  await keys(a, 'ty\n');
  const stored = await a.evaluate(async () => { await vornula.fileSize('vornula2.sav'); return [...vornula.stored('vornula2.sav')]; });
  await keys(b, 'ty');
  assert.equal(await notice(b), 'Tallennus korvasi toisessa välilehdessä tehdyn tallennuksen.');
  await keys(b, '\n');
  // Export reads what is stored now: B's.
  const exported = await a.evaluate(async () => {
    let bytes = null;
    const real = URL.createObjectURL;
    URL.createObjectURL = (blob) => { bytes = blob; return real(blob); };
    HTMLAnchorElement.prototype.click = () => {};
    document.getElementById('vie').click();
    while (!bytes) await new Promise((r) => setTimeout(r, 5));
    return [...new Uint8Array(await bytes.arrayBuffer())];
  });
  assert.notDeepEqual(exported, stored, 'A exports B\'s save, not its own');
  assert.match(Buffer.from(exported).toString('latin1'), /^1\r\n/, 'B\'s save is at place 1');
  await a.close();
  await b.close();
}));

const blockStorage = () => {
  window.indexedDB.open = () => { throw new DOMException('blocked', 'SecurityError'); };
};
test('Storage blocked: the save says it lasts until the page is closed; a kept save asks to persist', { timeout: kTestTimeout }, async () => {
  const countPersist = () => {
    window.persistAsked = 0;
    if (navigator.storage) navigator.storage.persist = async () => { ++window.persistAsked; return true; };
  };
  for (const [before, kept] of [[blockStorage, false], [countPersist, true]]) await inContext(async (context) => {
    const page = await open(context, `${site}vornula2.html`, { beforeScripts: before });
    await page.waitForFunction(() => !document.getElementById('tallennus').hidden);
    if (!kept) assert.equal(await notice(page), 'Selain ei salli tallentamista: tallennus katoaa, kun suljet sivun.');
    await press(page, ' ');
    let wait = await type(page, '\n\n\nty', await untilKeyWait(page, -1));
    assert.match(wait.text, /Peli tallennettu - PAINA ENTER/);
    if (kept) {
      wait = await type(page, '\nty', wait);
      assert.equal(await page.evaluate(() => window.persistAsked), 1, 'persist is asked once, at the first save');
    } else {
      assert.equal(await notice(page), 'Tallennus säilyy vain, kunnes suljet sivun: selain ei salli tallentamista.');
      wait = await type(page, '\nly', wait);
      assert.match(wait.text, /Peli ladattu - PAINA ENTER/, 'the save lasts while the page is open');
    }
    await page.close();
  });
});

// ---- What a screen reader hears ------------------------------------------------
test('The live region says every row of a new place and tells a message closed', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const page = await open(context, `${site}vornula2.html`);
  await press(page, ' ');
  let wait = await type(page, '\n\n\n', await untilKeyWait(page, -1));
  const heard = async (k) => {
    await page.evaluate(() => { vornula.said = []; });
    wait = await type(page, k, wait);
    return (await page.evaluate(() => vornula.said)).join('\n').split('\n');
  };
  const moved = await heard('b');
  for (const line of ['Olet jäävuorien juurella. Vuoret ovat liian liukkaita kiivettäviksi.', 'A: katselet ympäristöä tarkemmin', 'B: menet luolaan', 'C: lähdet pois', 'PAIKAN NUMERO : 2']) {
    assert.ok(moved.includes(line), `"${line}" is said`);
  }
  assert.ok(!moved.some((line) => /^[-─]+$/.test(line) || line.startsWith('Vornula 2 - ')), 'no frame line, and not the panel\'s unchanged rows');
  assert.ok((await heard('a')).some((line) => line.endsWith('PAINA ENTER')), 'the message is said');
  assert.deepEqual(await heard('\n'), ['Viesti suljettu.'], 'closing it is told');
  await page.close();
}));

// ---- The line ------------------------------------------------------------------------
test('A slow line: a loading sign until the first frame, and a tap meanwhile starts the game', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const slowly = async (url) => {
    const page = await context.newPage();
    await page.setViewport(kUpright);
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 100, downloadThroughput: 50000, uploadThroughput: 50000 });
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    return page;
  };
  // In English, the tap is told in English before the page's English words have come.
  const english = await slowly(`${site}vornula1.html?lang=en`);
  await english.tap('#nappainrivi [data-key="Enter"]');
  assert.equal(await notice(english), 'The game starts as soon as it has loaded.', 'told in English');
  await english.close();
  const page = await slowly(`${site}vornula1.html?lang=fi`);
  const loading = await page.evaluate(() => [document.getElementById('ruutu').getAttribute('aria-busy'), !!document.querySelector('#lataus progress'), !!window.vornula]);
  assert.deepEqual(loading, ['true', true, false], 'busy, with a progress element, before the program has come');
  await page.tap('#nappainrivi [data-key="Enter"]');
  assert.equal(await notice(page), 'Peli alkaa, kun se on latautunut.', 'the tap is kept, and says so');
  await page.waitForFunction(() => window.vornula && vornula.waits > 0, { timeout: 60000 });
  assert.deepEqual(await page.evaluate(() => [document.getElementById('ruutu').hasAttribute('aria-busy'), !!document.querySelector('progress')]), [false, false]);
  assert.doesNotMatch(await page.evaluate(() => vornula.screenText), /Paina jotakin/, 'the game started with the tap');
  await page.close();
}));

test('The worker keeps the opened game only, the other when it is opened, the parts once used, never the single files', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const kept = (page) => page.evaluate(async () => {
    await new Promise((r) => { const w = () => (vornula.kept ? r() : setTimeout(w, 10)); w(); });
    await vornula.kept;
    const names = [];
    for (const name of await caches.keys()) for (const r of await (await caches.open(name)).keys()) names.push(new URL(r.url).pathname.slice(1));
    return names.sort();
  });
  const one = await open(context, `${site}vornula1.html`);
  const first = await kept(one);
  assert.deepEqual(first, ['vornula1.html', 'vornula1.js', 'vornula1.wasm', 'vornula1.webmanifest']);
  const two = await open(context, `${site}vornula2.html`);
  const both = await kept(two);
  assert.deepEqual(both, [...first, 'vornula2.html', 'vornula2.js', 'vornula2.wasm', 'vornula2.webmanifest'].sort());
  // Upright and in English: the reading view and the English words are kept too.
  const phoneInEnglish = await open(context, `${site}vornula1.html?lang=en`, { viewport: kUpright });
  await phoneInEnglish.waitForFunction(() => document.querySelector('#luku') && document.documentElement.lang === 'en');
  await phoneInEnglish.reload();
  await phoneInEnglish.waitForFunction(() => document.querySelector('#luku') && document.documentElement.lang === 'en');
  const used = await kept(phoneInEnglish);
  for (const part of ['reading_view.js', 'page_en.js']) assert.ok(used.includes(part), `${part} kept once used`);
  assert.ok(!used.some((name) => name.startsWith('tiedostona/')), 'no single file');
  for (const page of [one, two, phoneInEnglish]) await page.close();
}));

// ---- The page in English ------------------------------------------------------------
test('The page in English: its own words, remembered, from the index\'s link; Finnish by default and nothing more fetched', { timeout: kTestTimeout }, () => inContext(async (context) => {
  // A browser that asks for English still gets the page in Finnish, and
  // the English words are never fetched.
  const asked = [];
  const english = () => Object.defineProperty(navigator, 'languages', { get: () => ['en-US', 'en'] });
  const fi = await open(context, `${site}vornula2.html`, { beforeScripts: english });
  fi.on('request', (r) => asked.push(r.url()));
  await fi.waitForFunction(() => !document.getElementById('tallennus').hidden);
  assert.deepEqual(await fi.evaluate(() => [document.documentElement.lang, document.getElementById('koko').textContent]), ['fi', 'Koko näyttö']);
  await fi.close();
  assert.ok(!asked.some((u) => u.includes('page_en')), 'nothing more for a Finnish player');

  // The Finnish index's "In English", then the English index's link to the game.
  const index = await context.newPage();
  await index.goto(site);
  await Promise.all([index.waitForNavigation(), index.click('a[hreflang="en"]')]);
  const link = await index.$eval('a[href*="vornula2"]', (a) => a.href);
  await index.close();
  const page = await open(context, link, { viewport: kUpright });
  await page.waitForFunction(() => document.documentElement.lang === 'en');
  const words = () => page.evaluate(() => [document.getElementById('aani').textContent, document.getElementById('koko').textContent,
    document.querySelector('summary').textContent, document.getElementById('ruutu').getAttribute('aria-label'),
    document.getElementById('vie').title, document.getElementById('nakyma').textContent, document.getElementById('kieli').textContent,
    document.querySelector('#ohje td:nth-child(2)').textContent]);
  assert.deepEqual(await words(), ['Sound: on', 'Full screen', 'Keys', 'Game: keys go to the game; Tab moves to the page’s buttons',
    'Export the save as a file', 'PC screen', 'Suomeksi', 'the options at each place (lower-case letters)']);
  // The game's own texts follow where the program can write English.
  const hasEnglish = await page.evaluate(() => typeof Module._vornula_set_language === 'function');
  if (hasEnglish) assert.match(await page.evaluate(() => vornula.screenText), /Press any key or tap the screen/, 'the start screen in English');
  if (hasEnglish) await page.waitForFunction(() => Module.vornulaEnglishBytes || !Module.vornulaEnglishFetch);
  await tapKey(page, 'Enter');
  const wait = await untilKeyWait(page, -1);
  if (hasEnglish) assert.doesNotMatch(wait.text, /PAINA ENTER/, 'the game writes English');
  // Remembered: the plain address opens in English, and so does one that
  // asks for a language the page has not; the button turns it back.
  for (const query of ['?lang=xx', '']) {
    await page.goto(`${site}vornula2.html${query}`);
    await page.waitForFunction(() => window.vornula && vornula.waiting); // the game in play goes on
    await page.waitForFunction(() => !document.getElementById('tallennus').hidden);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en', `vornula2.html${query}`);
  }
  await page.tap('#valikko');
  await page.tap('#kieli');
  assert.deepEqual((await words()).slice(0, 3), ['Äänet: päällä', 'Koko näyttö', 'Näppäimet']);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'fi');
  await page.close();
}));

// axe-core's checks, run in the page: the violations' ids.
test('axe finds nothing in the reading view, in English, nor on the phone on its side', { timeout: kTestTimeout }, async () => {
  const axeSource = fs.readFileSync(path.join(env.VORNULA_NPM, 'node_modules/axe-core/axe.min.js'), 'utf8');
  for (const [url, viewport] of [[`${site}vornula2.html`, kUpright], [`${site}vornula1.html?lang=en`, kUpright], [`${site}vornula1.html`, phone(844, 390)]]) await inContext(async (context) => {
    const page = await open(context, url, { viewport });
    await page.waitForFunction(() => vornula.kept !== undefined);
    await tapKey(page, 'Enter');
    await type(page, '\n\n\n', await untilKeyWait(page, -1));
    await page.$eval('details', (d) => { d.open = true; });
    await page.evaluate(axeSource);
    const found = await page.evaluate(async () => (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
    assert.deepEqual(found, [], `${url} at ${viewport.width}×${viewport.height}`);
    await page.close();
  });
});
