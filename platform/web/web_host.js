// The browser's side of the web build's host: the functions the game's
// thread calls (each run on the page's thread, the caller waiting), and
// the page's input written into the game's ring of records
// (platform/host/browser_events.h). Linked into every game's .js.
mergeInto(LibraryManager.library, {
  $webHost: {
    ring: 0,          // the BrowserEventRing's address, 0 while none reads
    slots: 0,
    scancodes: {},    // KeyboardEvent.code -> scancode, asked of the game once each
    pads: [],         // each gamepad's last buttons and axes, by its index
    listening: false,
    image: null,

    // Writes one record; a full ring drops it.
    push: function(kind, a, b, c) {
      if (!webHost.ring) return;
      var header = webHost.ring >> 2;
      var slots = webHost.slots;
      var written = Atomics.load(HEAP32, header);
      var read = Atomics.load(HEAP32, header + 1);
      if ((written - read + 2 * slots) % (2 * slots) === slots) return;
      var at = header + 2 + (written % slots) * 4;
      HEAP32[at] = kind;
      HEAP32[at + 1] = a;
      HEAP32[at + 2] = b;
      HEAP32[at + 3] = c;
      Atomics.store(HEAP32, header, (written + 1) % (2 * slots));
    },

    scancode: function(code) {
      if (!(code in webHost.scancodes)) {
        webHost.scancodes[code] = Module['ccall']('webScancodeFor', 'number', ['string'], [code]);
      }
      return webHost.scancodes[code];
    },

    // The page keeps fullscreen: F11 and Alt+Enter, as the desktop's window.
    isFullscreenKey: function(event) {
      return event.code === 'F11' || ((event.code === 'Enter' || event.code === 'NumpadEnter') && event.altKey);
    },

    toggleFullscreen: function() {
      var page = Module['fullscreenElement'] || Module['canvas'];
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (page && page.requestFullscreen) {
        page.requestFullscreen().catch(function() {});
      }
    },

    // The page's events the game listens to while its input runs.
    listeners: function() {
      return [[window, 'keydown', webHost.keyDown], [window, 'keyup', webHost.keyUp], [window, 'blur', webHost.blur],
              [window, 'focus', webHost.focus], [document, 'visibilitychange', webHost.visibility]];
    },

    keyDown: function(event) {
      if (webHost.isFullscreenKey(event)) {
        event.preventDefault();
        if (!event.repeat) webHost.toggleFullscreen();
        return;
      }
      var scancode = webHost.scancode(event.code);
      if (!scancode) return;
      // The game's keys are the game's: no scrolling, no going back.
      event.preventDefault();
      webHost.push(1, scancode, event.repeat ? 1 : 0, 0);
    },

    keyUp: function(event) {
      var scancode = webHost.scancode(event.code);
      if (!scancode) return;
      event.preventDefault();
      webHost.push(2, scancode, 0, 0);
    },

    visibility: function() { webHost.push(document.hidden ? 3 : 4, 0, 0, 0); },
    blur: function() { webHost.push(3, 0, 0, 0); },
    focus: function() { webHost.push(4, 0, 0, 0); },

    // The Gamepad API is read on the page's thread, once per display frame;
    // what changed goes to the game as the desktop's controller events.
    pollPads: function() {
      if (!webHost.listening) return;
      var found = navigator.getGamepads ? navigator.getGamepads() : [];
      var seen = {};
      for (var i = 0; i < found.length; ++i) {
        var pad = found[i];
        if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
        seen[pad.index] = true;
        var last = webHost.pads[pad.index];
        if (!last) {
          last = webHost.pads[pad.index] = {buttons: [], axes: []};
          webHost.push(5, pad.index, 0, 0);
        }
        for (var b = 0; b < pad.buttons.length && b < 17; ++b) {
          var down = pad.buttons[b].pressed ? 1 : 0;
          if (b !== 6 && b !== 7 && last.buttons[b] !== down) webHost.push(7, pad.index, b, down);
          last.buttons[b] = down;
        }
        var axes = [];
        for (var a = 0; a < 4 && a < pad.axes.length; ++a) axes.push(Math.round(pad.axes[a] * 32767));
        axes.push(Math.round((pad.buttons[6] ? pad.buttons[6].value : 0) * 32767));
        axes.push(Math.round((pad.buttons[7] ? pad.buttons[7].value : 0) * 32767));
        for (var x = 0; x < axes.length; ++x) {
          if (last.axes[x] !== axes[x]) webHost.push(8, pad.index, x, axes[x]);
          last.axes[x] = axes[x];
        }
      }
      for (var index in webHost.pads) {
        if (webHost.pads[index] && !seen[index]) {
          webHost.pads[index] = null;
          webHost.push(6, Number(index), 0, 0);
        }
      }
      requestAnimationFrame(webHost.pollPads);
    },
  },

  webStartInput__deps: ['$webHost'],
  webStartInput__proxy: 'sync',
  webStartInput: function(ring, slots) {
    webHost.ring = ring;
    webHost.slots = slots;
    if (webHost.listening) return;
    webHost.listening = true;
    webHost.listeners().forEach(function(l) { l[0].addEventListener(l[1], l[2]); });
    requestAnimationFrame(webHost.pollPads);
    Module['toggleFullscreen'] = webHost.toggleFullscreen;
  },

  webStopInput__deps: ['$webHost'],
  webStopInput__proxy: 'sync',
  webStopInput: function() {
    webHost.ring = 0;
    webHost.listening = false;
    webHost.listeners().forEach(function(l) { l[0].removeEventListener(l[1], l[2]); });
  },

  webSetModeSize__deps: ['$webHost'],
  webSetModeSize__proxy: 'sync',
  webSetModeSize: function(width, height) {
    var canvas = Module['canvas'];
    if (!canvas) return;
    canvas.width = width;
    canvas.height = height;
    webHost.image = canvas.getContext('2d').createImageData(width, height);
  },

  // X8R8G8B8 words to the canvas's R, G, B, A bytes.
  webShowFrame__deps: ['$webHost'],
  webShowFrame__proxy: 'sync',
  webShowFrame: function(pixels, width, height, pitchWords) {
    var canvas = Module['canvas'];
    if (!canvas) return;
    var image = webHost.image;
    if (!image || image.width !== width || image.height !== height) {
      image = webHost.image = canvas.getContext('2d').createImageData(width, height);
    }
    var out = image.data;
    var words = HEAPU32;
    var o = 0;
    for (var y = 0; y < height; ++y) {
      var i = (pixels >> 2) + y * pitchWords;
      for (var x = 0; x < width; ++x, o += 4) {
        var word = words[i + x];
        out[o] = (word >> 16) & 255;
        out[o + 1] = (word >> 8) & 255;
        out[o + 2] = word & 255;
        out[o + 3] = 255;
      }
    }
    canvas.getContext('2d').putImageData(image, 0, 0);
    if (Module['onFrameShown']) Module['onFrameShown']();
  },

  webOfferDownload__proxy: 'sync',
  webOfferDownload: function(path) {
    var name = UTF8ToString(path);
    var bytes = FS.readFile(name);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    link.download = name.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
  },

  webSyncStorage__proxy: 'sync',
  webSyncStorage: function(state) {
    var done = function(status) {
      Atomics.store(HEAP32, state >> 2, status);
      Atomics.notify(HEAP32, state >> 2);
    };
    if (!Module['persistentFolder']) {
      done(1);
      return;
    }
    FS.syncfs(false, function(error) {
      if (error) console.error('the saves could not be stored: ' + error);
      done(error ? 2 : 1);
    });
  },
});
