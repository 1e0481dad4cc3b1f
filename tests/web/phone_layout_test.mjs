// The page's layout on phones, upright at 360×740, 390×844 and 412×915
// and on its side at 844×390, in Finnish and in English: the reading view
// brings new rows into sight and reads a new place from its top, and
// keeps its place when the phone turns. Each test opens pages of its
// own, in a browser context of its own; ctest runs each as a test of its
// own.
import { before } from 'node:test';
import assert from 'node:assert/strict';
import { inContextOf, nativeSide, phone, pressKey, puppeteerIn, siteAndChromium, test, untilKeyWait } from './page_harness.mjs';

const env = process.env;
const kTestTimeout = 300000;
const puppeteer = puppeteerIn(env.VORNULA_NPM);
const { keysOf } = nativeSide(env.VORNULA_WORK);

let site, browser;
const problems = [];
const chromium = siteAndChromium(puppeteer, env, problems);
before(async () => ({ site, browser } = await chromium.started()));

const kSizes = { small: phone(360, 740), middle: phone(390, 844), large: phone(412, 915), sideways: phone(844, 390) };

const inContext = (body) => inContextOf(browser, body);

// A game's page at its start screen, in Finnish or English.
async function open(into, episode, language, viewport) {
  const url = `${site}vornula${episode}.html?lang=${language}`;
  const page = await into.newPage();
  page.on('pageerror', (e) => problems.push(`page error on ${url}: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error on ${url}: ${m.text()}`); });
  await page.setViewport(viewport);
  page.cdp = await page.createCDPSession();
  await page.goto(url);
  await page.waitForFunction(() => window.vornula && /Paina jotakin|Press any key/.test(vornula.screenText));
  if (language === 'en') await page.waitForFunction(() => Module.vornulaEnglishBytes || !Module.vornulaEnglishFetch);
  return page;
}
const press = (page, k) => pressKey(page.cdp, k);

// Where each of the screen's rows stands in the reading view: for each
// row the view shows, whether it is wholly in sight (in the view's box
// and in the window); and how far the view is scrolled.
const sight = (page) => page.evaluate(() => {
  const view = document.getElementById('luku');
  const box = view.getBoundingClientRect();
  const rows = {};
  for (const row of view.querySelectorAll('[data-row]')) {
    const r = row.getBoundingClientRect();
    rows[row.dataset.row] = r.top >= Math.max(box.top, 0) - 0.5 && r.bottom <= Math.min(box.bottom, innerHeight) + 0.5;
  }
  return { rows, scrollTop: view.scrollTop, scrolls: view.scrollHeight > view.clientHeight };
});
const firstTextRow = (rows) => rows.find((row) => row.trim());

// The whole game played by its keys in the reading view. At each screen:
// one that keeps the last screen's first row (a message, a conversation's
// next lines, also where they scrolled the screen up) has the first of its new rows (one the last screen did not
// have) in sight, and its "PAINA ENTER" too; any other screen is read
// from its top.
async function newRowsInSight(episode, language, viewport) {
  await inContext(async (context) => {
    const page = await open(context, episode, language, viewport);
    await press(page, ' ');
    await page.waitForFunction(() => document.querySelector('#luku [data-row]'));
    let wait = await untilKeyWait(page, -1);
    const keys = keysOf(`${episode}-whole`);
    let before = [], kept = 0, scrolled = 0;
    const enter = language === 'en' ? 'PRESS ENTER' : 'PAINA ENTER';
    for (let n = 0; ; ++n) {
      const rows = wait.text.split('\n');
      const look = await sight(page);
      const where = `vornula${episode} (${language}) at ${viewport.width}×${viewport.height}, screen ${n}`;
      if (!before.includes(firstTextRow(rows))) {
        assert.equal(look.scrollTop, 0, `${where}: a new screen is read from its top`);
      } else {
        const fresh = rows.findIndex((row, i) => row.trim() && !before.includes(row) && i in look.rows);
        if (fresh >= 0) {
          assert.ok(look.rows[fresh], `${where}: its first new row "${rows[fresh].trim()}" is in sight`);
          ++kept;
          if (look.scrollTop > 0) ++scrolled;
        }
        rows.forEach((row, i) => {
          if (row.includes(enter) && i in look.rows) assert.ok(look.rows[i], `${where}: "${row.trim()}" is in sight`);
        });
      }
      if (n >= keys.length || wait.ended) break;
      before = rows;
      await press(page, keys[n]);
      wait = await untilKeyWait(page, wait.waits);
    }
    assert.ok(wait.ended, 'the game played to its end');
    assert.ok(kept > 20 && scrolled > 0, `screens that kept their top (${kept}), some of them scrolled to (${scrolled})`);
    await page.close();
  });
}
test('New rows in sight, a new place from its top: Vornula in Finnish at 360x740', { timeout: kTestTimeout }, () => newRowsInSight(1, 'fi', kSizes.small));
test('New rows in sight, a new place from its top: Vornula 2 in Finnish at 360x740', { timeout: kTestTimeout }, () => newRowsInSight(2, 'fi', kSizes.small));
test('New rows in sight, a new place from its top: Vornula in English at 390x844', { timeout: kTestTimeout }, () => newRowsInSight(1, 'en', kSizes.middle));
test('New rows in sight, a new place from its top: Vornula 2 in English at 412x915', { timeout: kTestTimeout }, () => newRowsInSight(2, 'en', kSizes.large));

// Pauli's conversation, far enough for the view to scroll: turned on its
// side and back (the PC screen between), or with the reading view on its
// side too, the row at the view's top stays there.
test('Turning the phone keeps the reading position', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const keys = keysOf('1-whole');
  const page = await open(context, 1, 'fi', kSizes.small);
  await press(page, ' ');
  let wait = await untilKeyWait(page, -1);
  // Up to the words before Pauli's clue.
  for (let n = 0; !wait.text.includes('jos tuot minulle...'); ++n) {
    await press(page, keys[n]);
    wait = await untilKeyWait(page, wait.waits);
  }
  const topRow = () => page.evaluate(() => {
    const view = document.getElementById('luku'), top = view.getBoundingClientRect().top;
    const row = [...view.querySelectorAll('[data-row]')].find((r) => r.getBoundingClientRect().bottom > top + 1);
    return [row.dataset.row, Math.round(row.getBoundingClientRect().top - top)];
  });
  await page.$eval('#luku', (view) => { view.scrollTop = view.scrollHeight / 3; });
  await page.waitForFunction(() => document.getElementById('luku').scrollTop > 0);
  const [row] = await topRow();
  assert.notEqual(row, '0', 'the view is scrolled');
  for (const sideways of [false, true]) {
    if (sideways) {
      await page.setViewport(kSizes.sideways);
      await page.tap('#valikko');
      await page.tap('#nakyma'); // the reading view on its side too
    }
    await page.setViewport(sideways ? kSizes.middle : kSizes.sideways);
    await page.setViewport(kSizes.small);
    // The page's resize handled: the frame after it.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    assert.ok(await page.evaluate(() => document.documentElement.classList.contains('luku')));
    const [after, offset] = await topRow();
    assert.equal(after, row, `turned and back${sideways ? ', the reading view on its side too' : ''}: the same row at the top`);
    assert.ok(Math.abs(offset) < 30, `and where it was (${offset} px)`);
  }
  // The next screen, which keeps its top, still reads on from there.
  await press(page, '\n');
  wait = await untilKeyWait(page, wait.waits);
  const clueRow = wait.text.split('\n').findIndex((r) => r.includes('LASILLISEN VETTÄ'));
  const look = await sight(page);
  assert.ok(look.rows[clueRow], `Pauli's clue is in sight: ${JSON.stringify(look)} ${clueRow}`);
  await page.close();
}));

// ---- The page's controls -----------------------------------------------------
// What of the page is shown: each control's box, and the game's.
const boxes = (page) => page.evaluate(() => {
  const box = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height }; };
  const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  const controls = {};
  for (const e of document.querySelectorAll('button, summary, a, input:not([type=file])')) {
    if (shown(e) && !e.closest('#luku') && e.id !== 'nappaimisto') controls[e.id || e.textContent] = box(e);
  }
  const of = (id) => (shown(document.getElementById(id)) ? box(document.getElementById(id)) : null);
  return { controls, game: of('ruutu'), bar: of('nappainrivi'), row: of('ohjaimet'), help: of('ohje'), canvas: of('kuva'), height: innerHeight, width: innerWidth };
});
const inSight = (b, look) => b.top >= -0.5 && b.left >= -0.5 && b.bottom <= look.height + 0.5 && b.right <= look.width + 0.5;
const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
// Every control shown is at least 44 px each way, where a thumb can press it.
function thumbSized(look, where) {
  for (const [name, b] of Object.entries(look.controls)) {
    assert.ok(b.width >= 44 && b.height >= 44, `${where}: "${name}" is ${b.width}×${b.height} px`);
  }
}
const kPageControls = ['aani', 'kieli', 'nakyma', 'vie', 'tuonappi'];

test('Upright the page\'s controls fold behind one menu button: the game has the height, the open key help fits', { timeout: kTestTimeout }, () => inContext(async (context) => {
  for (const size of [kSizes.small, kSizes.middle, kSizes.large]) for (const language of ['fi', 'en']) {
    const where = `${size.width}x${size.height} (${language})`;
    const page = await open(context, 2, language, size);
    await page.waitForFunction(() => !document.getElementById('tallennus').hidden && document.getElementById('luku'));
    const folded = await boxes(page);
    assert.deepEqual(kPageControls.filter((id) => folded.controls[id]), [], `${where}: the controls folded`);
    assert.ok(folded.controls.valikko && inSight(folded.controls.valikko, folded), `${where}: the menu button in sight`);
    assert.ok(folded.row.height <= 60, `${where}: the menu's row is ${folded.row.height} px`);
    assert.ok(folded.game.height + folded.bar.height + folded.row.height >= size.height - 1, `${where}: the game and its keys have the rest`);
    thumbSized(folded, where);
    assert.ok(parseFloat(await page.$eval('#nappaimisto', (f) => getComputedStyle(f).fontSize)) >= 16, `${where}: the name field at 16 px, which a phone does not zoom`);

    await page.tap('#valikko');
    await page.tap('summary');
    const opened = await boxes(page);
    assert.equal(opened.game, null, `${where}: the menu in the game's place`);
    for (const id of [...kPageControls, 'valikko']) assert.ok(opened.controls[id] && inSight(opened.controls[id], opened), `${where}: "${id}" in sight`);
    thumbSized(opened, where);
    for (const [name, b] of Object.entries(opened.controls)) assert.ok(!overlap(b, opened.help), `${where}: the key help clear of "${name}"`);
    await page.tap('#valikko');
    assert.deepEqual((await boxes(page)).game, folded.game, `${where}: the game back as it was`);
    await page.close();
  }
}));

test('On its side: the PC screen\'s rows of 14 px, Enter and the menu in sight, the reading view offered', { timeout: kTestTimeout }, async () => {
  for (const language of ['fi', 'en']) await inContext(async (context) => {
    const where = `844x390 (${language})`;
    const page = await open(context, 2, language, kSizes.sideways);
    await page.waitForFunction(() => !document.getElementById('tallennus').hidden);
    const look = await boxes(page);
    assert.ok(look.canvas.height / 25 >= 14, `${where}: rows of ${look.canvas.height / 25} px`);
    assert.ok(inSight(look.canvas, look), `${where}: the whole screen, its options too, in sight`);
    for (const key of ['Enter', 'valikko']) assert.ok(look.controls[key] && inSight(look.controls[key], look), `${where}: "${key}" in sight`);
    assert.deepEqual(kPageControls.filter((id) => look.controls[id]), [], `${where}: the controls folded`);
    thumbSized(look, where);
    await page.tap('#valikko');
    await page.tap('#nakyma');
    await page.waitForFunction(() => document.querySelector('#luku [data-row]'));
    const reading = await boxes(page);
    assert.ok(reading.game && inSight(reading.game, reading) && inSight(reading.controls.Enter, reading), `${where}: the reading view, Enter beside it`);
    assert.ok(parseFloat(await page.$eval('#luku span', (s) => getComputedStyle(s).fontSize)) >= 16, `${where}: its text`);
    await page.close();
  });
});

// ---- Loading ---------------------------------------------------------------------
// At every frame from the first that shows the game's box until the
// start screen: the boxes of the game and its keys, the layout's classes,
// the notice to turn the phone, the loading sign's words and the page's.
const recordFrames = () => {
  window.firstFrames = [];
  window.lookNow = () => {
    const $ = (id) => document.getElementById(id);
    const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height].map(Math.round).join(' '); };
    return {
      game: box($('ruutu')), keys: $('nappainrivi') && box($('nappainrivi')),
      layout: [...document.documentElement.classList].sort().join(' '), turn: $('kaanna') && getComputedStyle($('kaanna')).display,
      sign: $('lataus') && $('lataus').textContent, lang: document.documentElement.lang,
      seen: getComputedStyle(document.body).visibility !== 'hidden',
      words: [$('valikko'), document.querySelector('summary'), document.querySelector('nav a')].map((e) => e && e.textContent),
    };
  };
  const each = () => {
    if (document.getElementById('ruutu')) window.firstFrames.push(window.lookNow());
    if (!(window.vornula && /Paina jotakin|Press any key/.test(vornula.screenText))) requestAnimationFrame(each);
  };
  requestAnimationFrame(each);
};
test('Loading on a slow line: the final layout from the first paint, the loading sign worded, English at once', { timeout: kTestTimeout }, async () => {
  for (const [language, viewport, words, sign] of [
    ['fi', kSizes.small, ['Valikko', 'Näppäimet', 'Pelit'], 'Ladataan…'],
    ['en', kSizes.middle, ['Menu', 'Keys', 'Games'], 'Loading…'],
    ['en', kSizes.sideways, ['Menu', 'Keys', 'Games'], 'Loading…'],
  ]) await inContext(async (context) => {
    const where = `${viewport.width}x${viewport.height} (${language})`;
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(recordFrames);
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 100, downloadThroughput: 50000, uploadThroughput: 50000 });
    await page.goto(`${site}vornula2.html?lang=${language}`, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => window.vornula && /Paina jotakin|Press any key/.test(vornula.screenText) && !document.getElementById('tallennus').hidden, { timeout: 60000 });
    const frames = await page.evaluate(() => window.firstFrames);
    const final = await page.evaluate(() => window.lookNow());
    assert.ok(frames.filter((f) => f.sign && f.seen).length > 2, `${where}: the loading sign was shown (${frames.length} frames)`);
    // A frame may have the body as far as it has come, unseen; each that
    // shows it has its final layout and the words in its language.
    frames.forEach((f, i) => {
      const at = `${where}, frame ${i} of ${frames.length}`;
      if (!f.seen) return;
      assert.deepEqual([f.game, f.keys, f.layout, f.turn], [final.game, final.keys, final.layout, final.turn], `${at}: the final layout`);
      assert.equal(f.lang, language, at);
      f.words.forEach((word, n) => assert.ok(word === null || word === words[n], `${at}: "${word}", not "${words[n]}"`));
      if (f.sign) assert.equal(f.sign, sign, `${at}: the loading sign`);
    });
    await page.close();
  });
});

// ---- Smaller things --------------------------------------------------------------
test('An imported save\'s notice clears at the next key, and the view has its height again', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const page = await open(context, 2, 'fi', kSizes.small);
  await page.waitForFunction(() => !document.getElementById('tallennus').hidden && document.getElementById('luku'));
  await press(page, ' ');
  let wait = await untilKeyWait(page, -1);
  for (const k of '\n\n\n') {
    await press(page, k);
    wait = await untilKeyWait(page, wait.waits);
  }
  const before = (await boxes(page)).game;
  await page.tap('#valikko');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.tap('#tuonappi')]);
  await chooser.accept([`${env.VORNULA_WORK}/native.sav`]);
  await page.waitForFunction(() => document.getElementById('ilmoitus').textContent.startsWith('Tallennus tuotu'));
  await page.tap('#valikko');
  assert.ok((await boxes(page)).game.height < before.height, 'the notice takes its room');
  await page.tap('#luku button[data-key="a"]');
  wait = await untilKeyWait(page, wait.waits);
  assert.equal(await page.$eval('#ilmoitus', (n) => n.textContent), '', 'the next key clears it');
  // The key bar follows the screen's commands, so the view may have grown
  // besides: the notice no longer takes any of it.
  assert.ok((await boxes(page)).game.height >= before.height, 'the view at least as tall as before');
  await page.close();
}));

test('The index\'s links at least 44 px each way on a touch screen', { timeout: kTestTimeout }, () => inContext(async (context) => {
  const page = await context.newPage();
  await page.setViewport(kSizes.small);
  await page.goto(site);
  const small = await page.$$eval('a', (links) => links.map((a) => [a.textContent, a.getBoundingClientRect()])
    .filter(([, r]) => r.width < 44 || r.height < 44).map(([text, r]) => `${text}: ${r.width}×${r.height}`));
  assert.deepEqual(small, []);
  await page.close();
}));
