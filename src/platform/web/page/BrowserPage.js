// The page around the game: the canvas at the scale the screen allows, the page's input
// (mouse, touch and keys) queued for the program, its wait, the cursor, the beep, the game's
// folder kept in the browser's storage, the workers the program hands long work to, and the
// page shown when the game has ended.
'use strict';

Module.mero = (() => {
  const Folder = '/mero';
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('screen');
  const keyboardField = document.getElementById('keys');
  const context = canvas.getContext('2d', { alpha: false });
  const inputs = [];
  const screen = { width: 640, height: 480, scale: 1, ratio: 1 };
  let wake = null;
  let audio = null;
  const cursors = {};
  let lastSaved = '';
  let saving = Promise.resolve();

  const Type = { MouseDown: 0, MouseUp: 1, MouseMove: 2, Wheel: 3, KeyDown: 4, KeyUp: 5,
                 Text: 6, Hidden: 7, Shown: 8, Resized: 9 };

  // The canvas covers the page in whole screen units, each unit scale by scale device pixels
  // (the scale may be a fraction: the canvas is shown nearest-neighbour, never blurred).
  function layOut() {
    const ratio = window.devicePixelRatio || 1;
    const deviceWidth = Math.floor(window.innerWidth * ratio);
    const deviceHeight = Math.floor(window.innerHeight * ratio);
    screen.scale = meroScale.choose(deviceWidth, deviceHeight, params.get('scale'));
    screen.width = meroScale.exactUnits(Math.max(1, Math.floor(deviceWidth / screen.scale)),
      screen.scale, ratio);
    screen.height = meroScale.exactUnits(Math.max(1, Math.floor(deviceHeight / screen.scale)),
      screen.scale, ratio);
    screen.ratio = ratio;
    canvas.width = screen.width;
    canvas.height = screen.height;
    canvas.style.width = (screen.width * screen.scale / ratio) + 'px';
    canvas.style.height = (screen.height * screen.scale / ratio) + 'px';
    placeTextField();
  }

  function queue(input) {
    Module.mero.idle = false;
    inputs.push(input);
    if (wake) wake();
  }

  function unitsOf(event) {
    const box = canvas.getBoundingClientRect();
    return { x: Math.floor((event.clientX - box.left) * canvas.width / box.width),
             y: Math.floor((event.clientY - box.top) * canvas.height / box.height) };
  }

  function mouse(type, event, button = event.button) {
    const at = unitsOf(event);
    queue({ type, x: at.x, y: at.y, button, shift: event.shiftKey,
            control: event.ctrlKey, alt: event.altKey });
  }

  // The mouse and the pen as they are; fingers through the gestures that make them a mouse.
  const MouseButtons = { 0: 1, 1: 4, 2: 2 }; // a button's bit in PointerEvent.buttons
  const touches = new MeroTouchGestures((kind, at, button) => {
    const type = { move: Type.MouseMove, down: Type.MouseDown, up: Type.MouseUp }[kind];
    mouse(type, { clientX: at.x, clientY: at.y }, button);
  }, { set: (callback, ms) => setTimeout(callback, ms), clear: (id) => clearTimeout(id) });
  const isFinger = (e) => e.pointerType === 'touch';

  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault(); // no text selection, no focus taken from the keyboard's field
    canvas.setPointerCapture(e.pointerId);
    if (isFinger(e)) touches.down(e.pointerId, { x: e.clientX, y: e.clientY });
    else mouse(Type.MouseDown, e);
  });
  canvas.addEventListener('pointermove', (e) => {
    if (isFinger(e)) {
      touches.move(e.pointerId, { x: e.clientX, y: e.clientY });
    } else if (e.button >= 0 && e.button in MouseButtons) {
      // A second button pressed or let go while another is held.
      mouse(e.buttons & MouseButtons[e.button] ? Type.MouseDown : Type.MouseUp, e);
    } else {
      mouse(Type.MouseMove, e);
    }
  });
  canvas.addEventListener('pointerup', (e) => {
    if (isFinger(e)) touches.up(e.pointerId, { x: e.clientX, y: e.clientY });
    else mouse(Type.MouseUp, e);
  });
  canvas.addEventListener('pointercancel', (e) => {
    if (isFinger(e)) touches.cancel(e.pointerId);
    else mouse(Type.MouseUp, e);
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('wheel', (e) => {
    e.preventDefault();
    const at = unitsOf(e);
    const notches = Math.max(1, Math.round(Math.abs(e.deltaY) / 100));
    if (e.deltaY !== 0) queue({ type: Type.Wheel, x: at.x, y: at.y, notches: e.deltaY < 0 ? notches : -notches });
  }, { passive: false });

  // Keys the browser keeps for itself: reloading, full screen, its tools.
  function browserKeeps(event) {
    if (['F5', 'F11', 'F12'].includes(event.key)) return true;
    return (event.ctrlKey || event.metaKey) && /^[rlntwq0+=-]$/i.test(event.key);
  }

  function key(type, event) {
    if (browserKeeps(event)) return;
    // An on-screen keyboard, an input method or a dead key composing: its text comes as the
    // field's input.
    const sent = meroKeyText.of(event);
    if (!sent) return;
    event.preventDefault();
    queue({ type, key: event.keyCode, shift: event.shiftKey, control: sent.control,
            alt: sent.alt });
    if (type === Type.KeyDown && sent.text !== null) queue({ type: Type.Text, text: sent.text });
  }

  window.addEventListener('keydown', (e) => key(Type.KeyDown, e));
  window.addEventListener('keyup', (e) => key(Type.KeyUp, e));

  // While a text field of the game has the keyboard, an invisible input of the page lies on
  // it and has the focus, so that a device without keys shows its own keyboard; what is
  // typed there goes to the game and the input stays empty.
  const Backspace = 8;
  let textField = null; // the field in screen units, while it has the keyboard
  keyboardField.addEventListener('beforeinput', (e) => {
    if (e.inputType.startsWith('delete')) {
      e.preventDefault();
      queue({ type: Type.KeyDown, key: Backspace });
      queue({ type: Type.KeyUp, key: Backspace });
    }
  });
  // A word an input method is still composing is sent whole when it is done.
  function sendTyped() {
    if (keyboardField.value) queue({ type: Type.Text, text: keyboardField.value });
    keyboardField.value = '';
  }
  keyboardField.addEventListener('input', (e) => { if (!e.isComposing) sendTyped(); });
  keyboardField.addEventListener('compositionend', sendTyped);

  function placeTextField() {
    if (!textField) return;
    const unit = screen.scale / screen.ratio; // CSS pixels per screen unit
    keyboardField.style.left = (textField.x * unit) + 'px';
    keyboardField.style.top = (textField.y * unit) + 'px';
    keyboardField.style.width = Math.max(1, textField.width * unit) + 'px';
    keyboardField.style.height = Math.max(1, textField.height * unit) + 'px';
  }

  function setTextField(field) {
    textField = field;
    if (field) {
      placeTextField();
      keyboardField.hidden = false;
      keyboardField.focus({ preventScroll: true });
    } else {
      keyboardField.blur();
      keyboardField.hidden = true;
    }
  }

  document.addEventListener('visibilitychange', () =>
    queue({ type: document.hidden ? Type.Hidden : Type.Shown }));
  // Turned or resized: laid out again at once; the game keeps its windows.
  window.addEventListener('resize', () => { layOut(); queue({ type: Type.Resized }); });
  layOut();

  // This version of the page (index.html asks for this script by it): the program is fetched
  // by the same version, so the service worker answers both from one version's files.
  const version = document.currentScript ?
    new URL(document.currentScript.src).searchParams.get('v') : null;
  if (version) Module.locateFile = (path, prefix) => `${prefix}${path}?v=${version}`;

  // Kept for playing without a network: asked for once the table shows, so that keeping the
  // files never slows the first picture, and never in a page served without its worker.
  function keepPageOffline() {
    if (!version || !('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch((error) =>
      console.warn('merovantile: the page cannot be kept for playing offline', error));
  }

  // The game's folder (its records file) lives in the browser's storage.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir(Folder);
    FS.mount(IDBFS, {}, Folder);
    addRunDependency('mero-folder');
    FS.syncfs(true, (error) => {
      if (error) console.warn('merovantile: the saved folder could not be read', error);
      removeRunDependency('mero-folder');
    });
  });

  // The folder's files by name, size and time: when they change, they are saved.
  function folderState() {
    try {
      return FS.readdir(Folder).filter((n) => n !== '.' && n !== '..').map((n) => {
        const s = FS.stat(Folder + '/' + n);
        return n + ':' + s.size + ':' + s.mtime.getTime();
      }).join('|');
    } catch (e) {
      return '';
    }
  }

  function saveFolder() {
    const state = folderState();
    if (state === lastSaved) return saving;
    lastSaved = state;
    saving = saving.then(() => new Promise((resolve) => FS.syncfs(false, (error) => {
      if (error) console.warn('merovantile: the folder could not be saved', error);
      resolve();
    })));
    return saving;
  }

  function beep() {
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      const volume = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 880;
      volume.gain.value = 0.1;
      tone.connect(volume).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.12);
    } catch (e) {
      // A page without sound stays silent.
    }
  }

  // Work the program hands off its thread: a worker beside the page, of this page's version.
  const workerJobs = new MeroWorkerJobs((script) =>
    new Worker(version ? `${script}?v=${version}` : script));

  return {
    screen,
    inputs,
    workerJobs,
    folder: Folder,
    firstTablePaintMs: null,
    // True while the program waits with nothing left to do (tests wait for it).
    idle: false,
    wait(timeoutMs) {
      saveFolder();
      if (textField && document.activeElement !== keyboardField) {
        keyboardField.focus({ preventScroll: true });
      }
      if (inputs.length > 0) return Promise.resolve();
      this.idle = true;
      return new Promise((resolve) => {
        let timer = null;
        wake = () => { wake = null; if (timer !== null) clearTimeout(timer); resolve(); };
        if (timeoutMs >= 0) timer = setTimeout(wake, timeoutMs);
      });
    },
    paint(pointer, width, height, x, y, w, h) {
      if (width !== canvas.width || height !== canvas.height) return;
      const pixels = new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4);
      context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
    },
    setCursor(name) {
      canvas.style.cursor = cursors[name] || name;
    },
    defineCursor(name, data, x, y) {
      cursors[name] = 'url(data:image/x-icon;base64,' + data + ') ' + x + ' ' + y + ', default';
    },
    beep,
    setTextField,
    firstTablePainted() {
      this.firstTablePaintMs = performance.now();
      keepPageOffline();
    },
    saved() {
      return saving;
    },
    async showEndPage() {
      await saveFolder();
      document.getElementById('game').hidden = true;
      document.getElementById('ended').hidden = false;
      document.title = 'Merovantile Solitaire';
    },
  };
})();
