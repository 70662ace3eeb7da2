// A folder served over HTTP on a free loopback port for the browser tests
// (scripts/serve_folder.sh): resolves with the server's process and its address.
'use strict';
const { spawn } = require('child_process');
const path = require('path');

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('bash', [path.join(__dirname, '..', '..', 'scripts', 'serve_folder.sh'), dir],
      { stdio: ['ignore', 'pipe', 'ignore'] });
    server.stdout.on('data', (d) => {
      const m = /port (\d+)/.exec(String(d));
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}` });
    });
    server.on('exit', (code) => reject(new Error('http.server ended: ' + code)));
  });
}

module.exports = { serve };
