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
  // The player's data lives in the browser's IndexedDB (saved-files.js). main() waits for the
  // lock across tabs and for the files to be read back.
  var folder = ENV['XDG_DATA_HOME'] = '/userdata';
  FS.mkdir(folder);
  addRunDependency('userdata');
  Module['claimProfileWriter'](function () {
    Module['savedFiles'].load(folder).then(function () {
      if (!Module['profileWriter']) Module['savedFiles'].readOnly();
      removeRunDependency('userdata');
    });
  });
});

Module['persistUserData'] = function () {
  if (ENVIRONMENT_IS_NODE) return;
  try {
    Module['savedFiles'].save();
  } catch (error) {
    // The game plays on; its data stays in memory until the next save.
    err('Cannot save the game in the browser\'s storage: ' + error);
  }
};
