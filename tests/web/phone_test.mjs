// The page on a phone held upright (412 x 915 CSS pixels, 2.625 device pixels each, touch)
// and on a laptop's screen: the table fills the width, a finger plays as the mouse, and the
// page lays itself out again when the phone is turned.
//
// Usage: node phone_test.mjs PAGE_DIR NATIVE_SCRIPT_DRIVER
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser } from './Browser.mjs';
import { check, exitWithTheOutcome, reportError } from './Checks.mjs';
import { canvasRgb, canvasShows, nativePicture, scaled } from './Pictures.mjs';
import { readPng } from './Png.mjs';
import { serve } from './Serve.mjs';

const [pageDir, nativeDriver] = process.argv.slice(2);
const here = dirname(fileURLToPath(import.meta.url));
const Phone = { width: 412, height: 915, ratio: 2.625, mobile: true, touch: true };
// An empty pile's colour: the right-most one on the page is the last waste pile's.
const EmptyPile = [0, 255, 0];
// The clock and the notice above the piles.
const StatusLineHeight = 20;

// The stock of a scenario whose first card turned plays on waste pile 1 and whose foundation
// 1 then explains itself.
const stock = readFileSync(join(here, '..', 'scenarios', 'drag_drops_or_flies_back.script'), 'utf8')
  .split('\n').find((l) => l.startsWith('stock ')).split(' ').slice(1);

// The right edge (CSS pixels) of the right-most empty pile in a screenshot.
function emptyPilesEnd(shot, ratio) {
  let right = -1;
  for (let y = 0; y < shot.height; y += 4) {
    for (let x = shot.width - 1; x > right; x--) {
      const at = (y * shot.width + x) * 3;
      if (shot.rgb[at] === EmptyPile[0] && shot.rgb[at + 1] === EmptyPile[1] &&
          shot.rgb[at + 2] === EmptyPile[2]) {
        right = x;
        break;
      }
    }
  }
  return (right + 1) / ratio;
}

const settled = (browser) => browser.waitFor('Module.mero.idle && Module.mero.inputs.length === 0');

async function open(browser, address) {
  await browser.goto(address);
  await browser.waitFor('Module.mero.firstTablePaintMs !== null');
  await settled(browser);
  return browser.evaluate('({ ...Module.mero.screen })');
}

const server = await serve(pageDir);
const address = `http://127.0.0.1:${server.address().port}/`;
let browser = await Browser.launch(Phone);
try {
  const screen = await open(browser, `${address}?stock=${stock.join(',')}`);
  const shot = readPng(await browser.screenshot());
  const lastWasteEnd = emptyPilesEnd(shot, Phone.ratio);
  check(lastWasteEnd > 0.8 * Phone.width,
    `the last waste pile ends at ${lastWasteEnd.toFixed(1)} of ${Phone.width} CSS px, beyond 80 % (scale ${screen.scale})`);

  // Screen units to the CSS pixels a finger touches, below the table's menu bar.
  const native = (lines) => nativePicture(nativeDriver, screen, [],
    [`stock ${stock.join(' ')}`, ...lines]);
  const blank = native(['snapshot PICTURE']);
  const top = screen.height - blank.height; // a maximised table's client area ends at the foot
  const lastWasteRight = emptyPilesEnd(blank, 1); // in table pixels
  const css = (x, y) => ({ x: x * screen.scale / Phone.ratio, y: (top + y) * screen.scale / Phone.ratio });

  // A tap turns a card; a finger drags it onto waste pile 1.
  const stockAt = css(46, 313);
  await browser.tap(stockAt.x, stockAt.y);
  await settled(browser);
  const path = [[46, 205], [60, 200], [90, 180], [123, 161]].map(([x, y]) => css(x, y));
  await browser.touchDrag(path);
  await settled(browser);
  const moved = native(['click 46 313', 'press 46 205', 'move 123 161', 'release 123 161',
    'snapshot PICTURE']);
  const device = screen.scale; // device pixels per table pixel: a whole number upright
  const expected = scaled(moved, device);
  const shown = readPng(await browser.screenshot({ x: 0, y: top * device / Phone.ratio,
    width: expected.width / Phone.ratio, height: expected.height / Phone.ratio }));
  const belowStatus = StatusLineHeight * device * expected.width * 3;
  check(Number.isInteger(device) && shown.width === expected.width &&
    shown.rgb.subarray(belowStatus).equals(expected.rgb.subarray(belowStatus)),
  `tap and touch drag: the screen below the status line equals the native picture scaled by ${device}`);

  // A long press on foundation 1 is the right button: its sequence dialog.
  const foundation = css(190, 68);
  await browser.longPress(foundation.x, foundation.y);
  await settled(browser);
  const sequence = native(['click 46 313', 'press 46 205', 'move 123 161', 'release 123 161',
    'rpress 190 68', 'snapshot dialog PICTURE', 'answer OK', 'rrelease 190 68']);
  check(sequence.log.some((l) => l.startsWith('dialog HINT')) && await canvasShows(browser, screen, sequence),
    'a long press on a foundation opens its sequence dialog as the native right button does');

  // Turned sideways with the dialog open: laid out again at once, the dialog still there.
  await browser.resize({ width: Phone.height, height: Phone.width, ratio: Phone.ratio, mobile: true });
  await browser.waitFor(`Module.mero.screen.width > Module.mero.screen.height`);
  await settled(browser);
  const turned = await browser.evaluate('({ ...Module.mero.screen })');
  check(await canvasShows(browser, turned, sequence),
    `turned sideways (scale ${turned.scale}): the page is laid out again and the dialog stays`);
  await browser.key('Enter', 13, { text: '\r' });
  await settled(browser);
  const turnedEnd = emptyPilesEnd(readPng(await browser.screenshot()), Phone.ratio);
  check(Math.abs(turnedEnd - lastWasteRight * turned.scale / Phone.ratio) < 1,
    `the table is whole after the dialog is closed (last waste pile ends at ${turnedEnd.toFixed(1)} CSS px)`);

  // Select Deal by touch: the menu opens by a tap, an item is tapped, and while the deal's
  // field has the keyboard the page's own field has the focus, so a phone shows its keyboard;
  // what that keyboard types reaches the game's field.
  const at = (x, y) => ({ x: x * turned.scale / Phone.ratio, y: y * turned.scale / Phone.ratio });
  const gameMenu = at(20, 30);
  await browser.tap(gameMenu.x, gameMenu.y);
  await settled(browser);
  const selectDeal = at(50, 69); // the menu's second item
  await browser.tap(selectDeal.x, selectDeal.y);
  await settled(browser);
  check(await browser.evaluate('document.activeElement.id === "keys"'),
    'the deal number\'s field has the keyboard: the page\'s field has the focus for the device\'s keyboard');
  // As a phone's keyboard types: a word composed a letter at a time, then taken.
  await browser.send('Input.imeSetComposition', { text: '7', selectionStart: 1, selectionEnd: 1 });
  await browser.send('Input.imeSetComposition', { text: '77', selectionStart: 2, selectionEnd: 2 });
  await browser.send('Input.insertText', { text: '77' });
  await browser.key('Enter', 13, { text: '\r' });
  await settled(browser);
  check(await browser.evaluate('document.activeElement.id !== "keys"'),
    'the dialog closed, the page\'s field lets the keyboard go');
  const dealt = nativePicture(nativeDriver, turned, [], [`stock ${stock.join(' ')}`, 'command 103',
    'type 77', 'answer OK', 'snapshot PICTURE']);
  const turnedTop = turned.height - dealt.height;
  const dealtRows = dealt.height - StatusLineHeight;
  check((await canvasRgb(browser, 0, turnedTop + StatusLineHeight, dealt.width, dealtRows))
    .equals(dealt.rgb.subarray(StatusLineHeight * dealt.width * 3)),
  'what the device\'s keyboard typed reached the field: deal 77 is laid as the native one');

  await browser.close();
  // A laptop: the table grows beyond its size at scale 1.
  browser = await Browser.launch({ width: 1280, height: 800 });
  const laptop = await open(browser, address);
  const laptopEnd = emptyPilesEnd(readPng(await browser.screenshot()), 1);
  check(laptopEnd > lastWasteRight,
    `at 1280 x 800 the table is larger than at scale 1 (last waste pile ends at ${laptopEnd}, not ${lastWasteRight}; scale ${laptop.scale})`);
} catch (error) {
  await reportError(error, browser);
} finally {
  await browser.close();
  server.close();
}
exitWithTheOutcome();
