// A browser run's taps and pictures at the game times they happened, and the native build
// playing the same taps at the same times: each picture of the page must be close to the
// native one of the same moment.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const { difference } = require('./images');
const { run } = require('./run');
const { nativeGame, outputFolder } = require('./setup');

// Mean and worst-cell differences (0 to 255) that still count as the same picture: the page
// may draw through WebGL, the native headless run draws through our raster, and the two runs'
// frames fall at slightly different moments.
const kCloseMean = 3;
const kCloseCell = 15;

class Moments {
  // `game` is a GamePage opened with ?seed=`seed`; its pictures go to the output folder `name`.
  constructor(game, name, seed) {
    this.game = game;
    this.name = name;
    this.seed = seed;
    this.out = outputFolder(name);
    this.taps = [];
    this.shots = [];
  }

  async tap(object) {
    this.taps.push({ at: await this.game.tap(object), click: object });
  }

  async shoot(name) {
    this.shots.push({ name, at: await this.game.shoot(this.pictureOf(name)) });
  }

  pictureOf(name) {
    return path.join(this.out, `web-${name}.png`);
  }

  // Plays the taps natively, headless, and holds each picture against the native one.
  async compareNatively(t, browser) {
    const native = outputFolder(`${this.name}-native`);
    const timeline = { events: this.taps.map((e) => ({ at: e.at, click: e.click })) };
    fs.writeFileSync(path.join(native, 'timeline.json'), JSON.stringify(timeline, null, 2));
    const last = Math.max(...this.shots.map((s) => s.at));
    const args = ['--headless', '--seed', String(this.seed), '--profile', 'profile.db', '--input', 'timeline.json',
      '--frames', String(Math.ceil(last * 60) + 30)];
    for (const s of this.shots) args.push('--screenshot-at', `${s.at}:native-${s.name}.png`);
    const reference = await run(nativeGame(), args, native);
    assert.equal(reference.code, 0, reference.output);

    for (const s of this.shots) {
      const d = await difference(browser, this.pictureOf(s.name), path.join(native, `native-${s.name}.png`));
      t.diagnostic(`${s.name} at ${s.at.toFixed(2)} s: mean difference ${d.mean.toFixed(1)}, worst cell ${d.worstCell.toFixed(1)}`);
      assert.ok(d.mean <= kCloseMean && d.worstCell <= kCloseCell,
        `${s.name}: the browser's picture is far from the native one (mean ${d.mean.toFixed(1)}, worst cell ${d.worstCell.toFixed(1)})`);
    }
  }
}

module.exports = { Moments };
