// On a phone: the game fills the screen held sideways, at the screen's pixel density up to the
// page's cap, and asks for full screen again after leaving it; taps land on the buttons they
// are aimed at; a finger held on the gas drives the vehicle while another leans; the pause
// panel tells how to play with fingers; held upright, the page asks for the phone to be turned
// and the game stands still behind it.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const test = require('node:test');

const { GamePage } = require('./support/game');
const { serveAndLaunch } = require('./support/session');
const { outputFolder } = require('./support/setup');

const kPhone = { width: 844, height: 390 };
const kDensity = 3;

test('a phone held sideways plays the game with its fingers', async (t) => {
  const out = outputFolder('phone');
  const { server, browser } = await serveAndLaunch(t);
  const context = await browser.newContext({
    viewport: kPhone, deviceScaleFactor: kDensity, isMobile: true, hasTouch: true,
  });
  const game = new GamePage(await context.newPage());
  await game.open(server.url);
  const density = Math.min(kDensity, await game.page.evaluate(() => kDensityCap));

  const canvas = () => game.page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { css: [c.clientWidth, c.clientHeight], pixels: [c.width, c.height] };
  });
  assert.deepEqual(await canvas(), {
    css: [kPhone.width, kPhone.height],
    pixels: [kPhone.width * density, kPhone.height * density],
  });
  assert.equal(await game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');

  const gas = await game.driveFirstLevel();
  // The first touch took the screen; after leaving full screen, a button asks for it again.
  const fullScreen = () => game.page.evaluate(() => document.fullscreenElement !== null);
  assert.ok(await fullScreen());
  await game.page.evaluate(() => document.exitFullscreen());
  await game.page.waitForSelector('#fullscreen.shown');
  await game.page.tap('#fullscreen');
  await game.page.waitForFunction(() => document.fullscreenElement !== null);

  const cdp = await context.newCDPSession(game.page);
  const finger = (id, at) => ({ x: at.x, y: at.y, id, radiusX: 8, radiusY: 8, force: 1 });
  const lean = await game.locate('Canvas/Gameplay/LeanBack');
  const marker = await game.locate('Canvas/HUD/Progress/Marker');
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [finger(1, gas)] });
  await game.page.waitForTimeout(1500);
  // A second finger leans back while the first stays on the gas.
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [finger(1, gas), finger(2, lean)] });
  await game.page.waitForTimeout(500);
  // The second finger lifts; the points sent are those still down.
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [finger(1, gas)] });
  await game.page.waitForTimeout(1000);
  await game.page.screenshot({ path: path.join(out, 'level.png') });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const moved = await game.locate('Canvas/HUD/Progress/Marker');
  assert.ok(moved.x > marker.x + 5, `the progress marker stayed at ${marker.x} (now ${moved.x})`);
  assert.deepEqual(game.errors, []);

  // The pause panel's hint is for fingers.
  await game.tap('Canvas/Gameplay/Pause');
  await game.waitForObject('Canvas/PausePanel/Window/Resume');
  assert.match(await game.text('Canvas/PausePanel/Window/Keys'), /^Touch: hold the pedals, lean with the arrows$/);
  await game.page.screenshot({ path: path.join(out, 'paused.png') });
  await game.tap('Canvas/PausePanel/Window/Resume');

  // Upright, the page covers the game, asks to turn the phone and holds the game still;
  // sideways again, the game fills the screen and goes on.
  await game.page.setViewportSize({ width: kPhone.height, height: kPhone.width });
  await game.page.waitForTimeout(300);
  assert.equal(await game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'block');
  const coveredAt = await game.time();
  await game.page.waitForTimeout(1500);
  assert.equal(await game.time(), coveredAt, 'the game ran on behind the cover');
  await game.page.screenshot({ path: path.join(out, 'upright.png') });
  await game.page.setViewportSize(kPhone);
  await game.waitForGameTime(coveredAt + 0.5, 5000);
  assert.deepEqual((await canvas()).pixels, [kPhone.width * density, kPhone.height * density]);
});
