// Installable and offline: the page names its manifest; after the first visit the game starts
// with no network (and its connection notice says it is offline); a new build on the server is
// what the next start shows.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const { launchKeeping } = require('./support/browser');
const { GamePage } = require('./support/game');
const { kDesktop } = require('./support/session');
const { startServer } = require('./support/server');
const { outputFolder, site } = require('./support/setup');

test('after the first visit the game starts offline, and a new build shows at the next start', async (t) => {
  const out = outputFolder('offline');
  // A copy of the site, which the test changes as a new build would.
  const served = path.join(out, 'site');
  fs.cpSync(site(), served, { recursive: true });
  const server = await startServer(served);
  t.after(() => server.stop());
  // Each start is the browser started again on the same profile.
  const profile = path.join(out, 'browser');
  const start = async (offline) => {
    const context = await launchKeeping(profile, { ...kDesktop, offline });
    return { context, game: new GamePage(await context.newPage()) };
  };

  const { context, game: first } = await start(false);
  await first.open(server.url);
  const manifest = await first.page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.equal(manifest.display, 'fullscreen');
  assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));
  // The worker has kept every file of the build.
  const kept = await first.page.evaluate(() => document.documentElement.outerHTML.match(/torquetrail\.[0-9a-f]{12}\.js/)[0]);
  await first.page.waitForFunction(async (script) => {
    const names = await caches.keys();
    for (const name of names) {
      const cache = await caches.open(name);
      if ((await cache.keys()).some((r) => r.url.endsWith(script))) return (await cache.keys()).length >= 7;
    }
    return false;
  }, kept, { timeout: 30000, polling: 200 });
  await context.close();

  // Started again with no network at all.
  const second = await start(true);
  const offline = second.game;
  await offline.open(server.url);
  await offline.waitForScene('Menu');
  assert.equal(await offline.page.evaluate(() => navigator.onLine), false);
  await offline.tap('Canvas/PrivacyPolicy/Window/Accept');
  await offline.waitForObject('InternetGate/Offline/Window/Retry', 15000);
  await offline.page.screenshot({ path: path.join(out, 'offline-start.png') });
  await second.context.close();

  // A new build on the server: the next start shows it.
  const page = path.join(served, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<title>', '<meta name="build" content="rebuilt">\n<title>'));
  fs.rmSync(page + '.gz');
  fs.rmSync(page + '.br');
  const third = await start(false);
  t.after(() => third.context.close());
  await third.game.open(server.url);
  assert.equal(await third.game.page.getAttribute('meta[name=build]', 'content'), 'rebuilt');
});
