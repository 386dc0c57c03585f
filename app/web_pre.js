// The page's side of the program, run inside plinkerton.js before it starts: the save
// folder in IndexedDB, waking the program when input arrives, pausing in a hidden tab, and
// the browser's sound only while a sound plays. (SDL itself starts the sound with the
// player's first click or key: browsers allow none before.)

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The save file lives in IndexedDB; its folder is read back before the game starts.
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('plink-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('plinkerton: the saved game could not be read: ' + err);
    removeRunDependency('plink-save');
  });
  // The game writes its save file only by renaming a new one over it: that rename is when
  // the folder goes to IndexedDB. Watching for it costs nothing between saves, where
  // looking at the file after every step of the game did.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (to.indexOf('/save/') === 0) Module.plinkPersist();
  };
});

// The game replaced its save file whole (a temporary file renamed over it); this sends the
// folder to IndexedDB, one transfer at a time, the latest state last.
Module.plinkPersist = (function () {
  var busy = false, again = false;
  function persist() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('plinkerton: the save could not be stored: ' + err);
      if (again) { again = false; persist(); return; }
      if (!err && Module.plinkPersisted) Module.plinkPersisted();
    });
  }
  return persist;
})();

// The program tells whether a sound is playing: the browser's sound is suspended between
// sounds, so that the page costs nothing at rest.
Module.plinkSound = function (playing) {
  var sdl = Module['SDL2'];
  var context = sdl && sdl.audioContext;
  if (!context) return;
  if (playing && context.state === 'suspended') context.resume();
  if (!playing && context.state === 'running') context.suspend();
};

(function () {
  function ready() { return typeof Module._plink_wake === 'function' && runtimeInitialized; }
  // The program sleeps until its next deadline: input wakes it now.
  function wake() { if (ready()) Module._plink_wake(); }
  ['mousemove', 'mousedown', 'mouseup', 'keydown', 'keyup', 'keypress', 'touchstart', 'touchmove', 'touchend',
   'touchcancel', 'wheel', 'focus', 'blur', 'resize'].forEach(function (type) {
    window.addEventListener(type, wake, { passive: true });
  });
  // A hidden tab pauses the game, as a window that loses the keyboard does.
  document.addEventListener('visibilitychange', function () {
    if (ready()) Module._plink_visible(document.hidden ? 0 : 1);
  });
})();
