// Serves a built site with the project's own server script, on a free port of this machine.
'use strict';
const { spawn } = require('node:child_process');
const path = require('node:path');
const readline = require('node:readline');

const serveScript = path.join(__dirname, '..', '..', 'serve.py');

async function startServer(site) {
  const child = spawn('python3', [serveScript, site, '0'], { stdio: ['ignore', 'pipe', 'ignore'] });
  const lines = readline.createInterface({ input: child.stdout });
  const url = await new Promise((resolve, reject) => {
    child.once('exit', (code) => reject(new Error(`the server stopped at once (exit ${code})`)));
    lines.once('line', (line) => {
      const found = /(http:\/\/\S+)/.exec(line);
      if (found) resolve(found[1]);
      else reject(new Error(`unexpected first line from the server: ${line}`));
    });
  });
  return { url, stop: () => child.kill() };
}

module.exports = { startServer };
