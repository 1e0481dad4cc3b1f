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
const { launchChromium, pressKey, puppeteerIn, serveSite, untilKeyWait } = await import(path.join(env.VORNULA_TOP, 'tests/web/page_harness.mjs'));
const { server, site } = await serveSite(env.VORNULA_SITE);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-picture-'));
const browser = await launchChromium(puppeteerIn(env.VORNULA_NPM), '/usr/bin/chromium', profile);
const page = await browser.newPage();
await page.setViewport({ width: 1100, height: 700 });
await page.goto(`${site}vornula2.html`);
await page.waitForFunction(() => window.vornula && vornula.screenText.includes('Paina jotakin'));
const cdp = await page.createCDPSession();
let waits = -1;
for (const ch of ' \n\n\nbbca\np\nbdccikb\n') {
  await pressKey(cdp, ch);
  waits = (await untilKeyWait(page, waits)).waits;
}
await page.screenshot({ path: env.VORNULA_OUT });
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
console.log(env.VORNULA_OUT);
JS
