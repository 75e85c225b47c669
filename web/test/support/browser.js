// Debian's Chromium, headless, as this machine runs it: no background connections (the
// network is closed), WebGL on the software rasteriser, and sound held until a gesture as on
// a phone.
'use strict';
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const args = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
  '--enable-unsafe-swiftshader',
  '--autoplay-policy=user-gesture-required',
];

function executable() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Chromium's sandbox stays on, but for root, under whom it cannot start.
const chromiumSandbox = process.getuid?.() !== 0;

// `extra` adds switches of Chromium's own (as --disable-webgl).
function launch(extra = []) {
  return chromium.launch({ executablePath: executable(), args: [...args, ...extra], chromiumSandbox });
}

// A browser that keeps its profile (and so the page's IndexedDB) in `folder`.
function launchKeeping(folder, contextOptions) {
  return chromium.launchPersistentContext(folder, {
    executablePath: executable(),
    args,
    chromiumSandbox,
    ...contextOptions,
  });
}

module.exports = { launch, launchKeeping };
