// The page in headless Chromium: it shows the table as the native program draws it, takes
// moves by mouse and keys, answers dialogs, wins a numbered deal by keyboard alone, ends by
// Exit, and keeps its records and options in the browser across a reload.
//
// Usage: node browser_test.mjs PAGE_DIR NATIVE_SCRIPT_DRIVER
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { Browser } from './Browser.mjs';
import { check, exitWithTheOutcome, reportError } from './Checks.mjs';
import { keysForMoves, pilesPressed, readLine } from './KeyboardLine.mjs';
import { canvasRgb, canvasShows as canvasShowsOn, nativePicture as nativeProgramPicture } from './Pictures.mjs';
import { serve } from './Serve.mjs';

const [pageDir, nativeDriver] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const scenarios = join(here, '..', 'scenarios');
const Screen = { width: 800, height: 600 };

// The stacked stock of the scenarios, for a table laid by hand.
const stock = readFileSync(join(scenarios, 'win-stock.inc'), 'utf8').split('\n')
  .find((l) => l.startsWith('stock ')).split(' ').slice(1);
// A numbered Easy deal and the keys that win it.
const winning = readLine(readFileSync(join(here, 'deal-12-winning-line.txt'), 'utf8'));
const winningKeys = keysForMoves(winning.moves);

// Where a press reaches a pile on an Easy table laid out with the usual 16-pixel font.
// The clock and the notice above the piles, in the same font.
const StatusLineHeight = 20;

function clickAt(pile) {
  const [kind, number] = pile.split(' ');
  if (kind === 'stock') return [46, 313];
  if (kind === 'upturned') return [46, 205];
  if (kind === 'waste') return [123 + (number - 1) * 67, 161];
  return [190 + (number - 1) * 67, 68];
}

const nativePicture = (args, lines, dir) => nativeProgramPicture(nativeDriver, Screen, args, lines, dir);
const nativeSnapshot = (lines, args = []) => nativePicture(args, [...lines, 'snapshot PICTURE']);

const canvasShows = (browser, picture) => canvasShowsOn(browser, Screen, picture);

const settled = (browser) => browser.waitFor('Module.mero.idle && Module.mero.inputs.length === 0');

async function press(browser, key, keyCode, options) {
  await browser.key(key, keyCode, options);
  await settled(browser);
}

async function menu(browser, title, item) {
  await press(browser, title, title.toUpperCase().charCodeAt(0), { modifiers: 1 });
  await press(browser, item, item.toUpperCase().charCodeAt(0), { text: item });
}

// The keys of the script driver's names, as the page receives them.
const PageKeys = {
  Up: ['ArrowUp', 38], Down: ['ArrowDown', 40], Left: ['ArrowLeft', 37],
  Right: ['ArrowRight', 39], space: [' ', 32, { text: ' ' }], Enter: ['Enter', 13, { text: '\r' }],
};

async function pressKeys(browser, names) {
  for (const name of names) await press(browser, ...PageKeys[name]);
}

async function typeAndSettle(browser, text) {
  await browser.type(text);
  await settled(browser);
}

const wasm = statSync(join(pageDir, 'merovantile.wasm')).size;
const wasmCompressed = gzipSync(readFileSync(join(pageDir, 'merovantile.wasm')), { level: 9 }).length;
check(wasm <= 1.4e6, `WebAssembly ${wasm} bytes, at most 1.4 MB`);
check(wasmCompressed <= 400e3, `WebAssembly ${wasmCompressed} bytes compressed, at most 400 KB`);

const server = await serve(pageDir);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await Browser.launch(Screen);
try {
  const dealArgs = ['--deal', String(winning.deal)];
  await browser.goto(`${address}?scale=1&deal=${winning.deal}`);
  await browser.waitFor('Module.mero.firstTablePaintMs !== null');
  await settled(browser);
  check(await browser.evaluate('document.title') === 'Merovantile Solitaire', 'the page has the game\'s title');

  // The deal named in the address, as the native program draws it.
  const expected = nativeSnapshot([], dealArgs);
  const top = Screen.height - expected.height; // a maximised table's client area ends at the page's foot
  const shown = await canvasRgb(browser, 0, top, expected.width, expected.height);
  check(expected.width === Screen.width && shown.equals(expected.rgb),
    `table pixels equal the native snapshot of deal ${winning.deal} (${expected.width} x ${expected.height})`);

  // Drag Cards off from the keyboard, then the line's first moves by mouse.
  await menu(browser, 'o', 'd');
  const clicks = winning.moves.slice(0, 4).flatMap(pilesPressed).map(clickAt);
  for (const [x, y] of clicks) {
    await browser.click(x, top + y);
    await settled(browser);
  }
  // The clock runs from the first press, in the page's real time: the table is compared
  // below the status line that shows it.
  const afterClicks = nativeSnapshot(['command 126', ...clicks.map(([x, y]) => `click ${x} ${y}`)], dealArgs);
  const belowStatus = StatusLineHeight * afterClicks.width * 3;
  const shownAfterClicks = await canvasRgb(browser, 0, top, afterClicks.width, afterClicks.height);
  check(shownAfterClicks.subarray(belowStatus).equals(afterClicks.rgb.subarray(belowStatus)),
    'moves by mouse: table pixels below the status line equal the native snapshot');

  // Select Deal from the keyboard: the dialog names the deal on the table; the same number
  // typed lays it again from the start.
  await menu(browser, 'g', 's');
  const selectDeal = nativePicture(dealArgs, ['command 103', 'snapshot dialog PICTURE', 'answer Cancel']);
  check(await canvasShows(browser, selectDeal), 'the Select Deal dialog shows as the native one');
  await typeAndSettle(browser, String(winning.deal));
  await pressKeys(browser, ['Enter']);
  check((await canvasRgb(browser, 0, top, expected.width, expected.height)).equals(expected.rgb),
    `Select Deal lays deal ${winning.deal} again`);

  // The whole game by keyboard, to the record prompt.
  await pressKeys(browser, winningKeys);
  const keyLines = winningKeys.map((k) => `key ${k}`);
  const prompt = nativePicture(dealArgs, [...keyLines, 'snapshot dialog PICTURE', 'answer Cancel', 'answer OK']);
  const dialogs = prompt.log.filter((l) => /^(dialog|messagebox) /.test(l));
  check(dialogs[0] === 'dialog 32514 "Enter your name"',
    `the native program wins deal ${winning.deal} by the same ${winningKeys.length} keys (${dialogs[0]})`);
  check(await canvasShows(browser, prompt), 'the page won it too: its record prompt shows as the native one');

  // A name typed and OK by Enter; then the records dialog, closed by Enter.
  await typeAndSettle(browser, 'Pat');
  await pressKeys(browser, ['Enter', 'Enter']);

  // Exit from the Game menu: the end page offers to start again.
  await press(browser, 'g', 71, { modifiers: 1 });
  await browser.key('x', 88, { text: 'x' }); // the program ends: it waits for nothing more
  await browser.waitFor('!document.getElementById("ended").hidden');
  check(true, 'Exit shows the end page');

  // The records survive a reload, in the browser's storage: the Records dialog shows the
  // name, as the native program shows the same file.
  await browser.goto(address);
  await browser.waitFor('Module.mero.firstTablePaintMs !== null');
  await settled(browser);
  const records = Buffer.from(await browser.evaluate(
    'Array.from(FS.readFile("/mero/MEROPAT.DAT"))'));
  check(records.includes('Pat '), 'the record holder\'s name is kept across a reload');
  await menu(browser, 'g', 'r');
  const folder = mkdtempSync(join(tmpdir(), 'mero-browser-records-'));
  try {
    writeFileSync(join(folder, 'MEROPAT.DAT'), records);
    const recordsDialog = nativePicture([], ['command 102', 'snapshot dialog PICTURE', 'answer OK'], folder);
    const easyFastest = recordsDialog.log.find((l) => l.startsWith('control 119 '));
    check(/^control 119 "\d+ seconds: Pat /.test(easyFastest), `the record reads ${easyFastest}`);
    check(await canvasShows(browser, recordsDialog), 'the page\'s Records dialog shows it as the native one');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  await pressKeys(browser, ['Enter']);

  // Hard chosen, the page left without Exit and opened again: Hard deals the same stock on
  // four waste piles, as the native program does.
  await menu(browser, 'o', 'h');
  await browser.evaluate('Module.mero.saved()');
  await browser.goto('about:blank');
  await browser.goto(`${address}?scale=1&stock=${stock.join(',')}`);
  await browser.waitFor('Module.mero.firstTablePaintMs !== null');
  await settled(browser);
  const hard = nativeSnapshot([`stock ${stock.join(' ')}`, 'command 124']);
  const shownHard = await canvasRgb(browser, 0, top, hard.width, hard.height);
  check(shownHard.equals(hard.rgb), 'Hard is kept when the page is left without Exit');
} catch (error) {
  await reportError(error, browser,
    () => browser.evaluate('({idle: Module.mero.idle, inputs: Module.mero.inputs.length})'));
} finally {
  await browser.close();
  server.close();
}
exitWithTheOutcome();
