// The page's side of the browser build: mounts the player's data folder on IndexedDB before
// the game starts, sends it back after every save, offers the automation driver to scripts
// (Module.zkCommand) and registers the service worker that keeps the game's own files for an
// offline start.
'use strict';
var Module = (function () {
  var status = document.getElementById('status');
  var flushing = false;
  var again = false;
  var module = {
    canvas: document.getElementById('canvas'),
    // The data folder: IndexedDB's copy is read in before main runs.
    preRun: [function () {
      FS.mkdir('/save');
      FS.mount(IDBFS, {}, '/save');
      addRunDependency('zk-save');
      FS.syncfs(true, function (err) {
        if (err) console.warn('zuiketsu: the saved data could not be read:', err);
        removeRunDependency('zk-save');
      });
    }],
    // One write to the database at a time; a save made meanwhile starts another when it ends.
    zkFlushStorage: function () {
      if (flushing) { again = true; return; }
      flushing = true;
      FS.syncfs(false, function (err) {
        if (err) console.warn('zuiketsu: the data could not be stored:', err);
        flushing = false;
        if (again) { again = false; module.zkFlushStorage(); }
      });
    },
    // Whether every save has reached the database.
    zkStorageIdle: function () { return !flushing && !again; },
    zkReady: function (automation) {
      status.style.display = 'none';
      module.zkAutomation = !!automation;
      module.zkStarted = true;
    },
    // One command object (or its JSON text) in, the answer object out: docs/automation.md.
    zkCommand: function (command) {
      var text = typeof command === 'string' ? command : JSON.stringify(command);
      return JSON.parse(module.ccall('zk_command', 'string', ['string'], [text]));
    },
    // The automation's "settle" for the page: the browser delivers downloads only between
    // the page's tasks, so this runs a frame, lets the browser work, and repeats until no
    // transfer is pending (or timeoutSeconds of real time pass). Resolves to the last answer.
    zkSettle: async function (timeoutSeconds) {
      var deadline = Date.now() + 1000 * (timeoutSeconds === undefined ? 10 : timeoutSeconds);
      var frames = 0;
      for (;;) {
        var answer = module.zkCommand({cmd: 'settle', timeout: 0});
        if (!answer.pending || Date.now() >= deadline) { answer.frames = frames; return answer; }
        module.zkCommand({cmd: 'advance', frames: 1});
        ++frames;
        await new Promise(function (resolve) { setTimeout(resolve, 4); });
      }
    },
    setStatus: function (text) { if (text) status.textContent = text; },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { status.style.display = ''; status.textContent = 'エラー: ' + what; }
  };
  if ('serviceWorker' in navigator && !new URLSearchParams(location.search).has('nosw')) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (err) {
        console.warn('zuiketsu: no offline start:', err);
      });
    });
  }
  return module;
})();
