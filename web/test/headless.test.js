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

// A run recorded by the native game is verified by the browser build's code to the same outcome,
// time to the physics step and coins: what one build records, any build checks.
test('a replay recorded natively verifies the same under node', async () => {
  const native = outputFolder('replay-native');
  const web = outputFolder('replay-web');
  const recorded = await run(nativeGame(), ['--headless', '--scene', 'Level', '--autopilot',
    '--set', 'LevelNo=2', '--profile', path.join(native, 'profile.db')], native);
  assert.equal(recorded.code, 0, recorded.output);
  const kept = fs.readdirSync(path.join(native, 'replays')).filter((f) => f.startsWith('last-'));
  assert.equal(kept.length, 1, kept.join(' '));
  fs.copyFileSync(path.join(native, 'replays', kept[0]), path.join(web, 'run.ttreplay'));
  fs.copyFileSync(path.join(native, 'replays', kept[0]), path.join(native, 'run.ttreplay'));
  const game = path.join(webGame(), 'torquetrail.js');
  const verify = ['--verify-replay', 'run.ttreplay'];
  const [ours, reference] = await Promise.all([
    run(process.execPath, ['--no-experimental-fetch', game, ...verify], web),
    run(nativeGame(), verify, native),
  ]);
  assert.equal(reference.code, 0, reference.output);
  assert.equal(ours.code, 0, ours.output);
  const verdict = (output) => output.split('\n').filter((l) => /reproduced|claimed|verified/.test(l));
  assert.equal(verdict(reference.output).length, 3, reference.output);
  assert.deepEqual(verdict(ours.output), verdict(reference.output));
});
