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
    removeRunDependency('userdata');
  });
});

// Writes what changed under the user data folder to IndexedDB. The game calls it after each
// write of the profile. One write to IndexedDB runs at a time; calls during it are covered by
// one more once it is done. `userDataSaves` counts the calls (asked) and how many of them are
// in IndexedDB (done).
Module['userDataSaves'] = { asked: 0, done: 0 };
Module['persistUserData'] = (function () {
  var saves = Module['userDataSaves'];
  var writing = false;
  function write() {
    writing = true;
    var covers = saves.asked;
    FS.syncfs(false, function (error) {
      if (error) err('Cannot save the game in the browser\'s storage: ' + error);
      else saves.done = covers;
      writing = false;
      if (saves.asked > covers) write();
    });
  }
  return function () {
    if (ENVIRONMENT_IS_NODE) return;
    saves.asked++;
    if (!writing) write();
  };
})();
