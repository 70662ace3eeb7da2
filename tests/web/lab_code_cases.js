// The browser test's cases of the lab overlay's code, which index.html fetches
// (lab.lzma.bin) when the lab panel opens: a lesson with the lab closed runs
// without it, the overlay it draws is the headless runner's, and a call of it
// before it has come ends the program with an error the page shows.
'use strict';

const { execFileSync } = require('child_process');
const path = require('path');

module.exports = ({ check, openPage, play, runHeadless, waitKeysRead, webOut, explosionColor }) => {
  const press = async (page, keys) => {
    for (const k of keys) {
      await page.keyboard.press(k);
      await waitKeysRead(page);
    }
  };
  const digits = (s) => [...String(s)];
  // What the page fetched of the lab's code, from the browser's own record.
  const labFetches = (page) => page.evaluate(() =>
    performance.getEntriesByType('resource').filter((e) => /\/lab\.lzma\.bin$/.test(e.name)).length);
  // The outcomes of the flights the page was told of (kept for the panel).
  const outcomes = (page) => page.evaluate(() =>
    window.divebombPage.flights.map((f) => JSON.parse(f[0]).outcome));
  const flown = (page, n) => page.waitForFunction((k) => window.divebombPage.flights.length === k, n,
    { timeout: 40000 });

  // A whole lesson with the lab closed: a miss, a hit, the end.
  async function labClosedCase(browser, site) {
    const page = await openPage(browser, site + '/index.html');
    await press(page, ['Space', 'ArrowDown', 'ArrowDown', 'Enter', ...digits(1000), 'Enter']);
    await flown(page, 1);
    await press(page, ['Space', 'Enter', ...digits(3295), 'Enter']);
    await flown(page, 2);
    await press(page, ['Space', 'Escape']);
    await page.waitForFunction(() => window.divebombStats.exitCode !== null, null, { timeout: 5000 });
    const got = { outcomes: await outcomes(page), code: await page.evaluate(() => window.divebombStats.exitCode),
      fetched: await labFetches(page) };
    check(got.outcomes.join() === 'miss,hit' && got.code === 0 && got.fetched === 0,
      `lab code: a lesson with the lab closed flies a miss and a hit and ends without fetching it (${JSON.stringify(got)})`);
    await page.context().close();
  }

  // The overlay that the fetched code draws over a hit, on the closing prompt,
  // equals the headless runner's shot; divebomb.html, which has it inside, too.
  async function labOverlayCase(browser, site) {
    const singleUrl = 'file://' + path.resolve(webOut, 'divebomb.html');
    const script = 'Space Down Down Enter type:3295 Enter wait:30000 shot:overlay';
    const { dir, events } = runHeadless('lab-overlay', 'host:lab ' + script);
    const flightMode = events.filter((e) => e.event === 'mode' && e.mode === 'graphics').pop();
    for (const [what, url] of [['index.html', site + '/index.html'], ['divebomb.html', singleUrl]]) {
      const page = await openPage(browser, url, { timeOfDayMs: flightMode.t });
      await page.click('#lab-panel summary');
      await page.click('#lab-overlay');
      const pressed = await page.waitForFunction(() =>
        document.getElementById('lab-overlay').getAttribute('aria-pressed') === 'true', null, { timeout: 10000 })
        .then(() => true, () => false);
      check(pressed, `lab code: ${what}: the overlay is on once the lab has opened`);
      await page.focus('#lesson');
      await play(page, `lab code: ${what}: the overlay`, script, dir,
        { skipColors: [explosionColor], shotTimeoutMs: 40000 });
      if (what === 'index.html') {
        const fetched = await labFetches(page);
        check(fetched === 1, `lab code: index.html fetched it once (${fetched})`);
      }
      await page.context().close();
    }
  }

  // lab.lzma.bin with its build's mark changed, as another build's would be.
  const otherBuild = () => {
    const wasm = execFileSync('xz', ['--format=lzma', '-dc', path.join(webOut, 'lab.lzma.bin')]);
    wasm[wasm.length - 1] ^= 0xFF;
    return execFileSync('xz', ['--format=lzma', '-c'], { input: wasm });
  };

  // Refused by the server, or of another build: the overlay stays off and the
  // lesson goes on. Then the program made to draw it all the same ends with
  // the page's notice.
  async function labMissingCase(browser, site) {
    const answers = [['refused', (r) => r.fulfill({ status: 404, body: '' })],
      ['of another build', (r) => r.fulfill({ status: 200, body: otherBuild() })]];
    for (const [what, answer] of answers) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 1100 } });
      await context.route(/\/lab\.lzma\.bin$/, answer);
      const page = await context.newPage();
      const errors = [], logged = [];
      page.on('pageerror', (e) => errors.push(String(e)));
      page.on('console', (m) => { if (m.type() === 'error') logged.push(m.text()); });
      await page.addInitScript(() => { window.Module = {}; });  // the page's Module, for the call below
      await page.goto(site + '/index.html');
      await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0, null,
        { timeout: 15000 });
      await page.click('#lab-panel summary');
      await page.waitForFunction(() => window.divebombLab, null, { timeout: 10000 });
      await page.click('#lab-overlay');
      await page.waitForTimeout(300);
      // The pupil is told, in the panel and by the live region.
      await page.waitForFunction(() => !document.getElementById('lab-note').hidden, null, { timeout: 10000 })
        .catch(() => {});
      const note = await page.evaluate(() => {
        const n = document.getElementById('lab-note');
        return { shown: !n.hidden && n.getBoundingClientRect().height > 0, text: n.textContent,
          said: document.getElementById('say').textContent };
      });
      check(note.shown && /лаборатории не загрузилась/.test(note.text) && note.said.includes(note.text.split('.')[0]),
        `lab code ${what}: the panel says a part of the lab did not load (${JSON.stringify(note)})`);
      await page.focus('#lesson');
      await press(page, ['Space', 'ArrowDown', 'ArrowDown', 'Enter', ...digits(1000), 'Enter']);
      await page.waitForFunction(() => /с$/.test(document.getElementById('lab-t').textContent), null,
        { timeout: 10000 });
      const off = await page.evaluate(() => document.getElementById('lab-overlay').getAttribute('aria-pressed'));
      check(off === 'false' && errors.length === 0 && logged.some((t) => /lab\.lzma\.bin/.test(t)),
        `lab code ${what}: the overlay stays off and the flight goes on (${off}, ${errors.join('; ') || 'no error'}; ` +
        `the console: ${logged.map((t) => t.split('\n')[0]).join('; ')})`);
      if (what === 'refused') {
        await page.evaluate(() => window.Module._divebomb_lab(0));
        const end = await page.waitForFunction(() => !document.getElementById('end').hidden &&
          document.getElementById('end-text').textContent, null, { timeout: 5000 }).then((h) => h.jsonValue(), () => null);
        check(end !== null && errors.some((e) => /lab\.lzma\.bin has not come/.test(e)),
          `lab code: drawn before it came, the program ends with an error ("${end}"; ${errors.join('; ')})`);
      }
      await context.close();
    }
  }

  // lab_panel.js refused: the panel says so, and opening it again asks again.
  async function labPanelMissingCase(browser, site) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 1100 } });
    let asked = 0;
    await context.route(/\/lab_panel\.js$/, (r) => { asked++; return r.fulfill({ status: 404, body: '' }); });
    const page = await context.newPage();
    await page.goto(site + '/index.html');
    await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0, null,
      { timeout: 15000 });
    await page.click('#lab-panel summary');
    const shown = await page.waitForFunction(() => !document.getElementById('lab-note').hidden, null,
      { timeout: 10000 }).then(() => true, () => false);
    await page.click('#lab-panel summary');
    await page.click('#lab-panel summary');
    await page.waitForFunction(() => document.getElementById('lab-script'), null, { timeout: 5000 }).catch(() => {});
    await page.waitForTimeout(300);
    check(shown && asked === 2, `lab code: lab_panel.js refused: the panel says so, and asks again when reopened ` +
      `(shown ${shown}, asked ${asked})`);
    await context.close();
  }

  return { labClosedCase, labOverlayCase, labMissingCase, labPanelMissingCase };
};
