// Two tabs of the game: the first writes the saved game, the second shows it read-only and
// says so, and takes over once the first has closed.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const test = require('node:test');

const { launchKeeping } = require('./support/browser');
const { GamePage } = require('./support/game');
const { kDesktop } = require('./support/session');
const { startServer } = require('./support/server');
const { outputFolder, site } = require('./support/setup');

const saves = (game) => game.page.evaluate(() => ({ ...Module.userDataSaves, writer: Module.profileWriter }));
const notices = (game) => game.page.evaluate(() => window.storageNotices);

async function acceptPrivacy(game) {
  await game.tap('Canvas/PrivacyPolicy/Window/Accept');
  await game.waitUntil('the notice to close', async () => !(await game.locate('Canvas/PrivacyPolicy/Window/Accept')), 5000);
}

test('a second tab shows the saved game read-only and takes over when the first closes', async (t) => {
  const out = outputFolder('tabs');
  const server = await startServer(site());
  t.after(() => server.stop());
  const context = await launchKeeping(path.join(out, 'browser'), kDesktop);
  t.after(() => context.close());

  const first = new GamePage(await context.newPage());
  await first.open(server.url);
  await first.waitForScene('Menu');
  await acceptPrivacy(first);
  await first.waitUntil('the first tab\'s save', async () => (await saves(first)).done >= 1, 5000);

  const second = new GamePage(await context.newPage());
  await second.open(server.url);
  await second.waitForScene('Menu');
  await second.waitForObject('Canvas/MainPanel/Play');
  // The first tab's progress is there, and the page says why nothing is saved here.
  assert.equal(await second.locate('Canvas/PrivacyPolicy/Window/Accept'), null);
  assert.deepEqual(await notices(second), ['other-tab']);
  assert.match(await second.page.textContent('#saving'), /another tab.*nothing that changes in this session is saved/);
  await second.page.screenshot({ path: path.join(out, 'second-tab.png') });
  // Its writes stay in the tab.
  await second.tap('Canvas/MainPanel/Play');
  await second.waitForObject('Canvas/vehicleSelection/Continue');
  await second.tap('Canvas/vehicleSelection/Continue');
  await second.waitForObject('Canvas/ModePanel/Mode0');
  const readOnly = await saves(second);
  assert.equal(readOnly.writer, false);
  assert.equal(readOnly.done, 0);
  assert.ok(second.errors.some((e) => /cannot be written \(another running copy of the game is using it\)/.test(e)), second.errors.join('\n'));

  // The first tab closes: the second starts again as the one that saves.
  const reloaded = second.page.waitForEvent('load');
  await first.page.close({ runBeforeUnload: true });
  await reloaded;
  await second.page.waitForFunction(() => window.firstFrameMs !== undefined, null, { timeout: 60000 });
  await second.waitForScene('Menu');
  assert.deepEqual(await notices(second), ['took-over']);
  assert.equal((await saves(second)).writer, true);
  await second.tap('Canvas/MainPanel/Play');
  await second.tap('Canvas/vehicleSelection/Continue');
  await second.waitUntil('a save from the tab that took over', async () => (await saves(second)).done >= 1, 5000);
});
