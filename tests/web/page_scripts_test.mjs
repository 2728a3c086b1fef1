// The page's own scripts outside the browser: the scale it chooses for a screen, and the
// gestures that play a finger as the mouse, what a key sends the game, and the jobs it hands
// its workers.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const pageDir = join(dirname(fileURLToPath(import.meta.url)), '../../src/platform/web/page');
const load = (file, name) =>
  new Function(`${readFileSync(join(pageDir, file), 'utf8')}\nreturn ${name};`)();
const meroScale = load('PageScale.js', 'meroScale');
const MeroTouchGestures = load('TouchGestures.js', 'MeroTouchGestures');
const MeroWorkerJobs = load('WorkerJobs.js', 'MeroWorkerJobs');

test('the scale fills the screen, whole where that wastes at most a fifth', () => {
  const cases = [
    // device pixels, ?scale=, expected
    { name: 'phone 412 x 915 at 2.625', width: 1081, height: 2401, asked: null, scale: 2 },
    { name: 'the same phone turned', width: 2401, height: 1081, asked: null, scale: 2.5625 },
    { name: 'laptop 1280 x 800', width: 1280, height: 800, asked: null, scale: 1.890625 },
    { name: 'full HD', width: 1920, height: 1080, asked: null, scale: 2.5625 },
    { name: 'exactly twice the table', width: 1028, height: 840, asked: null, scale: 2 },
    { name: 'a fifth wasted still whole', width: 1285, height: 2000, asked: null, scale: 2 },
    { name: 'smaller than the table', width: 300, height: 200, asked: null, scale: 1 },
    { name: 'huge screen stops at 8', width: 9000, height: 9000, asked: null, scale: 8 },
    { name: 'forced', width: 1081, height: 2401, asked: '3', scale: 3 },
    { name: 'forced beyond the range is ignored', width: 1081, height: 2401, asked: '9', scale: 2 },
    { name: 'forced fraction is ignored', width: 1081, height: 2401, asked: '1.5', scale: 2 },
    { name: 'forced nonsense is ignored', width: 1081, height: 2401, asked: 'x', scale: 2 },
  ];
  for (const c of cases) {
    const scale = meroScale.choose(c.width, c.height, c.asked);
    assert.equal(scale, c.scale, c.name);
    if (c.asked === null && scale > 1) {
      assert.ok(meroScale.Table.width * scale <= c.width && meroScale.Table.height * scale <= c.height,
        `${c.name}: the table fits`);
    }
  }
});

test('on a phone 412 CSS pixels wide the table fits across and its text stays readable', () => {
  const SystemFontHeight = 16; // table pixels
  for (const ratio of [1.5, 2, 2.5, 2.625, 2.75, 3, 3.5, 4]) {
    const width = Math.floor(412 * ratio);
    const scale = meroScale.choose(width, Math.floor(915 * ratio), null);
    assert.ok(meroScale.Table.width * scale <= width, `ratio ${ratio}: the table fits across`);
    assert.ok(SystemFontHeight * scale / ratio >= 9, `ratio ${ratio}: text ${SystemFontHeight * scale / ratio} CSS px high`);
  }
});

test('the canvas takes the most units whose CSS size the browser lays out exactly', () => {
  const cases = [
    { name: 'whole ratio', most: 640, scale: 2, ratio: 1, units: 640 },
    { name: 'phone upright (2.625 = 21/8)', most: 540, scale: 2, ratio: 2.625, units: 525 },
    { name: 'phone turned', most: 936, scale: 2.5625, ratio: 2.625, units: 924 },
    { name: 'ratio 1.5', most: 1001, scale: 2, ratio: 1.5, units: 999 },
  ];
  for (const c of cases) {
    const units = meroScale.exactUnits(c.most, c.scale, c.ratio);
    assert.equal(units, c.units, c.name);
    const layout = units * c.scale / c.ratio * 64;
    assert.ok(Math.abs(layout - Math.round(layout)) < 1e-6, `${c.name}: exact`);
  }
});

// A finger's events and the timers, as the page gives them; what the game is sent.
function gesture(steps) {
  const sent = [];
  const timers = new Map();
  let nextTimer = 1;
  const gestures = new MeroTouchGestures((kind, at, button) => sent.push(`${kind} ${at.x},${at.y} ${button}`),
    { set: (callback, ms) => { timers.set(nextTimer, { callback, ms }); return nextTimer++; },
      clear: (id) => timers.delete(id) });
  for (const [what, id, x, y] of steps) {
    if (what === 'wait') {
      for (const [timer, { callback, ms }] of [...timers]) {
        if (ms <= id) { timers.delete(timer); callback(); }
      }
    } else if (what === 'cancel') {
      gestures.cancel(id);
    } else {
      gestures[what](id, { x, y });
    }
  }
  return sent;
}

test('a finger plays as the mouse', () => {
  const cases = [
    { name: 'tap is a click where the finger went down, on lifting',
      steps: [['down', 1, 50, 60], ['move', 1, 53, 64], ['up', 1, 53, 64]],
      sent: ['move 50,60 0', 'down 50,60 0', 'up 50,60 0'] },
    { name: 'drag presses where it began and lets go where it ends',
      steps: [['down', 1, 50, 60], ['move', 1, 58, 60], ['move', 1, 80, 90], ['up', 1, 81, 91]],
      sent: ['move 50,60 0', 'down 50,60 0', 'move 80,90 0', 'up 81,91 0'] },
    { name: 'held still for half a second presses the right button until lifted',
      steps: [['down', 1, 50, 60], ['wait', 499], ['move', 1, 52, 61], ['wait', 500], ['move', 1, 53, 61],
        ['up', 1, 53, 62]],
      sent: ['move 50,60 2', 'down 50,60 2', 'move 53,61 2', 'up 53,62 2'] },
    { name: 'a right press the browser takes away is let go where it began',
      steps: [['down', 1, 50, 60], ['wait', 500], ['cancel', 1]],
      sent: ['move 50,60 2', 'down 50,60 2', 'move 50,60 2', 'up 50,60 2'] },
    { name: 'a drag does not turn into a long press',
      steps: [['down', 1, 50, 60], ['move', 1, 70, 60], ['wait', 500], ['up', 1, 70, 60]],
      sent: ['move 50,60 0', 'down 50,60 0', 'move 70,60 0', 'up 70,60 0'] },
    { name: 'two-finger tap is nothing',
      steps: [['down', 1, 50, 60], ['down', 2, 150, 60], ['up', 1, 50, 60], ['up', 2, 150, 60], ['wait', 500]],
      sent: [] },
    { name: 'a second finger leaves a drag under way alone',
      steps: [['down', 1, 50, 60], ['move', 1, 70, 60], ['down', 2, 150, 60], ['move', 2, 190, 60],
        ['up', 2, 190, 60], ['up', 1, 75, 60]],
      sent: ['move 50,60 0', 'down 50,60 0', 'move 70,60 0', 'up 75,60 0'] },
    { name: 'a drag the browser takes away ends where it began',
      steps: [['down', 1, 50, 60], ['move', 1, 90, 60], ['cancel', 1]],
      sent: ['move 50,60 0', 'down 50,60 0', 'move 90,60 0', 'move 50,60 0', 'up 50,60 0'] },
    { name: 'after a touch is over the next one plays again',
      steps: [['down', 1, 50, 60], ['down', 2, 150, 60], ['up', 1, 50, 60], ['up', 2, 150, 60],
        ['down', 3, 10, 10], ['up', 3, 10, 10]],
      sent: ['move 10,10 0', 'down 10,10 0', 'up 10,10 0'] },
  ];
  for (const c of cases) assert.deepEqual(gesture(c.steps), c.sent, c.name);
});

const meroKeyText = load('KeyText.js', 'meroKeyText');

test('a key types its character, AltGr included, and Control or Alt make it a command', () => {
  const key = (key, modifiers = {}) => ({
    key, keyCode: modifiers.keyCode ?? 65, isComposing: modifiers.isComposing ?? false,
    ctrlKey: !!modifiers.ctrl, altKey: !!modifiers.alt, metaKey: !!modifiers.meta,
    getModifierState: (name) => name === 'AltGraph' && !!modifiers.altGraph,
  });
  const cases = [
    { name: 'a letter', event: key('a'), sent: { control: false, alt: false, text: 'a' } },
    { name: 'an accented letter', event: key('é'), sent: { control: false, alt: false, text: 'é' } },
    { name: 'a letter beyond the BMP', event: key('\u{1D49C}'),
      sent: { control: false, alt: false, text: '\u{1D49C}' } },
    { name: 'AltGr reported as Control and Alt', event: key('€', { ctrl: true, alt: true, altGraph: true }),
      sent: { control: false, alt: false, text: '€' } },
    { name: 'AltGr alone', event: key('ł', { altGraph: true }), sent: { control: false, alt: false, text: 'ł' } },
    { name: 'Alt and a letter', event: key('g', { alt: true }), sent: { control: false, alt: true, text: null } },
    { name: 'Control and a letter', event: key('c', { ctrl: true }), sent: { control: true, alt: false, text: null } },
    { name: 'a named key', event: key('Backspace'), sent: { control: false, alt: false, text: null } },
    { name: 'a dead key', event: key('Dead'), sent: null },
    { name: 'an input method composing', event: key('Process', { keyCode: 229 }), sent: null },
  ];
  for (const c of cases) assert.deepEqual(meroKeyText.of(c.event), c.sent, c.name);
});

// Workers as the jobs use them: each made is kept here, with what it was sent, and answers or
// breaks when the test says.
function workerJobs() {
  const made = [];
  const jobs = new MeroWorkerJobs((script) => {
    const worker = { script, sent: [], ended: false,
      postMessage(message) { this.sent.push(message); },
      terminate() { this.ended = true; },
      answer(text) { this.onmessage({ data: { id: this.sent.at(-1).id, answer: text } }); },
      fail() { this.onerror({ message: 'broken' }); } };
    made.push(worker);
    return worker;
  });
  return { jobs, made };
}

test('a worker is made for the first job and kept for the next', () => {
  const { jobs, made } = workerJobs();
  assert.equal(made.length, 0);
  const first = jobs.start('analysis.js', 'one');
  assert.deepEqual(made.map((w) => [w.script, w.sent.map((m) => m.request)]), [['analysis.js', ['one']]]);
  assert.equal(jobs.state(first), 'working');
  assert.ok(jobs.busy());
  made[0].answer('first answer');
  assert.equal(jobs.state(first), 'answered');
  assert.equal(jobs.answer(first), 'first answer');
  assert.ok(!jobs.busy());
  jobs.end(first);
  const second = jobs.start('analysis.js', 'two');
  assert.equal(made.length, 1);
  made[0].answer('second answer');
  assert.equal(jobs.answer(second), 'second answer');
  assert.equal(jobs.state(first), 'failed', 'a job ended is forgotten');
  assert.ok(!made[0].ended);
});

test('a job dropped while it works ends its worker, and the next job has a new one', () => {
  const { jobs, made } = workerJobs();
  const dropped = jobs.start('analysis.js', 'one');
  jobs.end(dropped);
  assert.ok(made[0].ended);
  const next = jobs.start('analysis.js', 'two');
  assert.equal(made.length, 2);
  made[1].answer('two answered');
  assert.equal(jobs.answer(next), 'two answered');
});

test('a worker that breaks fails its job, and the next job tries a new one', () => {
  const original = console.warn;
  console.warn = () => {}; // what the page tells its console
  try {
    const { jobs, made } = workerJobs();
    const broken = jobs.start('analysis.js', 'one');
    made[0].fail();
    assert.equal(jobs.state(broken), 'failed');
    assert.ok(made[0].ended);
    assert.ok(!jobs.busy());
    jobs.end(broken);
    jobs.start('analysis.js', 'two');
    assert.equal(made.length, 2);
    const none = new MeroWorkerJobs(() => { throw new Error('no workers here'); });
    assert.equal(none.state(none.start('analysis.js', 'one')), 'failed', 'a page without workers');
  } finally {
    console.warn = original;
  }
});
