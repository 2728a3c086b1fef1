// Headless Chromium driven through its DevTools protocol over a pipe: no package beyond the
// browser itself. One page, with the calls the browser test and the benchmark need.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const ChromiumPath = process.env.MERO_CHROMIUM || '/usr/bin/chromium';

export class Browser {
  // A desktop browser by default; `ratio`, `mobile` and `touch` make it a phone.
  static async launch({ width = 800, height = 600, ratio = 1, mobile = false, touch = false } = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'mero-chromium-'));
    const child = spawn(ChromiumPath, [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--remote-debugging-pipe', `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
      'about:blank',
    ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    await browser.attach({ width, height, ratio, mobile, touch });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.logs = [];
    this.stderr = '';
    child.stderr.on('data', (d) => { this.stderr += d; });
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (data) => {
      buffer = Buffer.concat([buffer, data]);
      for (let end = buffer.indexOf(0); end >= 0; end = buffer.indexOf(0)) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.receive(message);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
  }

  receive(message) {
    if (message.id !== undefined && this.waiting.has(message.id)) {
      const { resolve, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    if (message.method === 'Runtime.consoleAPICalled') {
      this.logs.push(message.params.args.map((a) => a.value ?? a.description).join(' '));
    } else if (message.method === 'Runtime.exceptionThrown') {
      this.logs.push('exception: ' + JSON.stringify(message.params.exceptionDetails));
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = this.session) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }

  async attach({ width, height, ratio, mobile, touch }) {
    const { targetInfos } = await this.send('Target.getTargets', {}, null);
    const page = targetInfos.find((t) => t.type === 'page');
    const { sessionId } = await this.send('Target.attachToTarget',
      { targetId: page.targetId, flatten: true }, null);
    this.session = sessionId;
    await this.send('Page.enable');
    await this.send('Runtime.enable');
    await this.resize({ width, height, ratio, mobile });
    if (touch) await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  async resize({ width, height, ratio = 1, mobile = false }) {
    await this.send('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: ratio, mobile });
  }

  async goto(url) {
    const loaded = new Promise((resolve) => {
      const listener = (m) => {
        if (m.method === 'Page.loadEventFired') {
          this.listeners = this.listeners.filter((l) => l !== listener);
          resolve();
        }
      };
      this.listeners.push(listener);
    });
    await this.send('Page.navigate', { url });
    await loaded;
  }

  async reload() {
    await this.goto(await this.evaluate('location.href'));
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
      { expression, awaitPromise: true, returnByValue: true });
    if (exceptionDetails) {
      throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    }
    return result.value;
  }

  // Polls the expression until it is truthy; returns its value.
  async waitFor(expression, timeoutMs = 20000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) {
        throw new Error(`timed out waiting for ${expression}\n${this.logs.join('\n')}`);
      }
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  async mouse(type, x, y, button = 'left') {
    await this.send('Input.dispatchMouseEvent', { type, x, y, button, clickCount: 1 });
  }

  async click(x, y, button = 'left') {
    await this.mouse('mousePressed', x, y, button);
    await this.mouse('mouseReleased', x, y, button);
  }

  // A key by its DOM key name and Windows key code ("F2", 113), with modifiers (1 Alt,
  // 2 Control, 8 Shift), and the text it types, if any.
  async key(key, keyCode, { modifiers = 0, text } = {}) {
    const base = { key, windowsVirtualKeyCode: keyCode, modifiers };
    await this.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', ...base, text });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...base });
  }

  // Fingers, in CSS pixels: each point a { x, y }.
  async touch(type, points) {
    await this.send('Input.dispatchTouchEvent',
      { type, touchPoints: points.map((p, id) => ({ ...p, id, radiusX: 1, radiusY: 1 })) });
  }

  async tap(x, y) {
    await this.touch('touchStart', [{ x, y }]);
    await this.touch('touchEnd', []);
  }

  // A finger put down at the first point, moved through the others and lifted at the last.
  async touchDrag(points) {
    await this.touch('touchStart', [points[0]]);
    for (const point of points.slice(1)) await this.touch('touchMove', [point]);
    await this.touch('touchEnd', []);
  }

  async longPress(x, y, ms = 700) {
    await this.touch('touchStart', [{ x, y }]);
    await new Promise((r) => setTimeout(r, ms));
    await this.touch('touchEnd', []);
  }

  // What the page shows, as a PNG of device pixels.
  async screenshot(clip) {
    const { data } = await this.send('Page.captureScreenshot',
      { format: 'png', ...(clip ? { clip: { ...clip, scale: 1 } } : {}) });
    return Buffer.from(data, 'base64');
  }

  async type(text) {
    for (const c of text) {
      await this.key(c, c.toUpperCase().charCodeAt(0), { text: c });
    }
  }

  async close() {
    if (this.closed) return;
    this.closed = true;
    try {
      await Promise.race([this.send('Browser.close', {}, null), new Promise((r) => setTimeout(r, 2000))]);
    } catch (e) {
      // already gone
    }
    if (this.child.exitCode === null) this.child.kill();
    await this.exited;
    // Chromium's helpers may still be writing there as it goes: try a few times.
    for (let tries = 0; tries < 10; tries++) {
      try {
        rmSync(this.profile, { recursive: true, force: true });
        return;
      } catch (e) {
        await new Promise((r) => setTimeout(r, 200));
      }
    }
  }
}
