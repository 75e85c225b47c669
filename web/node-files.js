// Put before the game's module: under node its data file lies beside the script, wherever the
// run's working folder is. A page gives its own Module, which this leaves alone.
if (typeof process === 'object' && process.versions && process.versions.node) {
  var Module = {
    locateFile: function (file) {
      return require('path').join(__dirname, file);
    },
  };
}
