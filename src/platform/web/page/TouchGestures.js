// A finger played as the mouse: a tap is a click, a drag is a drag with the left button, a
// press held still for half a second presses the right button (held until the finger is
// lifted, as the mouse's is), and a second finger makes the touch nothing at all. A touch is held back until it is known which of these it
// is, so the game never sees the start of a gesture that turns out to be another.
'use strict';

class MeroTouchGestures {
  // `mouse(kind, at, button)` gets 'move', 'down' and 'up' in the page's CSS pixels;
  // `timers` is { set(callback, ms), clear(id) } (the page's own or a test's).
  constructor(mouse, timers) {
    this.mouse = mouse;
    this.timers = timers;
    this.fingers = new Set();
    this.touch = null; // the finger that plays, while it is down
  }

  static get LongPressMs() { return 500; }
  // How far a finger may wander (CSS pixels) and still tap or long-press.
  static get Slop() { return 10; }

  down(id, at) {
    this.fingers.add(id);
    if (this.fingers.size > 1) {
      // A second finger: a touch not yet played is dropped; a drag under way goes on.
      if (this.touch && this.touch.state === 'waiting') this.forget();
      return;
    }
    this.touch = { id, start: at, last: at, state: 'waiting',
      timer: this.timers.set(() => this.longPress(), MeroTouchGestures.LongPressMs) };
  }

  move(id, at) {
    const touch = this.touch;
    if (!touch || touch.id !== id || touch.state === 'done') return;
    touch.last = at;
    if (touch.state === 'right') {
      this.mouse('move', at, 2);
      return;
    }
    if (touch.state === 'waiting') {
      if (Math.hypot(at.x - touch.start.x, at.y - touch.start.y) <= MeroTouchGestures.Slop) return;
      this.timers.clear(touch.timer);
      touch.state = 'dragging';
      this.mouse('move', touch.start, 0);
      this.mouse('down', touch.start, 0);
    }
    this.mouse('move', at, 0);
  }

  up(id, at) {
    this.fingers.delete(id);
    const touch = this.touch;
    if (!touch || touch.id !== id) return;
    if (touch.state === 'waiting') {
      this.timers.clear(touch.timer);
      this.mouse('move', touch.start, 0);
      this.mouse('down', touch.start, 0);
      this.mouse('up', touch.start, 0);
    } else if (touch.state === 'dragging') {
      this.mouse('up', at, 0);
    } else if (touch.state === 'right') {
      this.mouse('up', at, 2);
    }
    this.touch = null;
  }

  // The browser took the touch away (a system gesture): a drag ends where it began, so the
  // card flies back and nothing is played by accident.
  cancel(id) {
    this.fingers.delete(id);
    const touch = this.touch;
    if (!touch || touch.id !== id) return;
    if (touch.state === 'dragging' || touch.state === 'right') {
      const button = touch.state === 'right' ? 2 : 0;
      this.mouse('move', touch.start, button);
      this.mouse('up', touch.start, button);
    }
    this.forget();
    this.touch = null;
  }

  longPress() {
    const touch = this.touch;
    if (!touch || touch.state !== 'waiting') return;
    touch.state = 'right';
    this.mouse('move', touch.start, 2);
    this.mouse('down', touch.start, 2);
  }

  forget() {
    if (this.touch) {
      this.timers.clear(this.touch.timer);
      this.touch.state = 'done';
    }
  }
}
