// Runs inside the game's module before main(), in the browser and under node.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (ENVIRONMENT_IS_NODE) {
    // A headless run under node reads and writes the files it is given (an input timeline,
    // a run report, screenshots) in the working folder, by relative paths.
    FS.mkdir('/host');
    FS.mount(NODEFS, { root: process.cwd() }, '/host');
    FS.chdir('/host');
    return;
  }
  // The player's data (the profile, the analytics log) lives in the browser's IndexedDB.
  // Reading it back holds main() until it is there.
  var folder = ENV['XDG_DATA_HOME'] = '/userdata';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('userdata');
  FS.syncfs(true, function (error) {
    if (error) err('Cannot read the saved game from the browser\'s storage: ' + error);
    else Module['userDataStore'].loaded(folder);
    removeRunDependency('userdata');
  });
});

// Writes what changed under the user data folder to IndexedDB, in the entries IDBFS reads
// back at the next start. The game calls it after each write of the profile; the changes go
// out in one transaction that is made and committed before the call returns, so the browser
// has them even if the tab closes in the next moment. `userDataSaves` counts the calls
// (asked) and how many of them are in IndexedDB (done).
Module['userDataSaves'] = { asked: 0, done: 0 };
Module['userDataStore'] = (function () {
  var saves = Module['userDataSaves'];
  var folder = null;
  // What IndexedDB holds: each path's modification time.
  var stored = {};
  // When the files were last looked at: a file changed in that millisecond, after the look,
  // has the same time as the copy stored.
  var lookedAt = 0;

  function localSet() {
    var entries = {};
    IDBFS.getLocalSet(FS.lookupPath(folder).node.mount, function (error, local) {
      if (error) throw error;
      entries = local.entries;
    });
    return entries;
  }

  function save() {
    saves.asked++;
    var covers = saves.asked;
    var db = folder && IDBFS.dbs[folder];
    if (!db) return;
    var local = localSet();
    var since = lookedAt;
    lookedAt = Date.now();
    var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    // Parents before what is in them.
    Object.keys(local).sort().forEach(function (path) {
      var time = local[path]['timestamp'].getTime();
      if (stored[path] === time && time < since) return;
      IDBFS.loadLocalEntry(path, function (error, entry) {
        if (error) throw error;
        store.put(entry, path);
      });
      stored[path] = time;
    });
    Object.keys(stored).forEach(function (path) {
      if (local[path]) return;
      store.delete(path);
      delete stored[path];
    });
    transaction.oncomplete = function () {
      saves.done = Math.max(saves.done, covers);
    };
    transaction.onerror = function (event) {
      err('Cannot save the game in the browser\'s storage: ' + transaction.error);
      event.preventDefault();
      // The next save writes everything again.
      stored = {};
    };
    if (transaction.commit) transaction.commit();
  }

  return {
    // The saved files are in place: what IndexedDB holds is what the folder holds.
    loaded: function (mounted) {
      folder = mounted;
      var local = localSet();
      Object.keys(local).forEach(function (path) {
        stored[path] = local[path]['timestamp'].getTime();
      });
      lookedAt = Date.now();
    },
    save: save,
  };
})();
Module['persistUserData'] = function () {
  if (ENVIRONMENT_IS_NODE) return;
  try {
    Module['userDataStore'].save();
  } catch (error) {
    // The game plays on; its data stays in memory until the next save.
    err('Cannot save the game in the browser\'s storage: ' + error);
  }
};
