// The web page's first frame on a slow link: index.html against divebomb.html,
// in Russian and in German (index.html fetches the German pack), each from a
// cold browser cache, served gzipped (level 9, as a web server
// sends them) from a local server, under Chrome DevTools' "Slow 4G" figures
// (562.5 ms latency, 1.44 Mbit/s down, 675 kbit/s up) with the CPU slowed 4x.
// Prints each run's milliseconds from navigation to the first present.
//   node bench/web_load.js WEB_DIR [RUNS]      (bench/web_load.sh runs it)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');

const dir = path.resolve(process.argv[2] || 'build/web');
const runs = Number(process.argv[3] || 5);
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.bin': 'application/octet-stream' };
const SLOW_4G = { offline: false, latency: 150 * 3.75, downloadThroughput: 1.6 * 1000 * 1000 / 8 * 0.9,
  uploadThroughput: 750 * 1000 / 8 * 0.9 };

// A static server of dir: text gzipped when the browser accepts it.
function serve() {
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const ext = path.extname(file);
    let body = fs.readFileSync(file);
    const headers = { 'Content-Type': TYPES[ext] || 'application/octet-stream',
      'Last-Modified': fs.statSync(file).mtime.toUTCString() };
    if (/gzip/.test(req.headers['accept-encoding'] || '') && !['.png', '.bin'].includes(ext)) {
      body = zlib.gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function firstFrame(browser, url, locale) {
  const context = await browser.newContext({ locale, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.emulateNetworkConditions', SLOW_4G);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto(url, { waitUntil: 'commit' });
  await page.waitForFunction(() => window.divebombStats && window.divebombStats.firstPresentMs >= 0,
    null, { timeout: 60000, polling: 50 });
  const ms = await page.evaluate(() => window.divebombStats.firstPresentMs);
  await context.close();
  return ms;
}

(async () => {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const args = ['--disable-dev-shm-usage', '--disable-background-networking', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: process.env.DIVEBOMB_CHROMIUM || '/usr/bin/chromium', args });
  const cases = [['index.html', 'ru-RU'], ['divebomb.html', 'ru-RU'], ['index.html', 'de-DE'], ['divebomb.html', 'de-DE']];
  const figures = {};
  for (const [p, locale] of cases) figures[`${p} ${locale.slice(0, 2)}`] = [];
  try {
    // The pages in turn, so that a busy moment of the machine falls on each.
    for (let i = 0; i < runs; i++) {
      for (const [p, locale] of cases)
        figures[`${p} ${locale.slice(0, 2)}`].push(Math.round(await firstFrame(browser, `${base}/${p}`, locale)));
    }
  } finally {
    await browser.close();
    server.close();
  }
  for (const [p, ms] of Object.entries(figures)) {
    const sorted = [...ms].sort((a, b) => a - b);
    console.log(`${p}: first frame ${ms.join(' ')} ms (median ${sorted[Math.floor(sorted.length / 2)]})`);
  }
})().catch((e) => { console.error(e); process.exit(1); });
