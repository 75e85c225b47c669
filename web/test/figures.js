// The browser build's figures, one line each as scripts/bench prints them (NAME VALUE UNIT GOAL):
// - web.first_frame_ms: from the page's load (navigation start, a first visit in a fresh
//   browser profile) to the end of the game's first frame, in headless Chromium;
// - web.native_first_frame_ms: from the native program's start to the end of its first frame,
//   in a window (run this under Xvfb), measured in turn with the page;
// - web.first_frame_ratio: the median of the two, pair by pair;
// - web.bundle_gz_mb: what the page downloads, gzipped.
// Needs TT_WEB_SITE and TT_NATIVE_GAME, as the tests do.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const { launch } = require('./support/browser');
const { GamePage } = require('./support/game');
const { run } = require('./support/run');
const { startServer } = require('./support/server');
const { nativeGame, site } = require('./support/setup');

const kPairs = 5;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function pageFirstFrame(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    return await new GamePage(await context.newPage()).open(url);
  } finally {
    await context.close();
  }
}

async function nativeFirstFrame() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tt-first-frame-'));
  try {
    const started = Date.now();
    const result = await run(nativeGame(), ['--frames', '1', '--profile', 'profile.db',
      '--frame-stats', '--report', 'report.json'], folder);
    if (result.code !== 0) throw new Error(`the native game failed: ${result.output}`);
    const report = JSON.parse(fs.readFileSync(path.join(folder, 'report.json'), 'utf8'));
    return report.frameStats.firstFrameAt * 1000 - started;
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

function bundleGzMb() {
  let bytes = 0;
  for (const file of fs.readdirSync(site()))
    bytes += zlib.gzipSync(fs.readFileSync(path.join(site(), file)), { level: 9 }).length;
  return bytes / (1024 * 1024);
}

async function main() {
  if (!process.env.DISPLAY) throw new Error('the native first frame needs a display: run this under xvfb-run');
  const server = await startServer(site());
  const browser = await launch();
  try {
    const web = [], native = [], ratios = [];
    for (let i = 0; i < kPairs; i++) {
      web.push(await pageFirstFrame(browser, server.url));
      native.push(await nativeFirstFrame());
      ratios.push(web[i] / native[i]);
    }
    const line = (name, value, unit, goal = '') => console.log(`${name} ${value.toFixed(2)} ${unit} ${goal}`.trim());
    line('web.first_frame_ms', median(web), 'ms');
    line('web.native_first_frame_ms', median(native), 'ms');
    line('web.first_frame_ratio', median(ratios), 'x', '<=3.0');
    line('web.bundle_gz_mb', bundleGzMb(), 'MB', '<=8');
  } finally {
    await browser.close();
    server.stop();
  }
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
