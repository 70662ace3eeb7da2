// The browser test's case of a test (?exam): before the first hit nothing the
// pupil can see or keep holds the exact answer: the page's text and names, the
// live regions, localStorage, the lab's data and the downloaded log.
'use strict';

const fs = require('fs');

module.exports = ({ check, openPage, waitKeysRead }) => {
  async function examCase(browser, site) {
    const page = await openPage(browser, site + '/index.html?exam');
    await page.click('#lab-panel summary');
    await page.focus('#lesson');  // the keys go to the lesson, not to the panel's heading
    const press = async (k) => { await page.keyboard.press(k); await waitKeysRead(page); };
    const flights = (n) => page.waitForFunction((k) => window.divebombLab.flights.length === k, n,
      { timeout: 40000 });
    const prompt = () => page.waitForFunction(() =>
      /Нажмите \[ПРОБЕЛ\]/.test(document.getElementById('say').textContent), null, { timeout: 40000, polling: 50 });
    const downloaded = async (selector) => {
      const [d] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
      return fs.readFileSync(await d.path(), 'utf8');
    };
    // The default problem's exact answer, 3295.4 m, as the page would print
    // it. The landing point, which a miss tells, is fair play: the bomb's x
    // from the release where it came down is the exact answer itself, so the
    // readouts of the bomb's position (the x readout, the probe, the graphs of
    // the flight) and the lab's data are left out here, and the data are held
    // to carrying no "exact" below.
    const exact = /3295[,.]4|s\s?=\s?3295\b/;
    const seen = () => page.evaluate(() => ({
      text: (() => {
        const body = document.body.cloneNode(true);
        for (const id of ['lab-x', 'lab-probe', 'lab-graphs']) {
          const e = body.querySelector('#' + id);
          if (e) e.remove();
        }
        return body.textContent;
      })(),
      names: [...document.querySelectorAll('[aria-label],[title]')]
        .map((e) => (e.getAttribute('aria-label') || '') + ' ' + (e.getAttribute('title') || '')).join('\n'),
      said: JSON.stringify(window.divebombStats.said) + window.divebombStats.words,
      storage: JSON.stringify(Object.assign({}, localStorage)),
      lab: JSON.stringify(window.divebombLab.flights.map((f) => f.info)),
      exactPaths: document.querySelectorAll('#lab-chart path.exact').length,
    }));
    for (const k of ['Space', 'ArrowDown', 'ArrowDown', 'Enter', '1', '0', '0', '0', 'Enter']) await press(k);
    await flights(1);
    await prompt();
    await press('Space');
    // The demonstration is locked: its notice, not the answer.
    for (const k of ['ArrowDown', 'ArrowDown', 'Enter']) await press(k);
    await page.waitForFunction(() => /первого попадания/.test(window.divebombStats.words), null, { timeout: 10000 });
    const before = await seen();
    for (const [what, text] of Object.entries(before)) {
      if (what === 'exactPaths' || what === 'lab') continue;
      check(!exact.test(text), `exam: before the first hit no exact answer in the ${what}` +
        (exact.test(text) ? ` ("${text.match(exact)[0]}")` : ''));
    }
    check(!/exact/.test(before.storage + before.lab) && before.exactPaths === 0,
      `exam: neither the stored log nor the lab's data nor its chart carries the exact answer (${before.lab})`);
    check(/мимо/.test(await page.textContent('#lab-result')), 'exam: the lab still tells the miss');
    const log = await downloaded('#download-log');
    const line = JSON.parse(log.trim());
    check(!('exact_m' in line) && line.exam === true && !exact.test(log),
      `exam: the downloaded log's line has no exact answer (${log.trim()})`);
    await page.focus('#lesson');  // the keys go to the lesson again, not to the button
    await press('Space');
    // The hit opens what the test locked.
    for (const k of ['ArrowUp', 'ArrowUp', 'Enter', '3', '2', '9', '5', 'Enter']) await press(k);
    await flights(2);
    await prompt();
    await press('Space');
    for (const k of ['ArrowDown', 'ArrowDown', 'Enter']) await press(k);
    await page.waitForFunction(() => !/первого попадания/.test(window.divebombStats.words), null, { timeout: 10000 });
    check(true, 'exam: after the first hit the demonstration opens');
    await page.context().close();
  }
  return { examCase };
};
