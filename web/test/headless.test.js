// The browser build's code under node, headless, plays a level as the native build: the same
// run report, frame for frame, for the autopilot on a virtual clock. The two builds' maths
// libraries round sines and cosines differently in the last bit, so the vehicle's angle drifts
// apart by that much from the first steps on, and near the end of a run the driver may press
// the gas a step sooner or later: the fuel gauge agrees to a few steps' burn, the rest exactly.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');

const { nativeGame, outputFolder, webGame } = require('./support/setup');
const { run } = require('./support/run');

const kRun = ['--headless', '--scene', 'Level', '--frames', '900', '--autopilot', '--seed', '1',
  '--profile', ':memory:', '--report', 'report.json'];

test('an autopilot level run reports the same under node as natively', async () => {
  const web = outputFolder('headless-web');
  const native = outputFolder('headless-native');
  const game = path.join(webGame(), 'torquetrail.js');
  const [ours, reference] = await Promise.all([
    run(process.execPath, ['--no-experimental-fetch', game, ...kRun], web),
    run(nativeGame(), kRun, native),
  ]);
  assert.equal(ours.code, 0, ours.output);
  assert.equal(reference.code, 0, reference.output);
  const report = (folder) => JSON.parse(fs.readFileSync(path.join(folder, 'report.json'), 'utf8'));
  const expected = report(native);
  assert.equal(expected.scene, 'Level');
  assert.ok(expected.gameSeconds > 14, `the native run lasted ${expected.gameSeconds} s`);
  const { fuelLeft, ...rest } = report(web);
  const kFewStepsBurn = 0.005;
  assert.ok(Math.abs(fuelLeft - expected.fuelLeft) <= kFewStepsBurn,
    `fuel left ${fuelLeft} under node, ${expected.fuelLeft} natively`);
  delete expected.fuelLeft;
  assert.deepEqual(rest, expected);
});
