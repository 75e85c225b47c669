// The game's page in a browser tab, driven as a player's finger would: it finds a button by its
// object path (the game says where it is on screen), taps there through the browser's touch
// events, and takes pictures of the page.
'use strict';

const kPoll = 50;

class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', (e) => this.errors.push(e.message));
    page.on('console', (m) => {
      if (m.type() === 'error' && !/GL Driver Message|Failed to load resource/.test(m.text())) this.errors.push(m.text());
    });
    page.on('response', (r) => {
      if (r.status() >= 400) this.errors.push(`${r.url()}: ${r.status()}`);
    });
  }

  // Loads the page and waits for the game's first drawn frame.
  async open(url, timeout = 60000) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.firstFrameMs !== undefined, null, { timeout });
    return this.page.evaluate(() => window.firstFrameMs);
  }

  // What the Text at the object path says.
  text(path) {
    return this.page.evaluate((p) => {
      const length = Module.lengthBytesUTF8(p) + 1;
      const at = Module._malloc(length);
      Module.stringToUTF8(p, at, length);
      const said = Module.UTF8ToString(Module._tt_text(at));
      Module._free(at);
      return said;
    }, path);
  }

  scene() {
    return this.page.evaluate(() => Module.UTF8ToString(Module._tt_scene()));
  }

  // Who draws the frames: "gpu" or "software".
  painter() {
    return this.page.evaluate(() => Module.UTF8ToString(Module._tt_painter()));
  }

  time() {
    return this.page.evaluate(() => Module._tt_game_time());
  }

  // The centre of the object's on-screen rectangle in page pixels, or null while it is not shown.
  locate(path) {
    return this.page.evaluate((p) => {
      const out = Module._malloc(8);
      const length = Module.lengthBytesUTF8(p) + 1;
      const text = Module._malloc(length);
      Module.stringToUTF8(p, text, length);
      const found = Module._tt_locate(text, out);
      const point = found ? { x: Module.HEAPF32[out >> 2], y: Module.HEAPF32[(out >> 2) + 1] } : null;
      Module._free(text);
      Module._free(out);
      return point;
    }, path);
  }

  async waitUntil(what, check, timeout) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await check();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await this.page.waitForTimeout(kPoll);
    }
  }

  waitForObject(path, timeout = 20000) {
    return this.waitUntil(`${path} to show`, () => this.locate(path), timeout);
  }

  async waitForScene(name, timeout = 30000) {
    await this.waitUntil(`scene ${name}`, async () => (await this.scene()) === name, timeout);
  }

  async waitForGameTime(seconds, timeout = 30000) {
    await this.waitUntil(`game time ${seconds}`, async () => (await this.time()) >= seconds, timeout);
  }

  // Taps the object with one finger; returns the game time of the tap.
  async tap(path) {
    const at = await this.waitForObject(path);
    const time = await this.time();
    await this.page.touchscreen.tap(at.x, at.y);
    return time;
  }

  // From the menu, as a first-time player: the privacy notice accepted, the first vehicle and
  // the first level of the career; returns where the gas pedal is once the countdown is over.
  async driveFirstLevel() {
    await this.waitForScene('Menu');
    for (const button of ['Canvas/PrivacyPolicy/Window/Accept', 'Canvas/MainPanel/Play',
      'Canvas/vehicleSelection/Continue', 'Canvas/ModePanel/Mode0', 'Canvas/LevelSelection/Levels/Level1'])
      await this.tap(button);
    await this.waitForScene('Level');
    return this.waitForObject('Canvas/Gameplay/Gas');
  }

  // A picture of the page; returns the game time it shows.
  async shoot(file) {
    const time = await this.time();
    await this.page.screenshot({ path: file });
    return time;
  }
}

module.exports = { GamePage };
