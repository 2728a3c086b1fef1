// The page around the game: the canvas at a whole-number scale, the page's input queued for
// the program, its wait, the cursor, the beep, the game's folder kept in the browser's
// storage, and the page shown when the game has ended.
'use strict';

Module.mero = (() => {
  const ReferenceTable = { width: 514, height: 400 }; // the table window's content at scale 1
  const Folder = '/mero';
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const inputs = [];
  const screen = { width: 640, height: 480, scale: 1 };
  let wake = null;
  let audio = null;
  const cursors = {};
  let lastSaved = '';
  let saving = Promise.resolve();

  const Type = { MouseDown: 0, MouseUp: 1, MouseMove: 2, Wheel: 3, KeyDown: 4, KeyUp: 5,
                 Text: 6, Hidden: 7, Shown: 8, Resized: 9 };

  function chooseScale(deviceWidth, deviceHeight) {
    const asked = parseInt(params.get('scale'), 10);
    if (asked >= 1 && asked <= 8) return asked;
    let scale = 1;
    while (scale < 8 && ReferenceTable.width * (scale + 1) <= deviceWidth * 0.85 &&
           ReferenceTable.height * (scale + 1) <= deviceHeight * 0.85) {
      scale++;
    }
    return scale;
  }

  // The canvas covers the page in whole screen units, each unit scale by scale device pixels.
  function layOut() {
    const ratio = window.devicePixelRatio || 1;
    const deviceWidth = Math.floor(window.innerWidth * ratio);
    const deviceHeight = Math.floor(window.innerHeight * ratio);
    screen.scale = chooseScale(deviceWidth, deviceHeight);
    screen.width = Math.max(1, Math.floor(deviceWidth / screen.scale));
    screen.height = Math.max(1, Math.floor(deviceHeight / screen.scale));
    canvas.width = screen.width;
    canvas.height = screen.height;
    canvas.style.width = (screen.width * screen.scale / ratio) + 'px';
    canvas.style.height = (screen.height * screen.scale / ratio) + 'px';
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

  function mouse(type, event) {
    const at = unitsOf(event);
    queue({ type, x: at.x, y: at.y, button: event.button, shift: event.shiftKey,
            control: event.ctrlKey, alt: event.altKey });
  }

  // Keys the browser keeps for itself: reloading, full screen, its tools.
  function browserKeeps(event) {
    if (['F5', 'F11', 'F12'].includes(event.key)) return true;
    return (event.ctrlKey || event.metaKey) && /^[rlntwq0+=-]$/i.test(event.key);
  }

  function key(type, event) {
    if (browserKeeps(event)) return;
    event.preventDefault();
    queue({ type, key: event.keyCode, shift: event.shiftKey, control: event.ctrlKey,
            alt: event.altKey });
    if (type === Type.KeyDown && [...event.key].length === 1 && !event.ctrlKey &&
        !event.altKey && !event.metaKey) {
      queue({ type: Type.Text, text: event.key });
    }
  }

  canvas.addEventListener('mousedown', (e) => { e.preventDefault(); mouse(Type.MouseDown, e); });
  window.addEventListener('mouseup', (e) => mouse(Type.MouseUp, e));
  window.addEventListener('mousemove', (e) => mouse(Type.MouseMove, e));
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('wheel', (e) => {
    e.preventDefault();
    const at = unitsOf(e);
    const notches = Math.max(1, Math.round(Math.abs(e.deltaY) / 100));
    if (e.deltaY !== 0) queue({ type: Type.Wheel, x: at.x, y: at.y, notches: e.deltaY < 0 ? notches : -notches });
  }, { passive: false });
  window.addEventListener('keydown', (e) => key(Type.KeyDown, e));
  window.addEventListener('keyup', (e) => key(Type.KeyUp, e));
  document.addEventListener('visibilitychange', () =>
    queue({ type: document.hidden ? Type.Hidden : Type.Shown }));
  window.addEventListener('resize', () => { layOut(); queue({ type: Type.Resized }); });
  layOut();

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

  return {
    screen,
    inputs,
    folder: Folder,
    firstTablePaintMs: null,
    // True while the program waits with nothing left to do (tests wait for it).
    idle: false,
    wait(timeoutMs) {
      saveFolder();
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
    firstTablePainted() {
      this.firstTablePaintMs = performance.now();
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
