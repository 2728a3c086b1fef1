// The page in headless Chromium: the time from the start of the page's load to the first
// painted table, for several loads each in a fresh browser (nothing cached, no records), and
// the page's sizes.
//
// Usage: node bench/web_first_paint.mjs PAGE_DIR [RUNS]
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { Browser } from '../tests/web/Browser.mjs';
import { serve } from '../tests/web/Serve.mjs';

const [pageDir, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const wasm = readFileSync(join(pageDir, 'merovantile.wasm'));
const script = statSync(join(pageDir, 'merovantile.js')).size;
console.log(`WebAssembly: ${wasm.length} bytes, ${gzipSync(wasm, { level: 9 }).length} gzip-compressed`);
console.log(`JavaScript:  ${script} bytes`);

const server = await serve(pageDir);
const times = [];
try {
  for (let run = 0; run < runs; run++) {
    const browser = await Browser.launch({ width: 1024, height: 768 });
    try {
      await browser.goto(`http://127.0.0.1:${server.address().port}/`);
      times.push(await browser.waitFor('Module.mero.firstTablePaintMs'));
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
times.sort((a, b) => a - b);
console.log(`page load to first painted table (ms, ${runs} fresh loads): ` +
  `median ${times[Math.floor(times.length / 2)].toFixed(1)}, ` +
  `min ${times[0].toFixed(1)}, max ${times[times.length - 1].toFixed(1)}`);
