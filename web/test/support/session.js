// What most browser tests start with: the site served and a browser, both stopped when the
// test ends, and the desktop tab they play in.
'use strict';
const { launch } = require('./browser');
const { startServer } = require('./server');
const { site } = require('./setup');

// A desktop browser's window on a touch screen.
const kDesktop = { viewport: { width: 1280, height: 720 }, hasTouch: true };

// `switches` go to Chromium.
async function serveAndLaunch(t, switches = []) {
  const server = await startServer(site());
  const browser = await launch(switches);
  t.after(async () => {
    await browser.close();
    server.stop();
  });
  return { server, browser };
}

module.exports = { kDesktop, serveAndLaunch };
