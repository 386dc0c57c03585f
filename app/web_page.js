// The page around the game: the loading bar, what is said when the game cannot start, the
// picture fitted to the page, full screen, the phone's touch screen, and the save file's
// buttons. index.html defines Module before this runs; plinkerton.js comes after.
(function () {
  'use strict';
  var canvas = Module.canvas;
  var $ = function (id) { return document.getElementById(id); };
  var loading = $('loading'), progress = $('progress'), progressText = $('progress-text');
  var bar = $('bar'), note = $('note');
  var started = false, touchScreen = false;

  // --- loading ---
  loading.hidden = false;
  // The data package reports its download as "Downloading data... (LOADED/TOTAL)", in bytes.
  // window.plinkProgress keeps the latest figures (the page's test reads it).
  var kilo = new Intl.NumberFormat('en', { maximumFractionDigits: 1 });
  Module.setStatus = function (text) {
    var m = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (!m) return;
    var loaded = Number(m[1]), total = Number(m[2]);
    var percent = total > 0 ? Math.min(100, Math.floor((100 * loaded) / total)) : 0;
    window.plinkProgress = { loaded: loaded, total: total, percent: percent };
    progress.value = percent;
    progressText.textContent = kilo.format(loaded / 1048576) + ' MB of ' + kilo.format(total / 1048576) + ' MB (' +
                               percent + '%)';
  };

  // --- failures to start: each one said on the page ---
  var failed = false;
  Module.plinkFailed = function (why) {
    if (failed) return;
    failed = true;
    loading.hidden = true;
    canvas.hidden = true;
    bar.hidden = true;
    var box = $('failed');
    why = String(why).trim();
    box.textContent = 'Plinkerton cannot start: ' + why + (/[.!?]$/.test(why) ? '' : '.') + ' Reload the page to try again.';
    box.hidden = false;
  };
  if (typeof WebAssembly !== 'object') {
    Module.plinkFailed('this browser does not run WebAssembly.');
  }
  // A file that does not arrive (the scripts' own onerror, the data package's throw) or a
  // program that does not compile.
  window.addEventListener('error', function (e) {
    if (started) return;
    var what = e.target && e.target !== window && e.target.src ? 'cannot load ' + e.target.src + '.' : e.message;
    Module.plinkFailed(String(what));
  }, true);
  Module.onAbort = function (what) {
    if (!started) Module.plinkFailed(String(what));
  };
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };

  // --- the picture: fitted to the page, at the screen's own pixels ---
  // SDL keeps the game's 794 x 538 pixels in a canvas of their own (its frame) and hands
  // over each rectangle it changed. The page's canvas holds as many pixels as the screen
  // shows it with, never fewer than the game's, and the frame is scaled onto it here, in one
  // step and with the filter chosen below, rather than left to the browser to stretch (three
  // screen pixels a side for each canvas pixel on a phone). The pointer is not affected: SDL
  // maps it from the canvas's shown size to the game's.
  var view = canvas.getContext('2d', { alpha: false });
  var frame = null;
  // Each screen pixel mixes the frame's pixels around where it falls: the browser's linear
  // filter, as its own stretching of a small canvas did, so nothing is blurrier than it
  // was, and text keeps even strokes where the nearest pixel would make some of them a
  // screen pixel wider than others at a scale such as 2.2. Asked for as "medium": Chromium's
  // "low" draws the same filter but, at some sizes, a part drawn through a clip comes out up
  // to 16 levels away from the same pixels drawn whole, a seam at the part's edge. The cubic
  // filter ("high") is a little sharper (some 2% more contrast between neighbouring pixels
  // on a phone) but cost 0.1% of a core more at rest, for the title's blinking prompt alone:
  // the page's whole allowance. The linear filter reads one frame pixel either side;
  // `reach` leaves room.
  var reach = 2;
  function paint(x, y, w, h) {
    if (!frame) return;
    var sx = canvas.width / frame.width, sy = canvas.height / frame.height;
    var x0 = Math.max(0, Math.floor((x - reach) * sx)), y0 = Math.max(0, Math.floor((y - reach) * sy));
    var x1 = Math.min(canvas.width, Math.ceil((x + w + reach) * sx));
    var y1 = Math.min(canvas.height, Math.ceil((y + h + reach) * sy));
    if (x1 <= x0 || y1 <= y0) return;
    view.imageSmoothingEnabled = true;
    view.imageSmoothingQuality = 'medium';
    // The whole frame is drawn through a clip: each pixel inside comes out as drawing it all
    // would make it, so the parts drawn one after another never show a seam.
    view.save();
    view.beginPath();
    view.rect(x0, y0, x1 - x0, y1 - y0);
    view.clip();
    view.drawImage(frame, 0, 0, canvas.width, canvas.height);
    view.restore();
  }
  Module.plinkShow = function (source, x, y, w, h) {
    if (source !== frame) {
      frame = source;
      x = 0; y = 0; w = frame.width; h = frame.height;
    }
    paint(x, y, w, h);
  };
  // The page's test draws the whole frame afresh into a canvas of the same size, to compare.
  window.plinkPaintWhole = function (into) {
    var saved = view;
    view = into.getContext('2d', { alpha: false });
    try { paint(0, 0, frame.width, frame.height); } finally { view = saved; }
  };

  // The canvas's shown size fits the stage with the game's shape; its pixels are the screen
  // pixels it covers, one for one (any other count and the browser would scale the picture a
  // second time, blurring it), or the game's 794 x 538 where the screen has fewer.
  function fit() {
    var stage = $('stage');
    var scale = Math.min(stage.clientWidth / 794, stage.clientHeight / 538);
    var shownWidth = Math.floor(794 * scale), shownHeight = Math.floor(538 * scale);
    canvas.style.width = shownWidth + 'px';
    canvas.style.height = shownHeight + 'px';
    var density = window.devicePixelRatio || 1;
    var width = Math.round(shownWidth * density), height = Math.round(shownHeight * density);
    if (width < 794 || height < 538) {
      width = 794;
      height = 538;
    }
    // A new size empties the canvas: it is drawn again whole (and only then).
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      if (frame) paint(0, 0, frame.width, frame.height);
    }
  }
  // The stage changes with the window, a phone turned, full screen, and the note under the
  // picture coming or going; the pixels per CSS pixel with the zoom (which also resizes) and
  // when the window moves to another screen.
  if (window.ResizeObserver) {
    new ResizeObserver(function () { if (started) fit(); }).observe($('stage'));
  } else {
    window.addEventListener('resize', function () { if (started) fit(); });
  }
  (function followDensity() {
    if (!window.matchMedia) return;
    matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)').addEventListener('change', function () {
      if (started) fit();
      followDensity();
    }, { once: true });
  })();

  // --- started and ended ---
  Module.plinkStarted = function () {
    started = true;
    window.plinkStartedAt = performance.now();  // from the start of navigation: the title is on screen
    loading.remove();
    bar.hidden = false;
    fit();
    canvas.focus();
    if (touchScreen) Module._plink_touch_screen();
    window.plinkRunning = true;
  };
  Module.plinkEnded = function (code, why) {
    window.plinkExit = code;
    if (!started) {
      Module.plinkFailed(why ? why + '.' : 'it stopped on an error (see the console).');
      return;
    }
    document.body.innerHTML = '';
    var p = document.createElement('p');
    p.className = 'message';
    p.textContent = (code === 0 ? 'Plinkerton has ended.' : 'Plinkerton stopped on an error: ' + (why || 'see the console') + '.') +
                    ' Reload the page to play again.';
    document.body.appendChild(p);
  };

  // --- the note under the picture ---
  function say(text) { note.textContent = text; }
  // Said once, when the browser does not let the page keep its data (app/web_save.js).
  Module.plinkNotKept = function () {
    window.plinkNotKept = true;
    say('This browser does not let the page keep data: the game plays on, but scores will not be kept ' +
        'when the page is closed. "Download the save file" takes them with you.');
  };

  // --- full screen ---
  var fullscreen = $('fullscreen');
  var root = document.documentElement;
  var request = root.requestFullscreen || root.webkitRequestFullscreen;
  if (!request) fullscreen.hidden = true;
  function goFullScreen() {
    Promise.resolve(request.call(root)).then(function () {
      // A phone turns to the game's shape where it lets a page ask.
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape').catch(function () {});
      return undefined;
    }).catch(function (e) { say('Full screen is not available: ' + e.message); });
    canvas.focus();
  }
  fullscreen.addEventListener('click', goFullScreen);
  // The game's own keys for it (F11, Alt+Enter) come here from the program.
  Module.plinkToggleFullScreen = function () {
    var exit = document.exitFullscreen || document.webkitExitFullscreen;
    if (document.fullscreenElement || document.webkitFullscreenElement) {
      if (exit) exit.call(document);
    } else if (request) {
      goFullScreen();
    }
  };

  // --- the touch screen: the pause banner then says to tap ---
  function touched() {
    if (touchScreen) return;
    touchScreen = true;
    if (started && Module._plink_touch_screen) Module._plink_touch_screen();
  }
  if (window.matchMedia && matchMedia('(pointer: coarse)').matches) touched();
  window.addEventListener('touchstart', touched, { passive: true, once: true });

  // --- the save file's buttons ---
  $('download').addEventListener('click', function () {
    canvas.focus();
    var bytes = Module.plinkSaveBytes ? Module.plinkSaveBytes() : null;
    if (!bytes) { say('There is no save file yet.'); return; }
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = 'l1hs.dat';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
  });
  $('load').addEventListener('change', function (e) {
    var input = e.target, file = input.files && input.files[0];
    input.value = '';
    canvas.focus();
    if (!file) return;
    file.arrayBuffer().then(function (buffer) {
      // The game's window is made again on the canvas: at the game's own size, so that SDL
      // takes no size from the page (fit() scales it again after).
      canvas.style.width = '794px';
      canvas.style.height = '538px';
      var refused = Module.plinkLoadSave(new Uint8Array(buffer));
      fit();
      window.plinkLoadAnswer = refused;
      say(refused ? 'Not loaded: ' + refused + ' (the save is kept as it was).'
                  : 'Loaded ' + file.name + ': the game starts again from it.');
    }).catch(function (err) { say('Cannot read ' + file.name + ': ' + err.message); });
  });
})();
