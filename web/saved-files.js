// The player's files (the profile, the analytics log) in the browser's IndexedDB, copied into
// the game's folder in memory before main() and saved back after each write of the profile.
//
// The database and its layout are those the pages of earlier builds kept the files in (one
// database named after the folder, one store of entries by full path holding a timestamp, a
// mode and, for files, the contents), so a player's progress carries over.
//
// A save goes out in one transaction that is made and committed before the call returns, so the
// browser has it even if the tab closes in the next moment. `Module.userDataSaves` counts the
// saves asked, those that reached IndexedDB (done) and those that failed: a transaction that
// aborts (the storage is full, the browser cleared it) is not counted as done, and the next
// save writes every file again.
Module['userDataSaves'] = { asked: 0, done: 0, failed: 0 };
Module['savedFiles'] = (function () {
  var kVersion = 21;
  var kStore = 'FILE_DATA';
  var saves = Module['userDataSaves'];
  var folder = null;
  var db = null;
  // What IndexedDB holds, as far as this page knows: each path's modification time.
  var stored = {};
  // When the files were last looked at: a file changed in that millisecond, after the look,
  // has the same time as the copy stored.
  var lookedAt = 0;
  // Moves on when a save aborts: a save made before the page heard of it assumed the aborted
  // one's files were stored, so its completion covers nothing.
  var epoch = 0;
  var toldFull = false;

  function tell(kind, text) {
    err(text);
    if (Module['onStorageNotice']) Module['onStorageNotice'](kind, text);
  }

  function openDatabase(name) {
    return new Promise(function (resolve, reject) {
      var request;
      try {
        if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('this browser has no IndexedDB');
        request = indexedDB.open(name, kVersion);
      } catch (e) {
        reject(e);
        return;
      }
      request.onupgradeneeded = function () {
        var upgrading = request.result;
        if (!upgrading.objectStoreNames.contains(kStore))
          upgrading.createObjectStore(kStore).createIndex('timestamp', 'timestamp', { unique: false });
      };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function (event) {
        event.preventDefault();
        reject(request.error || new Error('the browser refused to open it'));
      };
      request.onblocked = function () { reject(new Error('an older copy of the page holds it open')); };
    });
  }

  function readAll(database) {
    return new Promise(function (resolve, reject) {
      var entries = {};
      var transaction = database.transaction([kStore], 'readonly');
      var cursor = transaction.objectStore(kStore).openCursor();
      cursor.onsuccess = function () {
        var at = cursor.result;
        if (!at) return;
        entries[at.key] = at.value;
        at.continue();
      };
      transaction.oncomplete = function () { resolve(entries); };
      transaction.onabort = function () { reject(transaction.error || new Error('reading was aborted')); };
    });
  }

  // Every folder and file under the folder (the folder itself left out), with its time and mode.
  function localEntries() {
    var entries = {};
    (function walk(dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        var stat = FS.stat(path);
        if (!FS.isDir(stat.mode) && !FS.isFile(stat.mode)) return;
        entries[path] = { timestamp: stat.mtime, mode: stat.mode };
        if (FS.isDir(stat.mode)) walk(path);
      });
    })(folder);
    return entries;
  }

  function place(path, entry) {
    if (FS.isDir(entry.mode)) {
      try { FS.mkdir(path, entry.mode); } catch (e) { /* already there */ }
    } else if (FS.isFile(entry.mode) && entry.contents) {
      FS.writeFile(path, entry.contents, { canOwn: true });
      FS.chmod(path, entry.mode);
    } else {
      return;
    }
    var time = new Date(entry.timestamp).getTime();
    FS.utime(path, time, time);
    stored[path] = time;
  }

  function save() {
    saves.asked++;
    var covers = saves.asked;
    if (!db) return;
    // Read before the transaction is made, so a file that cannot be read leaves none half done.
    var local = localEntries();
    var since = lookedAt;
    lookedAt = Date.now();
    var puts = [];
    // Parents before what is in them.
    Object.keys(local).sort().forEach(function (path) {
      var time = local[path].timestamp.getTime();
      if (stored[path] === time && time < since) return;
      var entry = { timestamp: local[path].timestamp, mode: local[path].mode };
      if (FS.isFile(entry.mode)) entry.contents = FS.readFile(path);
      puts.push({ path: path, entry: entry, time: time });
    });
    var deletes = Object.keys(stored).filter(function (path) { return !local[path]; });
    var madeIn = epoch;
    var transaction;
    try {
      transaction = db.transaction([kStore], 'readwrite');
    } catch (e) {
      // The browser closed the database (its data cleared); nothing can be saved any more.
      saves.failed++;
      db = null;
      tell('lost', 'Cannot save progress (' + e.message + '): nothing that changes in this session is saved.');
      return;
    }
    var files = transaction.objectStore(kStore);
    puts.forEach(function (put) {
      files.put(put.entry, put.path);
      stored[put.path] = put.time;
    });
    deletes.forEach(function (path) {
      files.delete(path);
      delete stored[path];
    });
    transaction.oncomplete = function () {
      if (madeIn === epoch) saves.done = Math.max(saves.done, covers);
    };
    transaction.onabort = function () {
      saves.failed++;
      epoch++;
      stored = {};
      var error = transaction.error;
      if (error && error.name === 'QuotaExceededError') {
        if (!toldFull)
          tell('full', 'Cannot save progress (the browser\'s storage for this page is full): what changes is ' +
            'kept while the game runs and saved once there is room again.');
        toldFull = true;
      } else {
        err('Cannot save the game in the browser\'s storage: ' +
          (error ? error.name + ': ' + error.message : 'the save was aborted'));
      }
    };
    if (transaction.commit) transaction.commit();
  }

  return {
    // Copies the saved files into `mounted` (a folder in memory); resolves once they are there,
    // or once it is known that nothing can be saved (the player is told).
    load: function (mounted) {
      folder = mounted;
      return openDatabase(mounted).then(function (database) {
        return readAll(database).then(function (entries) {
          Object.keys(entries).sort().forEach(function (path) {
            if (path.indexOf(mounted + '/') === 0) place(path, entries[path]);
          });
          lookedAt = Date.now();
          db = database;
          // Kept unless the player clears it, not evicted when the disk runs low.
          if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
        });
      }).catch(function (error) {
        tell('refused', 'The browser does not let this page store data (' + (error && error.message || error) +
          '): nothing that changes in this session is saved.');
      });
    },
    save: save,
    // This tab shows the saved game but another one writes it.
    readOnly: function () { db = null; },
  };
})();
