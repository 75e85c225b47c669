// What the page says when the game cannot start or cannot save: a download cut off (with a
// way to try again), a page opened from the disk, a browser that keeps no data for the page,
// storage that is full; and the server script on a port that is taken.
'use strict';
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const net = require('node:net');
const path = require('node:path');
const test = require('node:test');

const { GamePage } = require('./support/game');
const { kDesktop, serveAndLaunch } = require('./support/session');
const { outputFolder, site } = require('./support/setup');

const status = (game) => game.page.textContent('#status');
const notices = (game) => game.page.evaluate(() => window.storageNotices);
const saves = (game) => game.page.evaluate(() => ({ ...Module.userDataSaves }));

test('a download cut off shows why with a button that tries again', async (t) => {
  const out = outputFolder('download-reset');
  const { server, browser } = await serveAndLaunch(t);
  // The worker that keeps the game offline would answer in the page's place.
  const context = await browser.newContext({ ...kDesktop, serviceWorkers: 'block' });
  const game = new GamePage(await context.newPage());
  let cut = 0;
  await context.route(/torquetrail\.[0-9a-f]+\.data$/, (route) => {
    cut++;
    return route.abort('connectionreset');
  });
  await game.page.goto(server.url);
  await game.page.waitForSelector('#status button', { timeout: 30000 });
  assert.match(await status(game), /could not be downloaded.*Check the connection, then try again/s);
  await game.page.screenshot({ path: path.join(out, 'download-reset.png') });
  assert.equal(cut, 1);

  await context.unroute(/torquetrail\.[0-9a-f]+\.data$/);
  game.errors.length = 0;
  await game.page.click('#status button');
  await game.page.waitForFunction(() => window.firstFrameMs !== undefined, null, { timeout: 60000 });
  await game.waitForScene('Menu');
  assert.deepEqual(game.errors, []);
});

test('the page opened from the disk says how to serve it', async (t) => {
  const { browser } = await serveAndLaunch(t);
  const game = new GamePage(await browser.newPage(kDesktop));
  await game.page.goto('file://' + path.join(site(), 'index.html'));
  await game.page.waitForFunction(() => /web server/.test(document.getElementById('status').textContent));
  assert.match(await status(game), /python3 -m http\.server/);
  await game.page.screenshot({ path: path.join(outputFolder('file-url'), 'file-url.png') });
});

test('a browser that keeps no data for the page says so once and plays on', async (t) => {
  const { server, browser } = await serveAndLaunch(t);
  const context = await browser.newContext(kDesktop);
  // As with site data blocked: IndexedDB refuses the page.
  await context.addInitScript(() => {
    IDBFactory.prototype.open = function () {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  });
  const game = new GamePage(await context.newPage());
  await game.open(server.url);
  await game.waitForScene('Menu');
  await game.tap('Canvas/PrivacyPolicy/Window/Accept');
  await game.tap('Canvas/MainPanel/Play');
  await game.waitForObject('Canvas/vehicleSelection/Continue');
  assert.deepEqual(await notices(game), ['refused']);
  assert.match(await game.page.textContent('#saving'), /does not let this page store data.*nothing that changes in this session is saved/);
  await game.page.screenshot({ path: path.join(outputFolder('storage-refused'), 'storage-refused.png') });
  assert.equal((await saves(game)).done, 0);
});

test('full storage is said once, a save it aborts is not counted, and saving resumes with room', async (t) => {
  const { server, browser } = await serveAndLaunch(t);
  const context = await browser.newContext(kDesktop);
  const game = new GamePage(await context.newPage());
  const cdp = await context.newCDPSession(game.page);
  const origin = new URL(server.url).origin;
  await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  await game.open(server.url);
  await game.waitForScene('Menu');

  await game.tap('Canvas/PrivacyPolicy/Window/Accept');
  await game.waitUntil('the aborted save', async () => (await saves(game)).failed >= 1, 5000);
  await game.tap('Canvas/MainPanel/Play');
  await game.tap('Canvas/vehicleSelection/Continue');
  await game.waitUntil('the second aborted save', async () => (await saves(game)).failed >= 2, 5000);
  assert.equal((await saves(game)).done, 0);
  assert.deepEqual(await notices(game), ['full']);
  await game.page.screenshot({ path: path.join(outputFolder('storage-full'), 'storage-full.png') });

  await cdp.send('Storage.overrideQuotaForOrigin', { origin });
  const asked = (await saves(game)).asked;
  await game.tap('Canvas/ModePanel/Mode0');
  await game.waitUntil('a save with room again', async () => (await saves(game)).done > asked, 5000);
});

test('the server says when its port is taken', async () => {
  const taken = net.createServer();
  await new Promise((resolve) => taken.listen(0, '127.0.0.1', resolve));
  const port = taken.address().port;
  try {
    const server = spawn('python3', [path.join(__dirname, '..', 'serve.py'), site(), `127.0.0.1:${port}`]);
    let output = '';
    server.stderr.on('data', (d) => (output += d));
    const code = await new Promise((resolve) => server.on('close', resolve));
    assert.equal(code, 1);
    assert.match(output, new RegExp(`port ${port} on 127\\.0\\.0\\.1 is taken by another program`));
  } finally {
    taken.close();
  }
});
