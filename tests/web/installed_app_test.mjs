// The page as an installed app on a phone: Chromium finds nothing that keeps it from being
// installed, its icons are the desktop's icon, it plays with the network gone, and a new
// version served is taken whole at the next load but one, never mixed with the old.
//
// Usage: node installed_app_test.mjs PAGE_DIR NATIVE_SCRIPT_DRIVER NATIVE_ICON_TOOL
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Browser } from './Browser.mjs';
import { canvasRgb, nativePicture } from './Pictures.mjs';
import { readPng } from './Png.mjs';
import { serve } from './Serve.mjs';

const [pageDir, nativeDriver, nativeIconTool] = process.argv.slice(2);
const Phone = { width: 412, height: 915, ratio: 2.625, mobile: true, touch: true };
const StatusLineHeight = 20;

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// The icons: the same pixels as the desktop's icon theme gets.
const work = mkdtempSync(join(tmpdir(), 'mero-installed-app-'));
for (const size of [192, 512]) {
  execFileSync(nativeIconTool, [String(size), join(work, 'native.png')]);
  const page = readPng(readFileSync(join(pageDir, `icon-${size}.png`)));
  const desktop = readPng(readFileSync(join(work, 'native.png')));
  check(page.width === size && page.height === size && page.rgb.equals(desktop.rgb),
    `the ${size} px icon is the desktop's icon at ${size} px`);
}

// The page served from a folder of its own, which the test changes into a new version.
const served = join(work, 'page');
cpSync(pageDir, served, { recursive: true });
let server = await serve(served);
const port = server.address().port;
const address = `http://127.0.0.1:${port}/`;

const settled = (browser) => browser.waitFor('Module.mero.idle && Module.mero.inputs.length === 0');
async function open(browser, load) {
  await load();
  await browser.waitFor('Module.mero.firstTablePaintMs !== null');
  await settled(browser);
}
// Every file of the page is kept once its worker is ready.
const kept = (browser) => browser.evaluate(`(async () => {
  const registration = await navigator.serviceWorker.ready;
  const names = await caches.keys();
  const cache = await caches.open(names[names.length - 1]);
  return { names, files: (await cache.keys()).map((r) => r.url.replace(location.origin + '/', '')) };
})()`);
// The versions the page was loaded with: index.html's, and that of the script that runs.
const loadedVersions = (browser) => browser.evaluate(`({
  page: new URL(document.querySelector('script[src^="merovantile.js"]').src).searchParams.get('v'),
  script: window.meroServedAs || 'first',
})`);

// Serves version `to` in place of `from`: its script tells itself apart, and the worker lists
// every file with its digest, as the page's build does. With scriptLeftOld the script on the
// server stays that of `from`.
const originalScript = readFileSync(join(served, 'merovantile.js'), 'utf8');
function publish(from, to, { scriptLeftOld = false } = {}) {
  for (const file of ['index.html', 'sw.js']) {
    writeFileSync(join(served, file), readFileSync(join(served, file), 'utf8').replaceAll(from, to));
  }
  const script = `${originalScript}\nwindow.meroServedAs = '${to}';\n`;
  const digests = Object.fromEntries(['index.html', 'merovantile.wasm', 'merovantile-analysis.js',
    'merovantile-analysis.wasm', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png']
    .map((f) => [f, sha256(readFileSync(join(served, f)))]));
  digests['merovantile.js'] = sha256(Buffer.from(script));
  if (!scriptLeftOld) writeFileSync(join(served, 'merovantile.js'), script);
  const worker = readFileSync(join(served, 'sw.js'), 'utf8').replace(/"url": "([^"?]+)[^"]*",\s*"sha256": "[0-9a-f]+"/g,
    (entry, file) => entry.replace(/"sha256": "[0-9a-f]+"/, `"sha256": "${digests[file]}"`));
  writeFileSync(join(served, 'sw.js'), worker);
}
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

let browser = await Browser.launch(Phone);
try {
  await open(browser, () => browser.goto(address));
  const { installabilityErrors } = await browser.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
    `Chromium finds nothing against installing the page: ${JSON.stringify(installabilityErrors)}`);
  const first = await kept(browser);
  const version = (await loadedVersions(browser)).page;
  check(first.names.length === 1 && ['', 'index.html', 'manifest.webmanifest', 'icon-192.png',
    'icon-512.png', `merovantile.js?v=${version}`, `merovantile.wasm?v=${version}`,
    // Analyse Game's worker, which the page loads only when asked, is kept for offline too.
    `merovantile-analysis.js?v=${version}`, `merovantile-analysis.wasm?v=${version}`]
    .filter((f) => f).every((f) => first.files.includes(f)),
  `the first load keeps every file of version ${version}: ${first.files.join(', ')}`);

  // No network: the server gone and the browser offline. The table shows and takes a move.
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await browser.send('Network.enable');
  await browser.send('Network.emulateNetworkConditions',
    { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await open(browser, () => browser.reload());
  const screen = await browser.evaluate('({ ...Module.mero.screen })');
  const blank = nativePicture(nativeDriver, screen, [], ['snapshot PICTURE']);
  const top = screen.height - blank.height;
  const stock = { x: 46 * screen.scale / Phone.ratio, y: (top + 313) * screen.scale / Phone.ratio };
  const before = await canvasRgb(browser, 0, top + StatusLineHeight, blank.width, 300);
  await browser.tap(stock.x, stock.y);
  await settled(browser);
  const after = await canvasRgb(browser, 0, top + StatusLineHeight, blank.width, 300);
  check(!before.equals(after), 'offline, the reloaded page shows the table and turns a card by a tap');
  await browser.send('Network.emulateNetworkConditions',
    { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

  // A server caught half-way through an update: the new worker is served, the old script
  // still. The worker refuses that version and the page plays the old one.
  const half = 'c'.repeat(16);
  publish(version, half, { scriptLeftOld: true });
  server = await serve(served, port);
  await open(browser, () => browser.reload());
  await browser.evaluate(`navigator.serviceWorker.getRegistration().then((r) => r.update())`);
  await browser.waitFor(`navigator.serviceWorker.getRegistration().then((r) => !r.installing)`);
  const refused = await loadedVersions(browser);
  check(refused.page === version && !(await browser.evaluate(`caches.has('merovantile-${half}')`)),
    `a version whose files are not all the built ones is not kept (${JSON.stringify(refused)})`);

  // The new version whole on the server: taken in the background, played from the next load.
  const next = 'b'.repeat(16);
  publish(half, next);
  await open(browser, () => browser.reload());
  const during = await loadedVersions(browser);
  check(during.page === version && during.script === 'first',
    `the load that finds the new version still plays the old one whole (${JSON.stringify(during)})`);
  await browser.waitFor(`caches.has('merovantile-${next}')`);
  await browser.waitFor(`navigator.serviceWorker.getRegistration().then((r) =>
    !r.installing && !r.waiting && r.active?.state === 'activated')`);
  await open(browser, () => browser.reload());
  const updated = await loadedVersions(browser);
  check(updated.page === next && updated.script === next,
    `the next load plays the new version whole (${JSON.stringify(updated)})`);
} catch (error) {
  console.log(`FAIL ${error.message}`);
  console.log(browser.logs.join('\n'));
  failures++;
} finally {
  await browser.close();
  server.close();
  rmSync(work, { recursive: true, force: true });
}
process.exit(failures === 0 ? 0 : 1);
