// The web page's figures (run by web-figures.sh): each measured once, in
// one headless Chromium, printed as a table row beside its goal.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { launchChromium, pressKey, puppeteerIn, serveSite, untilKeyWait } from '../tests/web/page_harness.mjs';

const env = process.env;
const puppeteer = puppeteerIn(env.VORNULA_NPM);
const rows = [];
const row = (figure, measured, goal = '', met = '-') => rows.push([figure, measured, goal, met]);
const gzipped = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
const kB = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;

// Transfer: the page and everything it loads, each compressed by gzip -9.
for (const game of ['vornula1', 'vornula2']) {
  const size = ['html', 'js', 'wasm'].map((ext) => gzipped(path.join(env.VORNULA_SITE, `${game}.${ext}`))).reduce((a, b) => a + b);
  row(`${game}: the served page, gzip (html+js+wasm)`, kB(size), '<= 60 kB', size <= 60000 ? 'yes' : 'NO');
  const single = gzipped(path.join(env.VORNULA_SINGLE, `${game}.html`));
  row(`${game}: the single file, gzip`, kB(single), '<= 80 kB', single <= 80000 ? 'yes' : 'NO');
}

// The parts only some players load: a phone held upright, a page in English.
for (const [part, who] of [['reading_view.js', 'upright phones'], ['page_en.js', 'English']]) {
  row(`  ${part} (${who} only), gzip`, kB(gzipped(path.join(env.VORNULA_SITE, part))), '', '-');
}

const { server, site } = await serveSite(env.VORNULA_SITE);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vornula-figures-'));
const browser = await launchChromium(puppeteer, env.VORNULA_CHROMIUM, profile);

// CPU time of every process of the browser, from /proc (ms).
const browserPid = browser.process().pid;
function treeCpuMs() {
  const ticks = 100; // clock ticks a second (USER_HZ)
  let total = 0;
  const parentOf = {};
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      parentOf[pid] = { ppid: fields[1], cpu: Number(fields[11]) + Number(fields[12]) };
    } catch { /* gone */ }
  }
  const inTree = (pid) => { for (let p = pid; p && p !== '1' && parentOf[p]; p = parentOf[p].ppid) if (Number(p) === browserPid) return true; return false; };
  for (const pid in parentOf) if (inTree(pid)) total += parentOf[pid].cpu;
  return (total * 1000) / ticks;
}

const ms = (v) => `${v.toFixed(2)} ms`;
const percentile = (values, p) => { const s = [...values].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)]; };
let keyDrawn = [], keyShown = [];
for (const game of ['1', '2']) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    // The first frame: the first picture copied to the canvas, and the
    // browser's frame after it.
    window.addEventListener('DOMContentLoaded', () => {
      const context = document.getElementById('kuva').getContext('2d', { alpha: false });
      const put = context.putImageData.bind(context);
      context.putImageData = (...a) => {
        put(...a);
        if (!window.firstDrawn) { window.firstDrawn = performance.now(); requestAnimationFrame(() => { window.firstShown = performance.now(); }); }
      };
    });
  });
  // The first load in this browser, then the median of five more: the
  // served page, and the single file opened from the disk, which unpacks
  // its program itself; the keys then go to the served page.
  const served = `${site}vornula${game}.html`;
  for (const [url, what] of [[served, 'navigation'], [`file://${env.VORNULA_SINGLE}/vornula${game}.html`, 'the single file from the disk']]) {
    const loads = [];
    for (let i = 0; i < 6; ++i) {
      await page.goto(url);
      await page.waitForFunction(() => window.firstShown);
      loads.push(await page.evaluate(() => [window.firstDrawn, window.firstShown]));
    }
    const median = percentile(loads.slice(1).map((l) => l[1]), 50);
    row(`vornula${game}: ${what} to the first frame shown, median (first)`, `${median.toFixed(0)} ms (${loads[0][1].toFixed(0)})`, '< 100 ms', median < 100 ? 'yes' : 'NO');
  }
  await page.goto(served);
  await page.waitForFunction(() => window.vornula && vornula.screenText.includes('Paina jotakin'));
  const cdp = await page.createCDPSession();
  await page.evaluate(() => { vornula.timings = { drawn: [], shown: [] }; });
  const press = (ch) => pressKey(cdp, ch);
  const idle = async (after) => (await untilKeyWait(page, after)).waits;
  await press(' ');
  let waits = await idle(-1);
  if (game === '1') {
    // The wait after the title: 30 s for a key, from its start (the audio
    // still running for its last seconds) and again once the audio sleeps.
    const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    await cdp.send('Performance.enable');
    for (const label of ['from the wait\'s start', 'the audio asleep']) {
      const before = [await metrics(), treeCpuMs()];
      await new Promise((r) => setTimeout(r, 30000));
      const after = [await metrics(), treeCpuMs()];
      const pageMs = (after[0].TaskDuration - before[0].TaskDuration) * 1000;
      row(`CPU waiting 30 s for a key, ${label}: the page`, `${pageMs.toFixed(1)} ms`, '~ 0', pageMs < 30 ? 'yes' : 'NO');
      row('  all of the browser\'s processes', `${(after[1] - before[1]).toFixed(0)} ms`, '', '-');
    }
    row('  the audio after the wait', await page.evaluate(() => vornula.audioState()), 'suspended', await page.evaluate(() => vornula.audioState()) === 'suspended' ? 'yes' : 'NO');
  }
  // Every key but the last, which the page's replay comes to below.
  for (const ch of fs.readFileSync(path.join(env.VORNULA_WORK, `keys${game}`), 'latin1').slice(0, -1)) {
    await press(ch);
    waits = await idle(waits);
  }
  await new Promise((r) => setTimeout(r, 100));
  const t = await page.evaluate(() => vornula.timings);
  keyDrawn = keyDrawn.concat(t.drawn);
  keyShown = keyShown.concat(t.shown);
  const memory = await page.evaluate(() => ({ heap: performance.memory ? performance.memory.usedJSHeapSize : 0, wasm: HEAPU8.buffer.byteLength }));
  const total = memory.heap + memory.wasm;
  row(`vornula${game}: memory, JS heap + wasm (${(memory.heap / 1e6).toFixed(1)} + ${(memory.wasm / 1e6).toFixed(1)})`, `${(total / 1e6).toFixed(1)} MB`, '< 16 MB', total < 16e6 ? 'yes' : 'NO');
  // Reloaded at the last wait, the page has the whole game played again
  // to it: from the replay's start to that wait (its median over five).
  const replays = [];
  for (let i = 0; i < 5; ++i) {
    await page.reload();
    await page.waitForFunction(() => window.vornula && vornula.waiting);
    replays.push(await page.evaluate(() => vornula.replayed));
  }
  const replay = percentile(replays, 50);
  row(`vornula${game}: a reload's replay of the whole game, median`, ms(replay), '< 100 ms', replay < 100 ? 'yes' : 'NO');
  await page.close();
}
// From the key event to the first change of a row after it (the turn's
// tones and delays come first where the game has them), and to the frame
// that presents it: the callbacks of the first frame after the drawing.
// The frame sits anywhere within a frame period of the drawing, whatever
// the page does; what the page answers for is that every key's change is
// drawn at once and shown in the first frame after it.
row(`Key to its change drawn, median (${keyDrawn.length} keys, both games)`, ms(percentile(keyDrawn, 50)));
row('Key to its change drawn, p99', ms(percentile(keyDrawn, 99)));
row('Key to the first frame showing its change, median', ms(percentile(keyShown, 50)));
row('Key to the first frame showing its change, p99', ms(percentile(keyShown, 99)));
const inFrame = keyShown.map((shown, i) => shown - keyDrawn[i]);
row('  the change to that frame, p99', ms(percentile(inFrame, 99)), '<= 1 frame', percentile(inFrame, 99) <= 17 ? 'yes' : 'NO');
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });

const widths = [56, 18, 11, 6];
const line = (cells) => `| ${cells.map((c, i) => String(c).padEnd(widths[i] - 2)).join(' | ')} |`;
console.log(line(['Figure', 'Measured', 'Goal', 'Met?']));
console.log(`|${widths.map((w) => '-'.repeat(w)).join('|')}|`);
rows.forEach((r) => console.log(line(r)));
