// The browser build's figures, one line each as scripts/bench prints them (NAME VALUE UNIT GOAL):
// - web.first_frame_ms: from the page's load (navigation start, a first visit in a fresh
//   browser profile) to the end of the game's first frame, in headless Chromium;
// - web.native_first_frame_ms: from the native program's start to the end of its first frame,
//   in a window (run this under Xvfb), measured in turn with the page;
// - web.first_frame_ratio: the median of the two, pair by pair;
// - web.first_frame_slow_link_s: page load to the first frame over a link of 9 Mbit/s each way
//   with 40 ms of latency, as the browser emulates it, on a first visit;
// - web.phone_fps: frames a second while driving a level on a phone's screen (844 x 390 page
//   pixels at a density of 3), a finger on the gas;
// - web.bundle_gz_mb: what a first visit downloads, as the server sends it gzipped.
// Needs TT_WEB_SITE and TT_NATIVE_GAME, as the tests do.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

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

// Every file but the compressed copies, each counted as its gzip copy where it has one.
function bundleGzMb() {
  let bytes = 0;
  for (const file of fs.readdirSync(site())) {
    if (file.endsWith('.gz') || file.endsWith('.br')) continue;
    const zipped = path.join(site(), file + '.gz');
    bytes += fs.statSync(fs.existsSync(zipped) ? zipped : path.join(site(), file)).size;
  }
  return bytes / (1024 * 1024);
}

async function slowLinkFirstFrame(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    const bytesPerSecond = 9e6 / 8;
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 40, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
    });
    return (await new GamePage(page).open(url, 120000)) / 1000;
  } finally {
    await context.close();
  }
}

async function phoneFps(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  try {
    const game = new GamePage(await context.newPage());
    await game.open(url);
    const gas = await game.driveFirstLevel();
    const cdp = await context.newCDPSession(game.page);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: gas.x, y: gas.y, id: 1 }] });
    await game.page.waitForTimeout(1000);
    // Frames the page drew in five seconds of driving.
    const fps = await game.page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const start = performance.now();
      const count = (now) => {
        frames++;
        if (now - start < 5000) requestAnimationFrame(count);
        else resolve(frames / ((now - start) / 1000));
      };
      requestAnimationFrame(count);
    }));
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    return fps;
  } finally {
    await context.close();
  }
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
    line('web.first_frame_ratio', median(ratios), 'x', '<=2.0');
    line('web.first_frame_slow_link_s', await slowLinkFirstFrame(browser, server.url), 's', '<=6');
    line('web.phone_fps', await phoneFps(browser, server.url), 'fps', '>=50');
    line('web.bundle_gz_mb', bundleGzMb(), 'MB', '<=4.0');
  } finally {
    await browser.close();
    server.stop();
  }
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
