// Analyse Game in the page: the lost game's answer is the one the native program gives, it is
// worked out in a worker the page loads only then, and the page goes on with its input and
// its timers while the worker thinks.
//
// Usage: node analysis_test.mjs PAGE_DIR NATIVE_SCRIPT_DRIVER
import { Browser } from './Browser.mjs';
import { check, exitWithTheOutcome, reportError } from './Checks.mjs';
import {
  analyseAndWait, analysisLoaded, chooseAnalyseGame, lostGame, lostGameKeys, playLostGame, pressKeys, settled,
  startGapMeter, stopGapMeter,
} from './LostGame.mjs';
import { canvasRgb, canvasShows, nativePicture } from './Pictures.mjs';
import { serve } from './Serve.mjs';

const [pageDir, nativeDriver] = process.argv.slice(2);
const Screen = { width: 800, height: 600 };

// The native program's answer for the same game: its text and its dialog.
const native = nativePicture(nativeDriver, Screen, ['--deal', String(lostGame.deal)],
  [...lostGameKeys.map((k) => `key ${k}`), 'answer OK', 'command 139', 'wait 100',
    'snapshot dialog PICTURE', 'answer OK']);
const nativeText = native.log.find((l) => l.startsWith('control 100 '));
check(/could have been won/.test(nativeText), `the native program's answer: ${nativeText}`);

const server = await serve(pageDir);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await Browser.launch(Screen);
const busy = () => browser.evaluate('Module.mero.workerJobs.busy()');
const screen = () => canvasRgb(browser, 0, 0, Screen.width, Screen.height);
try {
  await playLostGame(browser, address);
  check(!await analysisLoaded(browser), 'the page has not loaded the analysis before it is asked for');

  const before = await screen();
  await chooseAnalyseGame(browser);
  await browser.waitFor('Module.mero.workerJobs.busy()', 5000);
  await settled(browser);
  check(await busy(), 'Analyse Game hands the game to a worker and the page waits for input again');

  // A menu opened and closed by the keyboard while the worker thinks.
  await browser.key('h', 72, { modifiers: 1 });
  await settled(browser);
  const withMenu = await screen();
  await pressKeys(browser, ['Escape', 'Escape']);
  const handled = !withMenu.equals(before) && (await screen()).equals(before);
  check(handled && await busy(), 'the Help menu opens and closes while the analysis goes on');

  // The page's own timer while the worker thinks on, nothing of the test's in between.
  await startGapMeter(browser);
  await browser.waitFor('!Module.mero.workerJobs.busy()', 120000);
  const gaps = await stopGapMeter(browser);
  await new Promise((r) => setTimeout(r, 200)); // the window looks for the answer every 50 ms
  await settled(browser);
  check(await analysisLoaded(browser), 'the analysis was loaded for it');
  check(await canvasShows(browser, Screen, native), `the page's answer shows as the native one`);
  check(gaps.ticks > 10, `the page's timer ticked ${gaps.ticks} times while the worker thought, ` +
    `the longest pause ${gaps.longest.toFixed(0)} ms`);
  check(!browser.logs.some((l) => l.includes('worker failed')), 'no worker failed');
  await pressKeys(browser, ['Enter']);

  // Where the worker's program cannot be had, the page works the analysis out itself, to the
  // same answer.
  await browser.evaluate(`(() => {
    const jobs = Module.mero.workerJobs;
    jobs.workers.clear();
    jobs.makeWorker = (script) => new Worker('missing-' + script);
  })()`);
  await analyseAndWait(browser);
  await settled(browser);
  check(browser.logs.some((l) => l.includes('worker failed')) &&
    await canvasShows(browser, Screen, native),
    'without its worker the page gives the same answer');
  await pressKeys(browser, ['Enter']);
} catch (error) {
  await reportError(error, browser);
} finally {
  await browser.close();
  server.close();
}
exitWithTheOutcome();
