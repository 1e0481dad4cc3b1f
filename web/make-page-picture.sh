#!/usr/bin/env bash
# Draws the README's picture of the page: Vornula 2 served and played in
# headless Chromium to its great crack, the page shot at 1100×700.
#   web/make-page-picture.sh   (after web/build.sh; needs build/web/npm,
#   as the browser tests or bench/web-figures.sh leave it)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
VORNULA_TOP="$top" VORNULA_SITE="$top/build/web/site" VORNULA_NPM="$top/build/web/npm" VORNULA_OUT="$top/docs/screens/web-page.png" \
  node --input-type=module - <<'JS'
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
const env = process.env;
const { launchChromium, puppeteerIn, serveSite } = await import(path.join(env.VORNULA_TOP, 'tests/web/page_harness.mjs'));
const { server, site } = await serveSite(env.VORNULA_SITE);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-picture-'));
const browser = await launchChromium(puppeteerIn(env.VORNULA_NPM), '/usr/bin/chromium', profile);
const page = await browser.newPage();
await page.setViewport({ width: 1100, height: 700 });
await page.goto(`${site}vornula2.html`);
await page.waitForFunction(() => window.vornula && vornula.screenText.includes('Paina jotakin'));
const cdp = await page.createCDPSession();
const idle = (after) => page.evaluate(async (after) => {
  while (!(vornula.waiting && vornula.waits > after)) await new Promise((r) => setTimeout(r, 1));
  return vornula.waits;
}, after);
let waits = -1;
for (const ch of ' \n\n\nbbca\np\nbdccikb\n') {
  const key = ch === '\n' ? { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' } : { key: ch, text: ch };
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: key.key, code: key.code });
  waits = await idle(waits);
}
await page.screenshot({ path: env.VORNULA_OUT });
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
console.log(env.VORNULA_OUT);
JS
