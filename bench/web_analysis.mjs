// Analyse Game in the page, in headless Chromium: how long the page's longest pause in its
// events is while it analyses a lost game (Easy deal 16 as the greedy player loses it, whose
// analysis takes seconds of work), measured as the longest wait of a timer of the page that
// asks to tick every 5 ms, and how long the answer takes. A page that thinks on its own thread
// pauses for each piece of the analysis; one that hands it to a worker barely pauses at all.
//
// Usage: node bench/web_analysis.mjs PAGE_DIR [RUNS]
import { Browser } from '../tests/web/Browser.mjs';
import {
  analyseAndWait, playLostGame, startGapMeter, stopGapMeter,
} from '../tests/web/LostGame.mjs';
import { serve } from '../tests/web/Serve.mjs';

const [pageDir, runsText] = process.argv.slice(2);
const runs = Number(runsText || 3);
const server = await serve(pageDir);
const address = `http://127.0.0.1:${server.address().port}/`;
const results = [];
try {
  for (let run = 0; run < runs; run++) {
    const browser = await Browser.launch({ width: 800, height: 600 });
    try {
      await playLostGame(browser, address);
      await startGapMeter(browser);
      const started = await browser.evaluate('performance.now()');
      await analyseAndWait(browser);
      const answered = await browser.evaluate('performance.now()');
      const gaps = await stopGapMeter(browser);
      results.push({ longest: gaps.longest, seconds: (answered - started) / 1000 });
      console.log(`run ${run + 1}: answer after ${((answered - started) / 1000).toFixed(1)} s, ` +
        `the page's longest pause ${gaps.longest.toFixed(0)} ms (${gaps.ticks} ticks)`);
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
const longest = results.map((r) => r.longest).sort((a, b) => a - b);
console.log(`Analyse Game of a lost game, ${runs} runs: the page's longest pause in its events ` +
  `median ${longest[Math.floor(runs / 2)].toFixed(0)} ms, at most ${longest[runs - 1].toFixed(0)} ms`);
