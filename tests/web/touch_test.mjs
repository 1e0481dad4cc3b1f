// A phone's player by touch alone: what each wait takes, read from its
// screen; both games won in both languages with a tap for every key (the
// name typed on the phone's keyboard), the second saved and loaded, upright
// in the reading view and on its side beside the PC screen, where the bar
// of keys is the only target; a
// message's wait, where only its continue button and its text go on; and
// q, which asks first. Run by run-browser-case.sh, a case a test.
import { before } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { nativeSide, pressKey, puppeteerIn, siteAndChromium, test, untilKeyWait } from './page_harness.mjs';

const env = process.env;
const kTestTimeout = 300000;
const { keysOf, screensOf } = nativeSide(env.VORNULA_WORK);

let site, browser;
const problems = [];
const chromium = siteAndChromium(puppeteerIn(env.VORNULA_NPM), env, problems);
before(async () => ({ site, browser } = await chromium.started()));

const kPhone = { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kSideways = { ...kPhone, width: 844, height: 390 };
const kTarget = 44; // CSS px: the least a thumb is sure to hit

// ---- What a wait takes -------------------------------------------------------
const top = path.join(path.dirname(fileURLToPath(import.meta.url)), '../..');
const waitTargets = new Function(`${fs.readFileSync(path.join(top, 'web/page_wait_targets.js'), 'utf8')}\nreturn pageWaitTargets();`)();
// A screen of these rows, as the page is given it (80 columns, 25 rows).
const screen = (...rows) => [...rows, ...Array(25 - rows.length).fill('')].map((row) => row.padEnd(80)).join('\n');
const kPanel1 = '(P) =Poimi tavara  (S) =Äänet  (I) =Inventaario  (Q) =Lopeta (quit)';
const kPanel2 = ['(P) =poimi tavara      (I)   =inventaario', '(S) =äänet päälle/pois (T/L) =Tallenna/Lataa                   (Q) =lopeta peli'];
const kPlace = ['Olet metsässä. Näet 2 tietä.', '', 'A) katselet ympäristöä tarkemmin', 'B) kävelet vasemmanpuoleista tietä', '-'.repeat(79)];

test('What a wait takes, read from its screen', () => {
  // [what, screen, the wait, its targets' keys by row role, the commands]
  const cases = [
    ['a place', screen(...kPlace, kPanel1, '', 'NIMI: Ville', '▒'.repeat(80), 'Paikka nro. 2████'), 'turn', { option: 'ab' }, 'psiq'],
    ['a place of the second game', screen(...kPlace, ...kPanel2, '', 'NIMI          : Ville', 'PAIKAN NUMERO : 1'), 'turn', { option: 'ab' }, 'pistlq'],
    ['a place in English', screen('A) look around', '(P) =Pick up  (S) =Sounds  (I) =Inventory  (Q) =Quit'), 'turn', { option: 'a' }, 'psiq'],
    ['a message under the place', screen(...kPlace, 'Tiet vievät eri suuntiin.', 'PAINA ENTER', kPanel1), 'message', { option: 'ab', message: '' }, 'psiq'],
    ['a message at the end of its row', screen('Peli tallennettu - PAINA ENTER'), 'message', { message: '' }, ''],
    ['a message in English', screen('Game loaded - PRESS ENTER'), 'message', { message: '' }, ''],
    ['the first game\'s items', screen('Tässä ovat tavarasi:', '', 'Disketti    (käytä: "G" )', 'Liemipullo  (käytä: "J" )'), 'turn', { item: 'gj' }, ''],
    ['the second game\'s items, some the commands\' letters', screen('* SUURI KIVENKAPPALE  *  (käytä: K)', '* PISTOOLI            *  (käytä: P)', '* KIIKARIT            *  (käytä: Q)'), 'turn', { item: 'kpq' }, ''],
    ['items in English', screen('Broth bottle (use: "J" )', '* LARGE PIECE OF ROCK *  (use: K)'), 'turn', { item: 'jk' }, ''],
    ['a question', screen(...kPlace, 'Haluatko varmasti tallentaa? (Y/N)', ...kPanel2), 'question', { option: 'ab', question: '' }, 'pistlq'],
    ['a question answered: its message waits', screen('Are you sure you want to save? (Y/N)', 'Game saved - PRESS ENTER'), 'message', { question: '', message: '' }, ''],
    ['a story\'s page: a use letter told of, not listed', screen('pienenä: (käytä: K) tarkoittaa, että painat k.', 'Onnea limsapullon etsintään!'), 'text', {}, ''],
    ['an item\'s choice of other items', screen('x) Mahdollisuuksien mukaan johonkin kohtaan ruudussa', 'a) Disketti'), 'turn', { option: 'xa' }, ''],
  ];
  for (const [what, text, wait, roles, commands] of cases) {
    const found = waitTargets(text);
    const byRole = {};
    for (const row of found.rows) if (row) byRole[row.role] = (byRole[row.role] || '') + (row.key || '');
    assert.deepEqual([found.wait, byRole, found.commands.join('')], [wait, roles, commands], what);
  }
  // The continue button is the row's "PAINA ENTER", wherever the row ends.
  const { rows } = waitTargets(screen('Peli ladattu - PAINA ENTER   '));
  assert.equal(rows[0].length, 'PAINA ENTER'.length);
});

// ---- The page by taps --------------------------------------------------------
// Upright the reading view is shown; on its side the PC screen.
async function open(url, viewport = kPhone) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => problems.push(`page error on ${url}: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console error on ${url}: ${m.text()}`); });
  await page.setViewport(viewport);
  page.cdp = await page.createCDPSession();
  await page.goto(url);
  const upright = viewport.height > viewport.width;
  await page.waitForFunction((upright) => window.vornula && /Paina jotakin|Press any key/.test(vornula.screenText)
    && Boolean(document.querySelector('#luku')) === upright, {}, upright);
  // The game's English, where asked for, before the first of its texts.
  await page.waitForFunction(() => Module.vornulaEnglishBytes || !Module.vornulaEnglishFetch);
  return page;
}

// The next key wait after wait `after`, or a failure once a tap has had
// time enough to reach the game (the longest of the games' tunes is
// well under a minute).
async function nextWait(page, after, what) {
  const wait = await Promise.race([untilKeyWait(page, after), new Promise((resolve) => setTimeout(resolve, 60000))]);
  assert.ok(wait, `${what}: the game took no key`);
  return wait;
}

// Key `k` (a character, '\n' for Enter) by a tap on its target: the
// reading view's, else the bar's; shown, enabled and large enough; on its
// side, where the bar is a column that scrolls, in sight as it is (a tap
// would scroll it first).
async function tapFor(page, k, what) {
  const key = k === '\n' ? 'Enter' : k;
  const target = await page.evaluateHandle((key) => {
    const usable = (b) => b && b.offsetParent && !b.disabled;
    return [...document.querySelectorAll(`#luku button[data-key="${key}"]`)].find(usable)
      || [...document.querySelectorAll(`#nappainrivi [data-key="${key}"]`)].find(usable) || null;
  }, key);
  const box = await target.evaluate((b) => {
    if (!b) return null;
    const r = b.getBoundingClientRect(), bar = b.closest('#nappainrivi');
    const seen = bar && bar.getBoundingClientRect();
    const inSight = !bar || innerWidth < innerHeight || r.left >= 0 && r.right <= innerWidth && r.top >= Math.max(0, seen.top) - 0.5 && r.bottom <= Math.min(innerHeight, seen.bottom) + 0.5;
    return { size: [r.width, r.height], inSight, at: `${r.top}–${r.bottom} px in ${seen && seen.top}–${seen && seen.bottom} px` };
  });
  const name = JSON.stringify(k);
  assert.ok(box, `${what}: nothing to tap for ${name}`);
  assert.ok(box.size[0] >= kTarget && box.size[1] >= kTarget, `${what}: the target of ${name} is ${box.size.join('×')} px`);
  assert.ok(box.inSight, `${what}: the target of ${name} is out of sight (${box.at})`);
  await target.tap();
}

// Keys by taps from wait `wait` on, a name's characters on the phone's
// keyboard, until the game ends: the last wait.
async function tapKeys(page, keys, wait, what) {
  for (let n = 0; n < keys.length && !wait.ended; ++n) {
    const k = keys[n], at = `${what}, key ${n}`;
    if (wait.why !== 0 && k !== '\n') await page.cdp.send('Input.insertText', { text: k });
    else await tapFor(page, k, at);
    wait = await nextWait(page, wait.waits, at);
  }
  return wait;
}
// The game started by a tap on the screen: its first wait.
async function tapToStart(page) {
  await page.tap('#ruutu');
  return nextWait(page, -1, 'the start');
}
// A whole game by taps: every key wait's screen. The bar's box at every
// wait is kept: on its side it is a column that stays as it is.
async function byTaps(page, keys, what) {
  await page.evaluate(() => {
    vornula.screens = [];
    window.barBoxes = new Set();
    const keep = () => {
      const r = document.getElementById('nappainrivi').getBoundingClientRect();
      if (vornula.waiting) window.barBoxes.add([r.left, r.top, r.width, r.height].map(Math.round).join(' '));
      if (!vornula.ended) requestAnimationFrame(keep);
    };
    keep();
  });
  const wait = await tapKeys(page, keys, await tapToStart(page), what);
  assert.ok(wait.ended, `${what}: the game played to its end`);
  const boxes = await page.evaluate(() => [...window.barBoxes]);
  if (page.viewport().width > page.viewport().height) assert.equal(boxes.length, 1, `${what}: the bar's column stays (${boxes.join(', ')})`);
  return page.evaluate(() => vornula.screens);
}

// Vornula played to its goal: every screen the native game's.
async function firstWonByTaps(language, viewport) {
  const play = language === 'Finnish' ? '1-whole' : '1-whole-en';
  const page = await open(`${site}vornula1.html${language === 'English' ? '?lang=en' : ''}`, viewport);
  const screens = await byTaps(page, keysOf(play), `Vornula in ${language}`);
  assert.deepEqual(screens, screensOf(play), 'the screens are the native game\'s');
  await page.close();
}
// Vornula 2 to the foot of the mountains; a save refused, one made and
// loaded; then on to the goal.
async function secondWonByTaps(language, viewport) {
  const saved = keysOf('2-saved'), loaded = keysOf('2-loaded');
  const keys = `${saved.slice(0, -'ty\n'.length)}tn\nty\n${loaded.slice(loaded.indexOf('ly\n'))}`;
  const page = await open(`${site}vornula2.html${language === 'English' ? '?lang=en' : ''}`, viewport);
  const screens = (await byTaps(page, keys, `Vornula 2 in ${language}`)).join('\f');
  const kShown = {
    Finnish: ['Peli tallennettu - PAINA ENTER', 'Peli ladattu - PAINA ENTER', 'Olet päässyt pelin läpi!'],
    English: ['Game saved - PRESS ENTER', 'Game loaded - PRESS ENTER', 'You have beaten the game!'],
  };
  for (const shown of kShown[language]) assert.ok(screens.includes(shown), `"${shown}" was shown`);
  await page.close();
}
test('Vornula won by taps alone in Finnish', { timeout: kTestTimeout }, () => firstWonByTaps('Finnish'));
test('Vornula won by taps alone in English', { timeout: kTestTimeout }, () => firstWonByTaps('English'));
test('Vornula 2 saved, loaded and won by taps alone in Finnish', { timeout: kTestTimeout }, () => secondWonByTaps('Finnish'));
test('Vornula 2 saved, loaded and won by taps alone in English', { timeout: kTestTimeout }, () => secondWonByTaps('English'));
test('Vornula won by taps alone on its side beside the PC screen', { timeout: kTestTimeout }, () => firstWonByTaps('Finnish', kSideways));
test('Vornula 2 saved, loaded and won by taps alone on its side beside the PC screen', { timeout: kTestTimeout }, () => secondWonByTaps('English', kSideways));

// ---- A message's wait ----------------------------------------------------------
// The targets' state: the options' keys and whether they are enabled, the
// bar's keys shown and enabled, the continue button's size.
const targets = (page) => page.evaluate(() => {
  const state = (b) => `${b.dataset.key}${b.disabled ? '-' : '+'}`;
  const jatka = document.querySelector('#luku .jatka');
  return {
    options: [...document.querySelectorAll('#luku .valinta')].map(state).join(' '),
    bar: [...document.querySelectorAll('#nappainrivi button')].filter((b) => b.offsetParent).map(state).join(' '),
    continues: jatka && [jatka.getBoundingClientRect().width, jatka.getBoundingClientRect().height],
  };
});
// Where the game waits, a moment after a tap: a key that reached it would
// have been read by now.
const settled = async (page) => {
  await new Promise((resolve) => setTimeout(resolve, 300));
  return page.evaluate(() => ({ waits: vornula.waits, text: vornula.screenText }));
};

test('A message or a question waits: the options disabled; the message\'s button and text go on', { timeout: kTestTimeout }, async () => {
  const page = await open(`${site}vornula2.html`);
  let wait = await tapKeys(page, '\n\n\nb', await tapToStart(page), 'to place 2');
  assert.deepEqual(await targets(page), { options: 'a+ b+ c+', bar: 'p+ i+ s+ t+ l+ q+ Enter+', continues: null }, 'a turn: the bar has only the commands');
  for (const [how, goOn] of [['its button', (p) => p.tap('#luku .jatka')], ['its text', (p) => p.tap('#luku p')]]) {
    await tapFor(page, 'a', 'a look');
    wait = await nextWait(page, wait.waits, 'a look');
    assert.match(wait.text, /PAINA ENTER/);
    const shown = await targets(page);
    assert.deepEqual([shown.options, shown.bar], ['a- b- c-', 'p- i- s- t- l- q- Enter+'], 'a message: the options and commands disabled');
    assert.ok(shown.continues[0] >= kTarget && shown.continues[1] >= kTarget, `the continue button is ${shown.continues.join('×')} px`);
    const before = await settled(page);
    await page.tap('#luku .valinta[data-key="b"]');
    assert.deepEqual(await settled(page), before, 'a tapped option is not spent on the message');
    await goOn(page);
    wait = await nextWait(page, wait.waits, how);
    assert.doesNotMatch(wait.text, /PAINA ENTER/, `${how} closes the message`);
    assert.match(wait.text, /PAIKAN NUMERO : 2/, `${how}: still at place 2`);
  }
  // A question: any key but y is its no, so only its answers are to tap.
  await tapFor(page, 't', 'a save');
  wait = await nextWait(page, wait.waits, 'a save');
  const asked = await page.evaluate(() => [...document.querySelectorAll('#luku .vastaus button')].map((b) => b.textContent).join(' '));
  assert.deepEqual([asked, (await targets(page)).options], ['Kyllä Ei', 'a- b- c-'], 'a question: its answers, the options disabled');
  wait = await tapKeys(page, 'n\n', wait, 'no save');
  assert.deepEqual((await targets(page)).options, 'a+ b+ c+');
  await page.close();
});

// ---- q -------------------------------------------------------------------------
test('q by touch asks first: No goes on, Yes quits; the keyboard\'s q quits at once', { timeout: kTestTimeout }, async () => {
  for (const language of ['Finnish', 'English']) {
    const page = await open(`${site}vornula1.html${language === 'English' ? '?lang=en' : ''}`);
    let wait = await tapKeys(page, '\n\nV\n', await tapToStart(page), 'to the first place');
    const question = () => page.evaluate(() => {
      const dialog = document.getElementById('lopetus');
      return dialog.open && [...dialog.querySelectorAll('p, button')].map((e) => e.textContent).join(' ');
    });
    const asked = language === 'Finnish' ? 'Lopetetaanko? Kyllä Ei' : 'Quit? Yes No';
    await tapFor(page, 'q', 'q');
    assert.equal(await question(), asked, `${language}: q asks`);
    const before = await settled(page);
    await page.tap('#jatka');
    assert.equal(await question(), false, 'No closes the question');
    assert.deepEqual(await settled(page), before, 'and the game goes on where it was');
    await tapFor(page, 'q', 'q again');
    await page.tap('#lopeta');
    wait = await nextWait(page, wait.waits, 'Yes');
    assert.ok(wait.ended, 'Yes quits');
    await page.close();
  }
  // The keyboard's q asks nothing.
  const page = await open(`${site}vornula1.html`);
  await pressKey(page.cdp, ' ');
  let wait = await untilKeyWait(page, -1);
  for (const k of '\n\nV\nq') {
    await pressKey(page.cdp, k);
    wait = await untilKeyWait(page, wait.waits);
  }
  assert.ok(wait.ended, 'the keyboard\'s q quits');
  assert.equal(await page.$eval('#lopetus', (d) => d.open), false);
  await page.close();
});

// ---- The key help ----------------------------------------------------------------
test('The key help on a phone speaks of taps and stays clear of the controls', { timeout: kTestTimeout }, async () => {
  for (const [game, language, tap] of [['vornula1', '', /napauta/], ['vornula2', '', /napauta/], ['vornula2', '?lang=en', /\btap\b/]]) {
    const page = await open(`${site}${game}.html${language}`);
    // The second game's save buttons come once its store is open.
    if (game === 'vornula2') await page.waitForFunction(() => !document.getElementById('tallennus').hidden);
    // The help is in the phone's menu.
    await page.tap('#valikko');
    await page.tap('summary');
    const look = await page.evaluate(() => {
      const help = document.querySelector('details').getBoundingClientRect();
      const above = [...document.querySelectorAll('#kehys button, #kehys [data-row]')].filter((e) => e.offsetParent)
        .map((e) => e.getBoundingClientRect()).reduce((bottom, r) => Math.max(bottom, r.bottom), 0);
      return { top: help.top, bottom: help.bottom, above, height: innerHeight, text: document.getElementById('ohje').innerText };
    });
    const where = `${game}${language}`;
    assert.ok(look.top >= look.above - 0.5, `${where}: the help (from ${look.top} px) is under the controls (to ${look.above} px)`);
    assert.ok(look.bottom <= look.height + 0.5, `${where}: the help ends in sight`);
    assert.match(look.text, tap, `${where}: the help speaks of taps`);
    assert.doesNotMatch(look.text, /Tab|vahvista|confirm/, `${where}: and not of keys a phone has not`);
    await page.close();
  }
});
