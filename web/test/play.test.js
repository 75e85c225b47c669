// A player in a desktop browser taps from the splash through the menu and the garage into a
// level; the pictures of those moments are close to the native build's pictures of the same
// moments (the native run taps the same buttons at the same game times, on its own renderer).
// The page draws through WebGL here, as it does where a GPU draws it.
'use strict';
const assert = require('node:assert/strict');
const test = require('node:test');

const { GamePage } = require('./support/game');
const { Moments } = require('./support/moments');
const { kDesktop, serveAndLaunch } = require('./support/session');

const kSeed = 1;

test('taps lead from the splash to a level, and each moment looks as it does natively', async (t) => {
  const { server, browser } = await serveAndLaunch(t);
  const context = await browser.newContext(kDesktop);
  const game = new GamePage(await context.newPage());
  // Both runs draw the same random numbers (which games the menu offers, for one).
  await game.open(`${server.url}?seed=${kSeed}&renderer=gpu`);
  assert.equal(await game.painter(), 'gpu');

  const moments = new Moments(game, 'play', kSeed);

  await game.waitForGameTime(1.0);
  await moments.shoot('splash');
  // A phone's browser holds sound until the first gesture. Headless Chromium counts the
  // test's own page load as one, so the test holds the game's sound as a phone would.
  const sound = () => game.page.evaluate(() => window.audioContexts.map((c) => c.state));
  await game.page.evaluate(() => Promise.all(window.audioContexts.map((c) => c.suspend())));
  assert.deepEqual(await sound(), ['suspended']);

  await game.waitForScene('Menu');
  await moments.tap('Canvas/PrivacyPolicy/Window/Accept');
  await game.page.waitForTimeout(1000);
  assert.deepEqual(await sound(), ['running'], 'the first tap starts the sound');
  // Hidden, the page runs no frames and holds the sound; shown again, the sound goes on.
  const setHidden = (hidden) => game.page.evaluate(async (h) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
    await new Promise((resolve) => setTimeout(resolve, 200));
  }, hidden);
  await setHidden(true);
  assert.deepEqual(await sound(), ['suspended'], 'a hidden page keeps playing sound');
  await setHidden(false);
  assert.deepEqual(await sound(), ['running']);
  await moments.shoot('menu');

  await moments.tap('Canvas/MainPanel/Play');
  await game.waitForObject('Canvas/vehicleSelection/Continue');
  await game.page.waitForTimeout(1000);
  await moments.shoot('garage');

  await moments.tap('Canvas/vehicleSelection/Continue');
  await moments.tap('Canvas/ModePanel/Mode0');
  await moments.tap('Canvas/LevelSelection/Levels/Level1');
  await game.waitForScene('Level');
  await game.waitForGameTime((await game.time()) + 2.0);
  await moments.shoot('level');
  assert.deepEqual(game.errors, []);

  await moments.compareNatively(t, browser);
});
