// The offline worker and a new build: a copy of the build on a plain static
// server (Last-Modified, no Cache-Control), visited as its folder in German;
// the cache holds the page once and the visited language's pack only, and a
// language chosen later joins it; then a changed page and worker arrive
// within two reloads, the page saying so in one line.
const fs = require('fs');
const os = require('os');
const path = require('path');

module.exports = (t) => {
  const { check, serve, webOut } = t;

  const cached = (page) => page.evaluate(async () => {
    const names = await caches.keys();
    const keys = names.length === 1 ? await (await caches.open(names[0])).keys() : [];
    return { names, files: keys.map((r) => new URL(r.url).pathname.split('/').pop()).sort() };
  });
  const started = (page) => page.waitForFunction(
    () => window.divebombStats && window.divebombStats.presents > 0, null, { timeout: 15000 });

  async function updateCase(browser) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'divebomb-update-'));
    const site = path.join(root, 'lesson');
    fs.cpSync(webOut, site, { recursive: true });
    // The old build's files an hour old: the new ones are plainly newer.
    const hourAgo = new Date(Date.now() - 3600 * 1000);
    for (const f of fs.readdirSync(site)) fs.utimesSync(path.join(site, f), hourAgo, hourAgo);
    const { server, url } = await serve(root);
    const context = await browser.newContext({ locale: 'de-DE' });
    const page = await context.newPage();
    page.on('pageerror', (e) => check(false, 'update: no error on the page: ' + e));
    try {
      await page.goto(`${url}/lesson/`);
      await started(page);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
      await page.waitForFunction(async () => {
        const names = await caches.keys();
        return names.length === 1 && !!(await (await caches.open(names[0])).match('lang-de.bin'));
      }, null, { timeout: 15000 });
      const first = await cached(page);
      const want = ['index.html', 'lang-de.bin', 'manifest.webmanifest'];
      check(JSON.stringify(first.files) === JSON.stringify(want),
        `update: a first visit in German caches the page once and its pack only (${first.files.join(' ')})`);

      // Another language, chosen on the page, is fetched and kept.
      await page.goto(`${url}/lesson/index.html?lang=fr`);
      await started(page);
      await page.waitForFunction(async () => {
        const names = await caches.keys();
        return !!(await (await caches.open(names[0])).match('lang-fr.bin'));
      }, null, { timeout: 15000 }).catch(() => { });
      const both = await cached(page);
      check(both.files.includes('lang-fr.bin') && both.files.includes('lang-de.bin'),
        `update: a language chosen later joins the cache (${both.files.join(' ')})`);

      // The new build: a mark in the page (its script inside it) and the worker's new version.
      const index = path.join(site, 'index.html');
      const marked = fs.readFileSync(index, 'utf8').replace('</body>', "<script>window['divebombBuildMark']='new';</script></body>");
      check(marked.includes('divebombBuildMark'), 'update: the page has a </body> to mark');
      fs.writeFileSync(index, marked);
      const sw = path.join(site, 'sw.js');
      fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(/divebomb-[0-9a-f]{16}/, 'divebomb-0000000000000new'));
      await page.goto(`${url}/lesson/`);
      await started(page);
      const stale = await page.evaluate(() => window['divebombBuildMark'] || 'old');
      check(stale === 'old', `update: the first reload still runs the cached build (${stale})`);
      await page.waitForFunction(() => window.divebombStats.updated === true, null, { timeout: 15000 })
        .catch(() => { });
      const line = await page.evaluate(() => {
        const u = document.getElementById('update');
        return { shown: !u.hidden && u.getBoundingClientRect().height > 0, text: u.textContent };
      });
      check(line.shown && /neue Version/i.test(line.text),
        `update: the page says in one line, in its language, that a new build is ready ("${line.text}")`);

      await page.reload();
      await started(page);
      const mark = await page.evaluate(() => window['divebombBuildMark'] || 'old');
      const after = await cached(page);
      const quiet = await page.evaluate(() => document.getElementById('update').hidden);
      check(mark === 'new', `update: the second reload runs the new build (${mark})`);
      check(after.names[0] === 'divebomb-0000000000000new' && after.files.includes('lang-de.bin') &&
        after.files.includes('lang-fr.bin'),
        `update: the new cache alone, with the languages visited before (${after.names} ${after.files.join(' ')})`);
      check(quiet, 'update: the new build says nothing of an update');
    } finally {
      await context.close();
      server.kill();
      fs.rmSync(root, { recursive: true, force: true });
    }
  }

  return { updateCase };
};
