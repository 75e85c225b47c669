// One tab at a time writes the saved game: each tab has a copy of the files of its own, and the
// last to save would win. Before main() the page asks the browser for a lock held across its
// tabs (Web Locks). The tab that gets it writes, holding it until it closes; another tab shows
// the saved game read-only, as a second running copy does on the desktop, and waits for the
// lock: once the writing tab has gone it starts again, reading what that tab saved, and writes
// from then on. `Module.profileWriter` says which this tab is (the profile lock asks it).
Module['profileWriter'] = true;
Module['claimProfileWriter'] = function (done) {
  var kLock = 'torquetrail-profile';
  if (!navigator.locks) {
    done();
    return;
  }
  var forever = new Promise(function () {});
  navigator.locks.request(kLock, { ifAvailable: true }, function (lock) {
    if (lock) {
      done();
      return forever;
    }
    Module['profileWriter'] = false;
    if (Module['onStorageNotice'])
      Module['onStorageNotice']('other-tab', 'Another running copy of the game, in another tab, is using the saved game: ' +
        'its progress is shown, but nothing that changes in this session is saved.');
    done();
    navigator.locks.request(kLock, function () {
      if (Module['onProfileWriterFree']) Module['onProfileWriterFree']();
      return forever;
    });
  }).catch(function (error) {
    // Locks refused (a sandboxed frame): the tab writes, as a page without them did.
    err('Cannot lock the saved game across tabs: ' + error);
    done();
  });
};
