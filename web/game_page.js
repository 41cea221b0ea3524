// A game's page: starts the game's .js with the arguments the address asks
// for, keeps Maskopol's saves in the browser's storage, and tells what the
// run did (window.gameRun, for a person in the status line and for the
// browser tests).
//
// The address takes a few of the desktop's options, checked here, all else
// refused: ?replay=NAME (a recording in recordings/, verified frame by
// frame), headless, frames=N, gpu-threads=N, seed=N, mode=WxH and record
// (the run is recorded; window.gameRun.recording() gives the file).
(function () {
  'use strict';
  var body = document.body;
  var game = body.dataset.game;
  var status = document.getElementById('status');
  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  var savesFolder = '/saves/' + game;
  var recordPath = '/run.rec';

  var run = {
    args: [],
    log: [],          // every line the game printed, standard output and errors alike
    framesShown: 0,
    exitStatus: null, // the game's exit status once it ended
    startedAt: null,  // performance.now() as the game's main began, and as it ended
    endedAt: null,
    failure: null,    // why it could not start or was aborted
    recording: function () { return Module.FS.readFile(recordPath, {encoding: 'utf8'}); },
  };
  window.gameRun = run;

  function say(text) { status.textContent = text; }

  function refuse(text) {
    run.failure = text;
    say(text);
    console.error(game + ': ' + text);
    throw new Error(text);
  }

  // The address's options as the game's arguments.
  var keepSaves = false;
  function argumentsFromAddress() {
    var params = new URLSearchParams(location.search);
    var args = [];
    var numbers = {frames: /^[0-9]{1,9}$/, 'gpu-threads': /^[0-9]{1,2}$/, seed: /^-?[0-9]{1,12}$/,
                   mode: /^[0-9]{2,4}x[0-9]{2,4}$/};
    params.forEach(function (value, name) {
      if (name === 'replay') {
        // A name only: nothing outside the site's recordings/ is fetched.
        if (!/^[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)*\.rec$/.test(value)) refuse('replay: not a recording name: ' + value);
        args.push('--replay', '/recordings/' + value);
      } else if (name === 'headless' || name === 'original-camera') {
        args.push('--' + name);
      } else if (name === 'keep-saves') {
        keepSaves = true;
      } else if (name === 'record') {
        args.push('--record', recordPath);
      } else if (numbers[name]) {
        if (!numbers[name].test(value)) refuse(name + ': not a value it takes: ' + value);
        args.push('--' + name, value);
      } else {
        refuse('the page takes no option ' + name);
      }
    });
    return args;
  }

  // The recording a replay plays, fetched into the game's files first.
  function fetchReplay(args) {
    var at = args.indexOf('--replay');
    if (at < 0) return;
    var path = args[at + 1];
    Module.addRunDependency('replay');
    fetch('recordings/' + path.split('/').pop()).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    }).then(function (bytes) {
      Module.FS.mkdirTree('/recordings');
      Module.FS.writeFile(path, new Uint8Array(bytes));
      Module.removeRunDependency('replay');
    }).catch(function (error) {
      refuse('the recording ' + path + ' could not be fetched: ' + error.message);
    });
  }

  function removeTree(path) {
    var FS = Module.FS;
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var child = path + '/' + name;
      if (FS.isDir(FS.stat(child).mode)) {
        removeTree(child);
        FS.rmdir(child);
      } else {
        FS.unlink(child);
      }
    });
  }

  // The data folder lives in the browser's storage (IndexedDB): read
  // before the game starts, written whenever the game syncs a save. A
  // store that cannot be read counts as empty: the game starts from its
  // presets, and the console has one line saying so.
  function mountSaves() {
    var FS = Module.FS;
    FS.mkdirTree(savesFolder);
    FS.mount(Module.IDBFS, {}, savesFolder);
    Module.persistentFolder = savesFolder;
    Module.addRunDependency('saves');
    FS.syncfs(true, function (error) {
      if (error) {
        removeTree(savesFolder);
        console.warn(game + ': the saved games could not be read (' + error + '); starting from the presets');
      }
      Module.removeRunDependency('saves');
    });
  }

  if (!window.crossOriginIsolated) {
    refuse('This page needs the cross-origin isolation headers for its threads: serve it with scripts/web.sh --serve');
  }
  run.args = argumentsFromAddress();
  var replaying = run.args.indexOf('--replay') >= 0;
  var persistent = !replaying || keepSaves;
  if (persistent) run.args.push('--data-dir', savesFolder);

  window.Module = {
    arguments: run.args,
    thisProgram: game,
    canvas: canvas,
    fullscreenElement: stage,
    preRun: [function () {
      if (persistent) mountSaves();
      fetchReplay(run.args);
    }],
    print: function (line) { run.log.push(line); console.log(line); },
    printErr: function (line) { run.log.push(line); console.warn(line); },
    onFrameShown: function () {
      if (++run.framesShown === 1) say(body.dataset.title + ': Escape pauses, F11 fullscreen, F10 screenshot');
    },
    onRuntimeInitialized: function () {
      run.startedAt = performance.now();
      say(replaying ? 'Replaying…' : 'Starting…');
      canvas.focus();
    },
    onExit: function (code) {
      run.endedAt = performance.now();
      run.exitStatus = code;
      say(code === 0 ? 'The game has ended.' : 'The game ended with status ' + code + ': ' + run.log.slice(-1)[0]);
    },
    onAbort: function (what) {
      run.failure = String(what);
      say('The game stopped: ' + what);
    },
  };

  document.getElementById('fullscreen').addEventListener('click', function () {
    if (Module.toggleFullscreen) Module.toggleFullscreen();
    canvas.focus();
  });

  var script = document.createElement('script');
  script.src = game + '.js';
  script.onerror = function () { refuse('The game could not be loaded'); };
  document.body.appendChild(script);
})();
