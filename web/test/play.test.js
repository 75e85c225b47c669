// A player in a desktop browser taps from the splash through the menu and the garage into a
// level; the pictures of those moments are close to the native build's pictures of the same
// moments (the native run taps the same buttons at the same game times, on its own renderer).
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const { GamePage } = require('./support/game');
const { difference } = require('./support/images');
const { run } = require('./support/run');
const { kDesktop, serveAndLaunch } = require('./support/session');
const { nativeGame, outputFolder } = require('./support/setup');

// Mean and worst-cell differences (0 to 255) that still count as the same picture: the browser
// draws through WebGL, the native headless run through the software rasteriser, and the two
// runs' frames fall at slightly different moments.
const kCloseMean = 3;
const kCloseCell = 15;
const kSeed = 1;

test('taps lead from the splash to a level, and each moment looks as it does natively', async (t) => {
  const out = outputFolder('play');
  const { server, browser } = await serveAndLaunch(t);
  const context = await browser.newContext(kDesktop);
  const game = new GamePage(await context.newPage());
  // Both runs draw the same random numbers (which games the menu offers, for one).
  await game.open(`${server.url}?seed=${kSeed}`);

  const taps = [];
  const shots = [];
  const tap = async (object) => taps.push({ at: await game.tap(object), click: object });
  const shoot = async (name) => shots.push({ name, at: await game.shoot(path.join(out, `web-${name}.png`)) });

  await game.waitForGameTime(1.0);
  await shoot('splash');
  // A phone's browser holds sound until the first gesture. Headless Chromium counts the
  // test's own page load as one, so the test holds the game's sound as a phone would.
  const sound = () => game.page.evaluate(() => window.audioContexts.map((c) => c.state));
  await game.page.evaluate(() => Promise.all(window.audioContexts.map((c) => c.suspend())));
  assert.deepEqual(await sound(), ['suspended']);

  await game.waitForScene('Menu');
  await tap('Canvas/PrivacyPolicy/Window/Accept');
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
  await shoot('menu');

  await tap('Canvas/MainPanel/Play');
  await game.waitForObject('Canvas/vehicleSelection/Continue');
  await game.page.waitForTimeout(1000);
  await shoot('garage');

  await tap('Canvas/vehicleSelection/Continue');
  await tap('Canvas/ModePanel/Mode0');
  await tap('Canvas/LevelSelection/Levels/Level1');
  await game.waitForScene('Level');
  await game.waitForGameTime((await game.time()) + 2.0);
  await shoot('level');
  assert.deepEqual(game.errors, []);

  // The native build plays the same taps at the same game times and takes its pictures then.
  const native = outputFolder('play-native');
  const timeline = { events: taps.map((e) => ({ at: e.at, click: e.click })) };
  fs.writeFileSync(path.join(native, 'timeline.json'), JSON.stringify(timeline, null, 2));
  const last = Math.max(...shots.map((s) => s.at));
  const args = ['--headless', '--seed', String(kSeed), '--profile', 'profile.db', '--input', 'timeline.json',
    '--frames', String(Math.ceil(last * 60) + 30)];
  for (const s of shots) args.push('--screenshot-at', `${s.at}:native-${s.name}.png`);
  const reference = await run(nativeGame(), args, native);
  assert.equal(reference.code, 0, reference.output);

  for (const s of shots) {
    const d = await difference(browser, path.join(out, `web-${s.name}.png`), path.join(native, `native-${s.name}.png`));
    t.diagnostic(`${s.name} at ${s.at.toFixed(2)} s: mean difference ${d.mean.toFixed(1)}, worst cell ${d.worstCell.toFixed(1)}`);
    assert.ok(d.mean <= kCloseMean && d.worstCell <= kCloseCell,
      `${s.name}: the browser's picture is far from the native one (mean ${d.mean.toFixed(1)}, worst cell ${d.worstCell.toFixed(1)})`);
  }
});
