// The page in headless Chromium: what it weighs and how soon it shows the table.
//
// Every file of the page is compressed as a server would send it (gzip -9) and summed, against
// the page's budget of 450 KB; Analyse Game's worker, which the page loads only when a game is
// analysed, is summed apart. Then the page is loaded several times, each in a fresh browser
// (nothing cached, no records, no service worker yet) with the CPU slowed down four times as a
// phone's would be, and the time from the start of the load to the first painted table is
// printed: the median and the range of the runs.
//
// Usage: node bench/web_first_paint.mjs PAGE_DIR [RUNS]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Browser } from '../tests/web/Browser.mjs';
import { serve } from '../tests/web/Serve.mjs';

const BudgetBytes = 450 * 1024;
const BudgetMs = 1500;
const CpuSlowdown = 4;

const [pageDir, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const loadedLater = (name) => name.startsWith('merovantile-analysis.');
let total = 0;
let later = 0;
for (const name of readdirSync(pageDir).sort()) {
  const bytes = readFileSync(join(pageDir, name));
  const compressed = gzipSync(bytes, { level: 9 }).length;
  if (loadedLater(name)) later += compressed;
  else total += compressed;
  console.log(`${name.padEnd(26)} ${String(bytes.length).padStart(8)} bytes, ${String(compressed).padStart(7)} compressed`);
}
console.log(`the page's files, compressed: ${total} bytes (${(total / 1024).toFixed(1)} KB of ` +
  `${BudgetBytes / 1024} KB: ${total <= BudgetBytes ? 'within' : 'OVER'} the budget)`);
console.log(`Analyse Game's worker, loaded when a game is analysed: ${later} bytes compressed`);

const server = await serve(pageDir);
const times = [];
try {
  for (let run = 0; run < runs; run++) {
    const browser = await Browser.launch({ width: 412, height: 915, ratio: 2.625, mobile: true, touch: true });
    try {
      await browser.send('Emulation.setCPUThrottlingRate', { rate: CpuSlowdown });
      await browser.goto(`http://127.0.0.1:${server.address().port}/`);
      times.push(await browser.waitFor('Module.mero.firstTablePaintMs', 60000));
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`page load to first painted table, CPU ${CpuSlowdown}x slower, phone 412 x 915 ` +
  `(ms, ${runs} fresh loads): median ${median.toFixed(0)}, range ${times[0].toFixed(0)}-` +
  `${times[times.length - 1].toFixed(0)} (budget ${BudgetMs}: ` +
  `${times[times.length - 1] <= BudgetMs ? 'every run within' : median <= BudgetMs ? 'median within' : 'OVER'})`);
