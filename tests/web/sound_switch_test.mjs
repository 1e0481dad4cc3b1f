// The page's one sound switch pressed again and again, by its button and
// by the game's s in turn: each press turns it the other way, and the
// button's label and the game's message say the same. Run by
// run-browser-case.sh, a case a test, beside the other files.
import assert from 'node:assert/strict';
import { pressKey, puppeteerIn, siteAndChromium, test, untilKeyWait } from './page_harness.mjs';

const kTestTimeout = 300000;
const chromium = siteAndChromium(puppeteerIn(process.env.VORNULA_NPM), process.env);

test('The sound switch turns each time, by the button or by s', { timeout: kTestTimeout }, async () => {
  const page = await chromium.browser.newPage();
  await page.goto(`${chromium.site}vornula1.html`);
  await page.waitForFunction(() => window.vornula && vornula.screenText.includes('Paina jotakin'));
  page.cdp = await page.createCDPSession();
  const label = () => page.$eval('#aani', (b) => b.textContent);
  await pressKey(page.cdp, ' ');
  let wait = await untilKeyWait(page, -1);
  const press = async (k) => {
    await pressKey(page.cdp, k);
    wait = await untilKeyWait(page, wait.waits);
  };
  for (const k of ['\n', '\n', 'V', '\n']) await press(k); // to the first turn
  await page.click('#aani');
  assert.equal(await label(), 'Äänet: pois', 'the button turns it off');
  // The game's s three times, each answered by the game and the button.
  for (const on of [true, false, true]) {
    await press('s');
    assert.match(wait.text, on ? /Ääni on nyt päällä\./ : /Ääni on nyt pois päältä\./);
    assert.equal(await label(), on ? 'Äänet: päällä' : 'Äänet: pois');
    await press('\n');
  }
  await page.click('#aani');
  assert.equal(await label(), 'Äänet: pois', 'and the button again');
  await press('s');
  assert.match(wait.text, /Ääni on nyt päällä\./, 'which the game follows');
  await page.close();
});
