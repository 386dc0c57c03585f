// The page's save file, run inside plinkerton.js before it starts. The folder /save is kept
// in IndexedDB where the browser allows it; where it does not (no IndexedDB, or one that
// refuses), the game plays from memory and the page says once that scores will not be kept
// (Module.plinkNotKept, index.html). Also the save file's two buttons: taken home as it
// stands, and brought in after the game has read it as it reads its own.

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  // The game writes its save file only by renaming a new one over it: that rename is when
  // the folder goes to IndexedDB. Watching for it costs nothing between saves, where
  // looking at the file after every step of the game did.
  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (to.indexOf('/save/') === 0) Module.plinkPersist();
  };
  var db = null;
  try {
    db = typeof indexedDB === 'undefined' ? null : indexedDB;
  } catch (e) {  // some browsers throw on a page that may not keep data
    db = null;
  }
  if (!db) {
    Module.plinkSaveNotKept('this browser has no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('plink-save');
  FS.syncfs(true, function (err) {
    if (err) Module.plinkSaveNotKept('IndexedDB refused: ' + err);
    removeRunDependency('plink-save');
  });
});

(function () {
  var kept = true;
  // Said once: the page's note, and the console for whoever looks.
  Module.plinkSaveNotKept = function (why) {
    if (!kept) return;
    kept = false;
    console.warn('plinkerton: the save is kept in memory only (' + why + ')');
    if (Module.plinkNotKept) Module.plinkNotKept();
  };

  // The game replaced its save file whole (a temporary file renamed over it); this sends the
  // folder to IndexedDB, one transfer at a time, the latest state last.
  var busy = false, again = false;
  Module.plinkPersist = function persist() {
    if (!kept) return;
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) Module.plinkSaveNotKept('IndexedDB refused the save: ' + err);
      if (again) { again = false; persist(); return; }
      if (!err && Module.plinkPersisted) Module.plinkPersisted();
    });
  };
})();

// The save file's bytes as the game last wrote it; null before it has written one.
Module.plinkSaveBytes = function () {
  try {
    return FS.readFile('/save/l1hs.dat');
  } catch (e) {
    return null;
  }
};

// Takes `bytes` as the save file when the game reads them as it reads its own, and starts
// the game again from it: returns ''. Otherwise returns what the game would have said, and
// the save stays as it was.
Module.plinkLoadSave = function (bytes) {
  var folder = '/incoming';
  if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
  FS.readdir(folder).forEach(function (name) {
    if (name !== '.' && name !== '..') FS.unlink(folder + '/' + name);
  });
  FS.writeFile(folder + '/l1hs.dat', bytes);
  var refused = '';
  Module.plinkSaveRefused = function (message) { refused = message; };
  if (!Module.ccall('plink_check_save', 'number', ['string'], [folder + '/l1hs.dat'])) return refused;
  // As the game writes it: whole, then renamed over the old one.
  FS.writeFile('/save/l1hs.dat.loaded', bytes);
  FS.rename('/save/l1hs.dat.loaded', '/save/l1hs.dat');
  Module._plink_restart();
  return '';
};
