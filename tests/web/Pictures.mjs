// Pictures to compare: the native program's after a script, and the page's canvas.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { readPng } from './Png.mjs';

// The native program's picture after a script on a screen of `screen` units, with the event
// log it printed: `snapshot PICTURE` or `snapshot dialog PICTURE` in the lines names where.
// `dir` is the program's folder, if it needs one.
export function nativePicture(driver, screen, args, lines, dir) {
  const work = mkdtempSync(join(tmpdir(), 'mero-browser-test-'));
  try {
    const picture = join(work, 'picture.png');
    const script = lines.map((l) => l.replace('PICTURE', picture)).join('\n') + '\n';
    const log = execFileSync(driver, ['--screen', `${screen.width}x${screen.height}`,
      ...(dir ? ['--dir', dir] : []), ...args, '-'],
    { input: script, stdio: ['pipe', 'pipe', 'inherit'], encoding: 'utf8', maxBuffer: 1 << 28 });
    return { ...readPng(readFileSync(picture)), log: log.split('\n') };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// The canvas's pixels (screen units) as RGB bytes.
export async function canvasRgb(browser, x, y, width, height) {
  const base64 = await browser.evaluate(`(() => {
    const d = document.getElementById('screen').getContext('2d').getImageData(${x}, ${y}, ${width}, ${height}).data;
    let s = '';
    for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return btoa(s);
  })()`);
  return Buffer.from(base64, 'base64');
}

// Whether the picture stands somewhere on the page's canvas of `screen` units, pixel for
// pixel (a dialog: the page places it where its own window manager does).
export async function canvasShows(browser, screen, picture) {
  const canvas = await canvasRgb(browser, 0, 0, screen.width, screen.height);
  const stride = screen.width * 3;
  const rowOf = (y) => picture.rgb.subarray(y * picture.width * 3, (y + 1) * picture.width * 3);
  for (let y = 0; y + picture.height <= screen.height; y++) {
    for (let x = 0; x + picture.width <= screen.width; x++) {
      let row = 0;
      while (row < picture.height && canvas.subarray((y + row) * stride + x * 3,
        (y + row) * stride + (x + picture.width) * 3).equals(rowOf(row))) {
        row++;
      }
      if (row === picture.height) return true;
    }
  }
  return false;
}

// The picture grown nearest-neighbour by a whole factor.
export function scaled(picture, factor) {
  const width = picture.width * factor;
  const rgb = Buffer.alloc(width * picture.height * factor * 3);
  for (let y = 0; y < picture.height * factor; y++) {
    for (let x = 0; x < width; x++) {
      const from = (Math.floor(y / factor) * picture.width + Math.floor(x / factor)) * 3;
      picture.rgb.copy(rgb, (y * width + x) * 3, from, from + 3);
    }
  }
  return { width, height: picture.height * factor, rgb };
}
