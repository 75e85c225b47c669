// The platform's services in a browser: the game is offline when the browser is, an address
// the game opens comes up in a new tab, and leaving the game says so on the page.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const test = require('node:test');

const { GamePage } = require('./support/game');
const { kDesktop, serveAndLaunch } = require('./support/session');
const { outputFolder } = require('./support/setup');

// The game in a desktop tab, at its menu.
async function openAtMenu(t) {
  const { server, browser } = await serveAndLaunch(t);
  const context = await browser.newContext(kDesktop);
  const game = new GamePage(await context.newPage());
  await game.open(server.url);
  await game.waitForScene('Menu');
  return { server, context, game };
}

test('the browser going offline brings up the connection notice, and retrying online clears it', async (t) => {
  const { context, game } = await openAtMenu(t);
  await game.tap('Canvas/PrivacyPolicy/Window/Accept');

  // The gate looks every ten seconds.
  await context.setOffline(true);
  await game.waitForObject('InternetGate/Offline/Window/Retry', 15000);

  await context.setOffline(false);
  await game.tap('InternetGate/Offline/Window/Retry');
  await game.waitUntil('the notice to close', async () => !(await game.locate('InternetGate/Offline/Window/Retry')), 5000);
  await game.tap('Canvas/MainPanel/Play');
  await game.waitForObject('Canvas/vehicleSelection/Continue');
  // The gate's own line for the check that found the browser offline.
  assert.deepEqual(game.errors, ['Error']);
});

test('the privacy policy opens in a new tab', async (t) => {
  const { server, context, game } = await openAtMenu(t);
  // Nothing outside this machine is reached: the new tab's request is answered here.
  await context.route((url) => !url.href.startsWith(server.url), (route) => route.fulfill({ body: 'policy' }));
  const opened = context.waitForEvent('page');
  await game.tap('Canvas/PrivacyPolicy/Window/Policy');
  const tab = await opened;
  await tab.waitForLoadState();
  assert.equal(tab.url(), 'https://torquetrail.example.com/privacy');
  // The game's own tab plays on.
  assert.equal(await game.scene(), 'Menu');
  assert.equal(context.pages().length, 2);
  assert.deepEqual(game.errors, []);
});

test('leaving the game from its menu ends it with a notice on the page', async (t) => {
  const { game } = await openAtMenu(t);
  for (const button of ['Canvas/PrivacyPolicy/Window/Accept', 'Canvas/MainPanel/Exit', 'Canvas/ExitPanel/Window/Yes'])
    await game.tap(button);
  await game.page.waitForFunction(() => /has ended/.test(document.getElementById('status').textContent));
  await game.page.screenshot({ path: path.join(outputFolder('ended'), 'ended.png') });
  assert.deepEqual(game.errors, []);
});
