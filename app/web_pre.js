// The page's side of the program, run inside plinkerton.js before it starts: waking the
// program when input arrives, pausing in a hidden tab, and the browser's sound only while a
// sound plays. (SDL itself starts the sound with the player's first click or key: browsers
// allow none before.) The save folder is web_save.js's.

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
