// The page around KORVANE's canvas: the command line from the address, the
// keys, the first pad, Web Audio, the scaling of the canvas, the player's
// folders kept in the browser's storage, and the replays that travel in and
// out. The program reaches all of it through Module.web (backend_web.cpp).
'use strict';

// The command line: index.html#--headless+--stage+2+--frames+600
const korvaneArguments = decodeURIComponent(location.hash.replace(/^#/, ''))
  .split('+').filter((word) => word.length > 0);
const korvaneHeadless = korvaneArguments.includes('--headless');
const korvaneRoot = '/korvane';
// The player's folders, kept in IndexedDB between visits.
const korvaneStored = ['option', 'Option', 'replay'];

// KeyboardEvent.code -> the game's key codes (DirectInput scan codes).
const korvaneKeyCodes = {
  Escape: 0x01, Digit1: 0x02, Digit2: 0x03, Digit3: 0x04, Digit4: 0x05, Digit5: 0x06, Digit6: 0x07,
  Digit7: 0x08, Digit8: 0x09, Digit9: 0x0A, Digit0: 0x0B, Minus: 0x0C, Equal: 0x0D, Backspace: 0x0E,
  Tab: 0x0F, KeyQ: 0x10, KeyW: 0x11, KeyE: 0x12, KeyR: 0x13, KeyT: 0x14, KeyY: 0x15, KeyU: 0x16,
  KeyI: 0x17, KeyO: 0x18, KeyP: 0x19, BracketLeft: 0x1A, BracketRight: 0x1B, Enter: 0x1C,
  ControlLeft: 0x1D, KeyA: 0x1E, KeyS: 0x1F, KeyD: 0x20, KeyF: 0x21, KeyG: 0x22, KeyH: 0x23,
  KeyJ: 0x24, KeyK: 0x25, KeyL: 0x26, Semicolon: 0x27, Quote: 0x28, Backquote: 0x29,
  ShiftLeft: 0x2A, Backslash: 0x2B, KeyZ: 0x2C, KeyX: 0x2D, KeyC: 0x2E, KeyV: 0x2F, KeyB: 0x30,
  KeyN: 0x31, KeyM: 0x32, Comma: 0x33, Period: 0x34, Slash: 0x35, ShiftRight: 0x36,
  NumpadMultiply: 0x37, AltLeft: 0x38, Space: 0x39, CapsLock: 0x3A, F1: 0x3B, F2: 0x3C, F3: 0x3D,
  F4: 0x3E, F5: 0x3F, F6: 0x40, F7: 0x41, F8: 0x42, F9: 0x43, F10: 0x44, NumLock: 0x45,
  ScrollLock: 0x46, Numpad7: 0x47, Numpad8: 0x48, Numpad9: 0x49, NumpadSubtract: 0x4A,
  Numpad4: 0x4B, Numpad5: 0x4C, Numpad6: 0x4D, NumpadAdd: 0x4E, Numpad1: 0x4F, Numpad2: 0x50,
  Numpad3: 0x51, Numpad0: 0x52, NumpadDecimal: 0x53, IntlBackslash: 0x56, F11: 0x57, F12: 0x58,
  KanaMode: 0x70, IntlRo: 0x73, Convert: 0x79, NonConvert: 0x7B, IntlYen: 0x7D, NumpadEqual: 0x8D,
  NumpadEnter: 0x9C, ControlRight: 0x9D, NumpadComma: 0xB3, NumpadDivide: 0xB5, PrintScreen: 0xB7,
  AltRight: 0xB8, Pause: 0xC5, Home: 0xC7, ArrowUp: 0xC8, PageUp: 0xC9, ArrowLeft: 0xCB,
  ArrowRight: 0xCD, End: 0xCF, ArrowDown: 0xD0, PageDown: 0xD1, Insert: 0xD2, Delete: 0xD3,
  MetaLeft: 0xDB, MetaRight: 0xDC, ContextMenu: 0xDD,
};

const korvaneWeb = {
  canvas: null,
  context: null,
  keys: new Uint8Array(256),
  taps: new Uint8Array(256),
  screenshot: false,
  hadFocus: false,
  focused: true,
  fill: false,
  lines: [],
  frameTimes: [],  // milliseconds each frame of a headless run took
  exitStatus: null,  // set when the program has ended and its files are kept
  audio: null,
  audioNext: 0,

  show(image) {
    if (this.context) this.context.putImageData(image, 0, 0);
  },

  setCaption(caption) {
    if (!korvaneHeadless) document.title = caption;
  },

  held() {
    return document.hidden || (this.hadFocus && !this.focused);
  },

  // The first pad with the standard mapping (or any pad): connected, the
  // game's button mask, then the d-pad's up, down, left, right.
  pad() {
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    let pad = null;
    for (const p of pads) if (p && (!pad || (p.mapping === 'standard' && pad.mapping !== 'standard'))) pad = p;
    if (!pad) return [0, 0, 0, 0, 0, 0];
    const down = (i) => (pad.buttons[i] && pad.buttons[i].pressed ? 1 : 0);
    // Pad buttons 1..8: A, B, X, Y, the shoulders, Back, Start.
    const order = [0, 1, 2, 3, 4, 5, 8, 9];
    let mask = 0;
    order.forEach((b, i) => { if (down(b)) mask |= 1 << (4 + i); });
    const up = down(12), dn = down(13), left = down(14), right = down(15);
    const ax = pad.axes[0] || 0, ay = pad.axes[1] || 0, dead = 12000 / 32768;
    if (dn || ay > dead) mask |= 1;
    if (left || ax < -dead) mask |= 2;
    if (right || ax > dead) mask |= 4;
    if (up || ay < -dead) mask |= 8;
    return [1, mask, up, dn, left, right];
  },

  // Sound starts with the first key or click, as browsers want.
  startAudio() {
    if (korvaneHeadless) return;
    if (!this.audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        this.audio = new Context({ sampleRate: 44100 });
      } catch (e) {
        this.audio = new Context();
      }
    }
    if (this.audio.state !== 'running') this.audio.resume();
  },

  // Keeps about a tenth of a second queued ahead of what is heard.
  audioWanted() {
    const a = this.audio;
    if (!a || a.state !== 'running') return -1;
    if (this.audioNext < a.currentTime + 0.01) this.audioNext = a.currentTime + 0.03;
    const ahead = this.audioNext - a.currentTime;
    return Math.max(0, Math.round((0.1 - ahead) * 44100));
  },

  audioPlay(samples, frames) {
    const a = this.audio;
    const buffer = a.createBuffer(2, frames, 44100);
    const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
    for (let i = 0; i < frames; ++i) {
      left[i] = samples[2 * i] / 32768;
      right[i] = samples[2 * i + 1] / 32768;
    }
    const source = a.createBufferSource();
    source.buffer = buffer;
    source.connect(a.destination);
    source.start(this.audioNext);
    this.audioNext += frames / 44100;
  },

  // The program's turn ends here: back after ms milliseconds, or after the
  // browser's pending work when ms is 0 (a message, not a clamped timer).
  channel: null,
  waiting: [],
  pause(ms) {
    if (ms > 0) return new Promise((resolve) => setTimeout(resolve, ms));
    if (!this.channel) {
      this.channel = new MessageChannel();
      this.channel.port1.onmessage = () => { const go = this.waiting.shift(); if (go) go(); };
    }
    return new Promise((resolve) => { this.waiting.push(resolve); this.channel.port2.postMessage(0); });
  },

  // The stored folders copied to IndexedDB; one copy at a time, and one
  // more when something changed during it.
  syncing: false,
  syncAgain: false,
  syncWaiters: [],
  keepFiles(done) {
    if (done) this.syncWaiters.push(done);
    if (this.syncing) { this.syncAgain = true; return; }
    this.syncing = true;
    FS.syncfs(false, (error) => {
      if (error) console.warn('korvane: the stored folders could not be kept: ' + error);
      this.syncing = false;
      if (this.syncAgain) { this.syncAgain = false; this.keepFiles(); return; }
      const waiters = this.syncWaiters;
      this.syncWaiters = [];
      waiters.forEach((w) => w());
      this.listReplays();
    });
  },

  download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  },

  // Every file under replay/, with a link to download it and one to play it.
  listReplays() {
    const list = document.getElementById('replays');
    if (!list || typeof FS === 'undefined') return;
    const found = [];
    const walk = (folder, relative) => {
      let names = [];
      try { names = FS.readdir(folder); } catch (e) { return; }
      for (const name of names.sort()) {
        if (name === '.' || name === '..') continue;
        const path = folder + '/' + name;
        const rel = relative ? relative + '/' + name : name;
        const st = FS.stat(path);
        if (FS.isDir(st.mode)) walk(path, rel);
        else if (!name.endsWith('.part')) found.push(rel);
      }
    };
    walk(korvaneRoot + '/replay', '');
    list.textContent = found.length ? '' : 'none';
    for (const rel of found) {
      const get = document.createElement('a');
      get.href = '#';
      get.textContent = rel;
      get.title = 'Download';
      get.onclick = (e) => {
        e.preventDefault();
        this.download(rel.replace(/\//g, '-'), FS.readFile(korvaneRoot + '/replay/' + rel));
      };
      const play = document.createElement('a');
      play.href = '#--play-replay+replay/' + rel;
      play.textContent = '\u25B6';
      play.title = 'Play';
      play.onclick = (e) => { e.preventDefault(); location.hash = play.getAttribute('href'); location.reload(); };
      list.append(get, ' ', play, '  ');
    }
  },

  // A dropped replay is stored with the others and played.
  storeDropped(file) {
    file.arrayBuffer().then((buffer) => {
      const name = file.name.replace(/[^A-Za-z0-9._-]/g, '_');
      FS.writeFile(korvaneRoot + '/replay/' + name, new Uint8Array(buffer));
      this.keepFiles(() => { location.hash = '--play-replay+replay/' + name; location.reload(); });
    });
  },

  // The canvas scaled to the page, its 4:3 kept: whole multiples of
  // 640 x 480 by default, any size with "Fill".
  fit() {
    const stage = document.getElementById('stage');
    if (!stage || !this.canvas) return;
    let s = Math.min(stage.clientWidth / 640, stage.clientHeight / 480);
    if (!this.fill) s = Math.max(1, Math.floor(s));
    this.canvas.style.width = Math.round(640 * s) + 'px';
    this.canvas.style.height = Math.round(480 * s) + 'px';
    this.canvas.style.imageRendering = this.fill ? 'auto' : 'pixelated';
  },

  toggleFullScreen() {
    const stage = document.getElementById('stage');
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen();
  },
};

function korvaneStatus(text) {
  const status = document.getElementById('status');
  if (status) status.textContent = text;
}

// Files the command line names that the page's own folder holds (a replay,
// an input script) are fetched in before the program starts; a replay may
// also be named by its place among the stored ones.
function korvaneFetchNamedFiles() {
  const wanted = [];
  korvaneArguments.forEach((word, i) => {
    if ((word === '--play-replay' || word === '--input-script') && i + 1 < korvaneArguments.length) wanted.push(i + 1);
  });
  for (const i of wanted) {
    const name = korvaneArguments[i];
    const path = name.startsWith('/') ? name : korvaneRoot + '/' + name;
    if (FS.analyzePath(path).exists) continue;
    if (FS.analyzePath(korvaneRoot + '/replay/' + name).exists) {
      korvaneArguments[i] = 'replay/' + name;
      continue;
    }
    addRunDependency('fetch ' + name);
    fetch(name).then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(r.status))).then((buffer) => {
      const folder = path.substring(0, path.lastIndexOf('/'));
      if (folder) FS.mkdirTree(folder);
      FS.writeFile(path, new Uint8Array(buffer));
    }).catch((e) => console.warn('korvane: cannot fetch ' + name + ': ' + e))
      .finally(() => removeRunDependency('fetch ' + name));
  }
}

var Module = {
  arguments: korvaneArguments,
  web: korvaneWeb,
  print(line) {
    console.log(line);
    korvaneWeb.lines.push(line);
    // The summary line of a headless run is also the page's title.
    if (korvaneHeadless && /^frames \d+ stage /.test(line)) document.title = line;
  },
  printErr(line) {
    console.warn(line);
  },
  preRun: [() => {
    FS.mkdirTree(korvaneRoot);
    FS.chdir(korvaneRoot);
    for (const folder of korvaneStored) {
      FS.mkdirTree(korvaneRoot + '/' + folder);
      FS.mount(FS.filesystems.IDBFS, {}, korvaneRoot + '/' + folder);
    }
    addRunDependency('stored folders');
    FS.syncfs(true, (error) => {
      if (error) console.warn('korvane: the stored folders could not be read: ' + error);
      // Option/ counts only when it holds something, as on the desktop
      // where the game looks for it but never makes it.
      const capital = korvaneRoot + '/Option';
      if (FS.readdir(capital).length <= 2) {
        FS.unmount(capital);
        FS.rmdir(capital);
      }
      korvaneFetchNamedFiles();
      korvaneWeb.listReplays();
      removeRunDependency('stored folders');
    });
  }],
  onRuntimeInitialized() {
    // The demonstration replay belongs to this build of the program (the
    // data has arrived by now).
    FS.writeFile(korvaneRoot + '/option/mihon.rpy', FS.readFile(korvaneRoot + '/ship/mihon.rpy'));
    korvaneStatus(korvaneHeadless ? 'Running headless...' : 'Playing');
    const words = ['./korvane'].concat(korvaneArguments);
    const argv = Module._malloc(4 * (words.length + 1));
    words.forEach((word, i) => { Module.HEAP32[(argv >> 2) + i] = allocateUTF8(word); });
    Module.HEAP32[(argv >> 2) + words.length] = 0;
    const ended = (status) => korvaneWeb.keepFiles(() => {
      korvaneWeb.exitStatus = status;
      korvaneStatus('The program ended (' + status + ')');
    });
    setTimeout(() => {
      Promise.resolve(ccall('main', 'number', ['number', 'number'], [words.length, argv], { async: true }))
        .then(ended, (error) => { console.error('korvane: ' + error); ended(-1); });
    }, 0);
  },
  // main is started by the page, not by Emscripten, so that its end is
  // seen: a program that gave the browser turns (Asyncify) returns from
  // main only through the promise ccall gives.
  noInitialRun: true,
  setStatus(text) {
    if (text) korvaneStatus(text);
  },
};

window.addEventListener('DOMContentLoaded', () => {
  const web = korvaneWeb;
  web.canvas = document.getElementById('screen');
  web.context = web.canvas.getContext('2d', { alpha: false });
  web.fit();
  window.addEventListener('resize', () => web.fit());
  document.addEventListener('fullscreenchange', () => web.fit());
  document.getElementById('full').onclick = () => { web.startAudio(); web.toggleFullScreen(); };
  document.getElementById('smooth').onclick = () => { web.startAudio(); web.fill = !web.fill; web.fit(); };

  window.addEventListener('keydown', (e) => {
    web.startAudio();
    const code = korvaneKeyCodes[e.code];
    if (e.code === 'F11') { e.preventDefault(); if (!e.repeat) web.toggleFullScreen(); return; }
    if (e.code === 'F12') { e.preventDefault(); if (!e.repeat) web.screenshot = true; return; }
    if (!code) return;
    e.preventDefault();
    if (!e.repeat && !web.keys[code]) web.taps[code] = 1;
    web.keys[code] = 1;
  });
  window.addEventListener('keyup', (e) => {
    const code = korvaneKeyCodes[e.code];
    if (!code) return;
    e.preventDefault();
    web.keys[code] = 0;
  });
  window.addEventListener('mousedown', () => web.startAudio());
  window.addEventListener('focus', () => { web.hadFocus = true; web.focused = true; });
  // Keys held when the page lost the focus never come up.
  window.addEventListener('blur', () => { web.focused = false; web.keys.fill(0); });
  if (document.hasFocus()) web.hadFocus = true;

  let depth = 0;
  window.addEventListener('dragenter', (e) => { e.preventDefault(); if (++depth === 1) document.body.classList.add('dragging'); });
  window.addEventListener('dragleave', () => { if (--depth <= 0) { depth = 0; document.body.classList.remove('dragging'); } });
  window.addEventListener('dragover', (e) => e.preventDefault());
  window.addEventListener('drop', (e) => {
    e.preventDefault();
    depth = 0;
    document.body.classList.remove('dragging');
    const file = e.dataTransfer.files[0];
    if (file) web.storeDropped(file);
  });
  window.addEventListener('hashchange', () => location.reload());
});
