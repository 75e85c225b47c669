// The player's profile lives in the browser's storage: each write is saved as it is made, so a
// closed tab or browser, opened again, shows what the player did.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const test = require('node:test');

const { launchKeeping } = require('./support/browser');
const { GamePage } = require('./support/game');
const { kDesktop } = require('./support/session');
const { startServer } = require('./support/server');
const { outputFolder, site } = require('./support/setup');

// Opens the game in a new tab of `context`: the privacy notice, accepted before, stays closed.
async function expectNoticeAccepted(context, url, lost) {
  const game = new GamePage(await context.newPage());
  await game.open(url);
  await game.waitForScene('Menu');
  await game.waitForObject('Canvas/MainPanel/Play');
  assert.equal(await game.locate('Canvas/PrivacyPolicy/Window/Accept'), null, lost);
  assert.deepEqual(game.errors, []);
}

test('a choice the player made is there when the browser is opened again', async (t) => {
  const server = await startServer(site());
  t.after(() => server.stop());
  const profile = path.join(outputFolder('storage'), 'browser');

  let context = await launchKeeping(profile, kDesktop);
  let game = new GamePage(await context.newPage());
  await game.open(server.url);
  await game.waitForScene('Menu');
  // Accepting the privacy notice writes "PrivacyPolicy", which the page saves at once.
  await game.tap('Canvas/PrivacyPolicy/Window/Accept');
  await game.waitUntil('the notice to close', async () => !(await game.locate('Canvas/PrivacyPolicy/Window/Accept')), 5000);
  const asked = await game.page.evaluate(() => Module.userDataSaves.asked);
  const written = Date.now();
  await game.waitUntil('the save', () => game.page.evaluate((n) => Module.userDataSaves.done >= n, asked), 5000);
  t.diagnostic(`in the browser's storage ${Date.now() - written} ms after the write`);
  assert.deepEqual(game.errors, []);
  await context.close();

  context = await launchKeeping(profile, kDesktop);
  t.after(() => context.close());
  await expectNoticeAccepted(context, server.url, 'the privacy notice shows again: the acceptance was lost');
});

test('a tab closed straight after a choice keeps it', async (t) => {
  const server = await startServer(site());
  t.after(() => server.stop());
  const profile = path.join(outputFolder('storage-closed-tab'), 'browser');
  const context = await launchKeeping(profile, kDesktop);
  t.after(() => context.close());
  const game = new GamePage(await context.newPage());
  await game.open(server.url);
  await game.waitForScene('Menu');
  const before = await game.page.evaluate(() => Module.userDataSaves.asked);
  await game.tap('Canvas/PrivacyPolicy/Window/Accept');
  // Closed in the frame after the one that wrote the choice, with its save still under way.
  await game.page.waitForFunction((n) => Module.userDataSaves.asked > n, before, { polling: 'raf' });
  const saves = await game.page.evaluate(() => ({ ...Module.userDataSaves }));
  await game.page.close({ runBeforeUnload: true });
  t.diagnostic(`closed with ${saves.done} of ${saves.asked} saves in the browser's storage`);

  await expectNoticeAccepted(context, server.url, 'the privacy notice shows again: the acceptance was lost with the tab');
});
