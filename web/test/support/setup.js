// What scripts/web --test hands the tests: the built site, the linked game, the native game
// beside it and a folder for what the tests write.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set; run the browser tests with scripts/web --test`);
  return value;
}

const site = () => required('TT_WEB_SITE');
// The linked game (torquetrail.js and its files by their plain names), which node runs.
const webGame = () => required('TT_WEB_GAME');
const nativeGame = () => required('TT_NATIVE_GAME');

// A fresh folder under the tests' output folder.
function outputFolder(name) {
  const folder = path.join(required('TT_TEST_OUT'), name);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  return folder;
}

module.exports = { site, webGame, nativeGame, outputFolder };
