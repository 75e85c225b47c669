// Who draws the page: WebGL where a GPU draws it, our own raster into a 2D canvas where the
// browser draws WebGL in software (SwiftShader, as headless Chromium does here) or has none.
// Without WebGL the level looks as it does natively, where our raster draws it too.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const test = require('node:test');

const { GamePage } = require('./support/game');
const { Moments } = require('./support/moments');
const { kDesktop, serveAndLaunch } = require('./support/session');

const kSeed = 1;

test('without WebGL our raster draws the level as it looks natively', async (t) => {
  const { server, browser } = await serveAndLaunch(t, ['--disable-webgl']);
  // On a screen of more pixels than page pixels, where the canvas has more pixels than the
  // window has points.
  const context = await browser.newContext({ ...kDesktop, deviceScaleFactor: 1.5 });
  const game = new GamePage(await context.newPage());
  await game.open(`${server.url}?seed=${kSeed}`);
  assert.equal(await game.page.evaluate(() => document.createElement('canvas').getContext('webgl')), null);
  assert.equal(await game.painter(), 'software');

  const moments = new Moments(game, 'no-webgl', kSeed);
  await game.waitForScene('Menu');
  await moments.tap('Canvas/PrivacyPolicy/Window/Accept');
  await game.page.waitForTimeout(1000);
  await moments.shoot('menu');
  for (const button of ['Canvas/MainPanel/Play', 'Canvas/vehicleSelection/Continue', 'Canvas/ModePanel/Mode0',
    'Canvas/LevelSelection/Levels/Level1'])
    await moments.tap(button);
  await game.waitForScene('Level');
  await game.waitForGameTime((await game.time()) + 2.0);
  await moments.shoot('level');
  // The frame time readout says who draws.
  await game.page.keyboard.press('F2');
  await game.page.waitForTimeout(500);
  await game.page.screenshot({ path: path.join(moments.out, 'web-level-readout.png') });
  assert.deepEqual(game.errors, []);

  await moments.compareNatively(t, browser);
});

// What the page's WebGL says it draws on, where a GPU draws it (as a desktop's Chrome says).
const kGpuRenderer = 'ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 Direct3D11 vs_5_0 ps_5_0, D3D11)';

test('the page draws with our raster where WebGL is software, and with WebGL on a GPU', async (t) => {
  const { server, browser } = await serveAndLaunch(t);
  const cases = [
    { what: 'SwiftShader beneath WebGL', expected: 'software' },
    { what: 'a GPU beneath WebGL', gpu: true, expected: 'gpu' },
    { what: 'SwiftShader, the GPU asked for', query: '&renderer=gpu', expected: 'gpu' },
    { what: 'a GPU, our raster asked for', gpu: true, query: '&renderer=software', expected: 'software' },
  ];
  for (const c of cases) {
    const context = await browser.newContext(kDesktop);
    if (c.gpu) {
      await context.addInitScript((name) => {
        const kUnmaskedRenderer = 0x9246;
        const real = WebGLRenderingContext.prototype.getParameter;
        WebGLRenderingContext.prototype.getParameter = function (what) {
          return what === kUnmaskedRenderer ? name : real.call(this, what);
        };
      }, kGpuRenderer);
    }
    const game = new GamePage(await context.newPage());
    await game.open(`${server.url}?seed=${kSeed}${c.query || ''}`);
    assert.equal(await game.painter(), c.expected, c.what);
    await game.waitForScene('Menu');
    assert.deepEqual(game.errors, [], c.what);
    await context.close();
  }
});
