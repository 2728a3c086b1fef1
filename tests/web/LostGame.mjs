// A game lost in the page for Analyse Game to look back at, and a meter of how long the page's
// own timer waits between ticks (the page's longest pause in its events), for the browser test
// and the benchmark.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { keysForMoves, readLine } from './KeyboardLine.mjs';

const here = dirname(fileURLToPath(import.meta.url));

// Easy deal 16 as the greedy player loses it: its analysis takes seconds of work.
export const lostGame = readLine(readFileSync(join(here, 'deal-16-losing-line.txt'), 'utf8'));
export const lostGameKeys = keysForMoves(lostGame.moves);

export const settled = (browser) => browser.waitFor('Module.mero.idle && Module.mero.inputs.length === 0', 120000);

// The keys of the script driver's names, as the page receives them.
export const PageKeys = {
  Up: ['ArrowUp', 38], Down: ['ArrowDown', 40], Left: ['ArrowLeft', 37],
  Right: ['ArrowRight', 39], space: [' ', 32, { text: ' ' }], Enter: ['Enter', 13, { text: '\r' }],
  Escape: ['Escape', 27],
};

export async function pressKeys(browser, names) {
  for (const name of names) {
    await browser.key(...PageKeys[name]);
    await settled(browser);
  }
}

// Opens the page on the deal and plays the game to its loss; the message that says so is
// answered.
export async function playLostGame(browser, address) {
  await browser.goto(`${address}?scale=1&deal=${lostGame.deal}`);
  await browser.waitFor('Module.mero.firstTablePaintMs !== null');
  await settled(browser);
  await pressKeys(browser, [...lostGameKeys, 'Enter']);
}

// Analyse Game from the Hints menu.
export async function chooseAnalyseGame(browser) {
  await browser.key('i', 73, { modifiers: 1 });
  await settled(browser);
  await browser.key('g', 71, { text: 'g' });
}

// Analyse Game from the menu, waiting for its answer: the window shows the hourglass while it
// thinks and takes its own cursor back with the answer.
export async function analyseAndWait(browser) {
  const cursor = "document.getElementById('screen').style.cursor";
  const normal = await browser.evaluate(cursor);
  await chooseAnalyseGame(browser);
  const busy = await browser.waitFor(`${cursor} !== ${JSON.stringify(normal)} && ${cursor}`, 60000);
  await browser.waitFor(`${cursor} !== ${JSON.stringify(busy)}`, 300000);
}

export async function startGapMeter(browser) {
  await browser.evaluate(`(() => {
    const meter = { longest: 0, ticks: 0, last: performance.now() };
    const tick = () => {
      const now = performance.now();
      meter.longest = Math.max(meter.longest, now - meter.last);
      meter.last = now;
      meter.ticks++;
      meter.timer = setTimeout(tick, 5);
    };
    meter.timer = setTimeout(tick, 5);
    window.meroGapMeter = meter;
  })()`);
}

// The longest pause between the timer's ticks, in ms, and how many ticks there were.
export async function stopGapMeter(browser) {
  return browser.evaluate(`(() => {
    const meter = window.meroGapMeter;
    clearTimeout(meter.timer);
    return { longest: meter.longest, ticks: meter.ticks };
  })()`);
}

// Whether the page has fetched Analyse Game's worker program.
export const analysisLoaded = (browser) => browser.evaluate(
  "performance.getEntriesByType('resource').some((e) => e.name.includes('merovantile-analysis'))");
