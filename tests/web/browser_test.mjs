// The page in headless Chromium: it shows the table as the native program draws it, takes
// moves by mouse and keys, answers dialogs, ends by Exit, and keeps its records in the
// browser across a reload.
//
// Usage: node browser_test.mjs PAGE_DIR NATIVE_SCRIPT_DRIVER
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { Browser } from './Browser.mjs';
import { readPng } from './Png.mjs';
import { serve } from './Serve.mjs';

const [pageDir, nativeDriver] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const scenarios = join(here, '..', 'scenarios');
const Screen = { width: 800, height: 600 };

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// The stacked stock and the clicks that win it, shared with the scenarios.
const stock = readFileSync(join(scenarios, 'win-stock.inc'), 'utf8').split('\n')
  .find((l) => l.startsWith('stock ')).split(' ').slice(1);
const clicks = readFileSync(join(scenarios, 'win-moves.inc'), 'utf8').split('\n')
  .filter((l) => l.startsWith('click ')).map((l) => l.split(' ').slice(1).map(Number));

function nativeSnapshot(lines) {
  const dir = mkdtempSync(join(tmpdir(), 'mero-browser-test-'));
  try {
    const script = [...lines, `snapshot ${dir}/table.png`].join('\n') + '\n';
    execFileSync(nativeDriver, ['--screen', `${Screen.width}x${Screen.height}`, '-'],
      { input: script, stdio: ['pipe', 'ignore', 'inherit'] });
    return readPng(readFileSync(join(dir, 'table.png')));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

async function canvasRgb(browser, x, y, width, height) {
  const base64 = await browser.evaluate(`(() => {
    const d = document.getElementById('screen').getContext('2d').getImageData(${x}, ${y}, ${width}, ${height}).data;
    let s = '';
    for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return btoa(s);
  })()`);
  return Buffer.from(base64, 'base64');
}

const settled = (browser) => browser.waitFor('Module.mero.idle && Module.mero.inputs.length === 0');

async function press(browser, key, keyCode, options) {
  await browser.key(key, keyCode, options);
  await settled(browser);
}

async function menu(browser, title, item) {
  await press(browser, title, title.toUpperCase().charCodeAt(0), { modifiers: 1 });
  await press(browser, item, item.toUpperCase().charCodeAt(0), { text: item });
}

const wasm = statSync(join(pageDir, 'merovantile.wasm')).size;
const wasmCompressed = gzipSync(readFileSync(join(pageDir, 'merovantile.wasm')), { level: 9 }).length;
check(wasm <= 1.4e6, `WebAssembly ${wasm} bytes, at most 1.4 MB`);
check(wasmCompressed <= 400e3, `WebAssembly ${wasmCompressed} bytes compressed, at most 400 KB`);

const server = await serve(pageDir);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await Browser.launch(Screen);
try {
  await browser.goto(`${address}?scale=1&stock=${stock.join(',')}`);
  await browser.waitFor('Module.mero.firstTablePaintMs !== null');
  await settled(browser);
  check(await browser.evaluate('document.title') === 'Merovantile Solitaire', 'the page has the game\'s title');

  // The table, dealt again by F2 from the same stock, as the native program draws it.
  await press(browser, 'F2', 113);
  const expected = nativeSnapshot([`stock ${stock.join(' ')}`, 'key F2']);
  const top = Screen.height - expected.height; // a maximised table's client area ends at the page's foot
  const shown = await canvasRgb(browser, 0, top, expected.width, expected.height);
  check(expected.width === Screen.width && shown.equals(expected.rgb),
    `table pixels equal the native snapshot (${expected.width} x ${expected.height})`);

  // Drag Cards off from the keyboard, then the winning clicks by mouse.
  await menu(browser, 'o', 'd');
  for (const [x, y] of clicks) {
    await browser.click(x, top + y);
    await settled(browser);
  }
  // The record prompt: a name typed and OK by Enter; then the records dialog, closed by Enter.
  await browser.type('Pat');
  await press(browser, 'Enter', 13, { text: '\r' });
  await press(browser, 'Enter', 13, { text: '\r' });

  // Exit from the Game menu: the end page offers to start again.
  await press(browser, 'g', 71, { modifiers: 1 });
  await browser.key('x', 88, { text: 'x' }); // the program ends: it waits for nothing more
  await browser.waitFor('!document.getElementById("ended").hidden');
  check(true, 'Exit shows the end page');

  // The records survive a reload, in the browser's storage.
  await browser.goto(address);
  await browser.waitFor('Module.mero.firstTablePaintMs !== null');
  const records = await browser.evaluate(
    'Array.from(FS.readFile("/mero/MEROPAT.DAT")).map((b) => String.fromCharCode(b)).join("")');
  check(records.includes('Pat'), 'the record holder\'s name is kept across a reload');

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
  console.log(`FAIL ${error.message}`);
  if (process.env.MERO_FAILURE_SHOT) {
    const shot = await browser.send('Page.captureScreenshot', { format: 'png' });
    (await import('node:fs')).writeFileSync(process.env.MERO_FAILURE_SHOT, Buffer.from(shot.data, 'base64'));
    console.log(JSON.stringify(await browser.evaluate('({idle: Module.mero.idle, inputs: Module.mero.inputs.length})')));
  }
  console.log(browser.logs.join('\n'));
  failures++;
} finally {
  await browser.close();
  server.close();
}
process.exit(failures === 0 ? 0 : 1);
