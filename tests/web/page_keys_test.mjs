// Ctrl and Meta with a letter in the page: the browser's shortcuts, never
// the game's keys. Nothing reaches the game, while it reads a line or a
// key, and the page leaves every such key to the browser but Ctrl+R,
// which says the screen again to a screen reader. Run by
// run-browser-case.sh, a case a test, beside the other files.
import assert from 'node:assert/strict';
import { pressKey, puppeteerIn, siteAndChromium, test, untilKeyWait } from './page_harness.mjs';

const kTestTimeout = 300000;
const chromium = siteAndChromium(puppeteerIn(process.env.VORNULA_NPM), process.env);

const kCtrl = 2, kMeta = 4; // the DevTools protocol's modifier bits
const kLetters = [...'abcdefghijklmnopqrstuvwxyz'];

// Each letter with `modifiers` as a keyboard gives it: the key goes down
// and up, and (a shortcut) types no text.
async function shortcuts(page, modifiers) {
  for (const letter of kLetters) {
    const key = { key: letter, code: `Key${letter.toUpperCase()}`, windowsVirtualKeyCode: letter.toUpperCase().charCodeAt(0), modifiers };
    await page.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
    await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  }
}

// Where the game waits and what it shows, a moment after the keys: a key
// that reached it would have been read by now.
const settled = async (page) => {
  await new Promise((resolve) => setTimeout(resolve, 200));
  return page.evaluate(() => ({ waits: vornula.waits, text: vornula.screenText, why: vornula.why }));
};

// The words of the whole screen as the narration says them: each row that
// is not only a drawing, without the blanks and pictures beside its words,
// an option with its letter.
const wholeWords = (text) => text.split('\n')
  .filter((row) => !/^[\s░▒▓■─-▀▄█▌▐\-=_]*$/u.test(row))
  .map((row) => row.replace(/^[\s░▒▓■─-▀▄█▌▐]+|[\s░▒▓■─-▀▄█▌▐]+$/gu, '').replace(/^([A-Za-z0-9])\) /, '$1: '))
  .join('\n');

test('Ctrl and Meta with a letter reach no game and are left to the browser, Ctrl+R says the screen again', { timeout: kTestTimeout }, async () => {
  const page = await chromium.browser.newPage();
  await page.goto(`${chromium.site}vornula1.html`);
  await page.waitForFunction(() => window.vornula && vornula.screenText.includes('Paina jotakin'));
  page.cdp = await page.createCDPSession();
  await page.evaluate(() => {
    window.taken = [];
    window.addEventListener('keydown', (e) => {
      if ((e.ctrlKey || e.metaKey) && e.defaultPrevented) window.taken.push(`${e.ctrlKey ? 'Ctrl+' : 'Meta+'}${e.key}`);
    });
  });
  await pressKey(page.cdp, ' ');
  // The name's line, then the first turn's key.
  let wait = await untilKeyWait(page, -1);
  for (const k of ['\n', '\n']) {
    await pressKey(page.cdp, k);
    wait = await untilKeyWait(page, wait.waits);
  }
  for (const where of ['the name being typed', 'a turn']) {
    const before = await settled(page);
    await page.evaluate(() => { vornula.said = []; window.taken = []; });
    for (const modifiers of [kCtrl, kMeta]) await shortcuts(page, modifiers);
    assert.deepEqual(await settled(page), before, `${where}: no key reached the game`);
    assert.deepEqual(await page.evaluate(() => window.taken), ['Ctrl+r'], `${where}: the browser keeps every shortcut but Ctrl+R`);
    assert.deepEqual(await page.evaluate(() => vornula.said), [wholeWords(before.text)], `${where}: Ctrl+R says the whole screen`);
    for (const k of ['V', '\n']) {
      await pressKey(page.cdp, k);
      wait = await untilKeyWait(page, wait.waits);
    }
  }
  await page.close();
});
