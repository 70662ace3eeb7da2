// The browser test's cases for the teacher's page: its key against the native
// divebomb-class, its worksheet's QR codes read back by zbarimg, axe-core, the
// page and its cards in German, and the pupil's downloaded attempt log dropped
// onto it and summed up.
'use strict';
const { languageTable } = require('./language_table');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

module.exports = (t) => {
  const { check, axeViolations, waitKeysRead, openPage, classTool, workDir, webOut } = t;
  const native = (...args) => execFileSync(classTool, args, { encoding: 'utf8' });

  async function openTeacher(browser, site, contextOptions = {}) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 1100 },
      acceptDownloads: true, ...contextOptions });
    const page = await context.newPage();
    page.on('pageerror', (e) => check(false, 'no error on the teacher\'s page: ' + e));
    await page.goto(site + '/teacher.html');
    await page.waitForFunction(() => window.teacherReady === true, null, { timeout: 15000 });
    return page;
  }

  // What a button's download holds.
  async function downloaded(page, selector) {
    const [d] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
    return { name: d.suggestedFilename(), text: fs.readFileSync(await d.path(), 'utf8') };
  }

  async function makeKey(page, from, to) {
    await page.fill('#from', String(from));
    await page.fill('#to', String(to));
    await page.click('#make');
  }

  // The key of 0-3 as the native tool flies it, the table's cells, the
  // worksheet's QR codes (the page's own address by default), print and axe.
  async function teacherKeyCase(browser, site) {
    const page = await openTeacher(browser, site, { deviceScaleFactor: 2 });
    const url = await page.inputValue('#url');
    check(url === site + '/index.html', `teacher: the QR codes' address is the lesson beside the page (${url})`);
    await makeKey(page, 0, 3);
    await page.waitForFunction(() => /готовы/.test(document.getElementById('key-status').textContent),
      null, { timeout: 60000 });
    const want = native('key', '0-3', '--csv');
    const csv = await downloaded(page, '#key-csv');
    check(csv.text === want, 'teacher: the key\'s CSV equals divebomb-class key 0-3 --csv' +
      (csv.text === want ? '' : `:\n${csv.text}\nwanted:\n${want}`));
    const cells = await page.$$eval('#key-table tbody tr', (rows) =>
      rows.map((r) => Array.from(r.cells).slice(0, 7).map((c) => c.textContent).join(',')));
    // The CSV keeps the point; the Russian table writes the decimal comma.
    const rows = want.trim().split('\n').slice(1).map((l) => {
      const f = l.split(',');
      return [f[0], f[1], f[2], f[3], f[4].replace('.', ','), f[5] + '–' + f[6], f[7] + '–' + f[8]].join(',');
    });
    check(JSON.stringify(cells) === JSON.stringify(rows),
      `teacher: the key's table shows the native rows (${cells.join(' | ')})`);

    const shot = path.join(workDir, 'teacher-sheet.png');
    await page.locator('#sheet').screenshot({ path: shot });
    const codes = execFileSync('zbarimg', ['-q', '--raw', shot], { encoding: 'utf8' })
      .trim().split('\n').sort();
    const wantCodes = [0, 1, 2, 3].map((n) => `${site}/index.html?variant=${n}&lang=ru`).sort();
    check(JSON.stringify(codes) === JSON.stringify(wantCodes),
      `teacher: the worksheet's QR codes decode to the cards' addresses (${codes.join(' ')})`);

    // The exam switch puts the test into every card's address and the key's links.
    await page.check('#exam');
    await makeKey(page, 0, 1);
    await page.waitForFunction(() => / 2\.$/.test(document.getElementById('key-status').textContent),
      null, { timeout: 60000 });
    await page.locator('#sheet').screenshot({ path: shot });
    const examCodes = execFileSync('zbarimg', ['-q', '--raw', shot], { encoding: 'utf8' }).trim().split('\n').sort();
    const links = await page.$$eval('#key-table a', (as) => as.map((a) => a.getAttribute('href')));
    check(JSON.stringify(examCodes) === JSON.stringify([0, 1].map((n) => `${site}/index.html?variant=${n}&lang=ru&exam`)) &&
      links.every((h) => /&exam$/.test(h)), `teacher: with the exam switch the codes and links open a test (${examCodes.join(' ')})`);
    await page.uncheck('#exam');
    // Only http: and https: addresses go into the codes and the links: with
    // another the key and the cards come without them, and the page says why.
    for (const bad of ['javascript:alert(1)', 'data:text/html,x', 'https://school.example/' + 'x'.repeat(300)]) {
      await page.fill('#url', bad);
      await page.evaluate(() => { document.getElementById('key-status').textContent = ''; });
      await makeKey(page, 0, 1);
      await page.waitForFunction(() => / 2\.$/.test(document.getElementById('key-status').textContent),
        null, { timeout: 60000 });
      const got = await page.evaluate(() => ({ error: document.getElementById('key-error').textContent,
        links: document.querySelectorAll('#key-table a').length,
        codes: (document.getElementById('sheet').srcdoc.match(/<svg/g) || []).length }));
      check(/http:\/\/|QR/.test(got.error) && got.links === 0 && got.codes === 0,
        `teacher: the address ${bad.slice(0, 24)}… is refused: no codes, no links ("${got.error}")`);
    }
    await page.fill('#url', url);

    const printed = await page.evaluate(() => {
      const w = document.getElementById('sheet').contentWindow;
      let n = 0;
      w.print = () => { n++; };
      document.getElementById('print').click();
      return n;
    });
    check(printed === 1, 'teacher: the print button prints the worksheet\'s frame');
    const v = await axeViolations(page);
    check(v.length === 0, 'teacher: axe finds no violations' + (v.length ? ': ' + v.join('; ') : ''));

    await makeKey(page, 5, 2);
    const error = await page.textContent('#key-error');
    check(/от 0 до 999/.test(error), `teacher: a range from 5 to 2 is refused with a message ("${error}")`);
    await page.context().close();
  }

  // A German teacher's browser: the page's own texts in German, the chooser
  // offering the lesson's ten languages with German chosen, and a key and
  // cards in German: the native tool's rows, decimal commas, cards whose text
  // stays clear of the fields for the pupil. ?lang=fr wins over the browser.
  async function teacherLanguageCase(browser, site) {
    const page = await openTeacher(browser, site, { locale: 'de-DE' });
    await page.addInitScript(() => Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'de'] }));
    await page.reload();
    await page.waitForFunction(() => window.teacherReady === true, null, { timeout: 15000 });
    const labels = await page.evaluate(() => [document.documentElement.lang,
      document.getElementById('make').textContent, document.getElementById('from-label').textContent,
      document.title]);
    check(JSON.stringify(labels) === JSON.stringify(['de', 'Schlüssel und Karten erstellen',
      'Varianten von', 'Sturzflugbomber — für Lehrkräfte']),
      `teacher (de): the page's own texts in German (${labels.join(' | ')})`);
    const options = await page.$$eval('#lang option', (o) => o.map((x) => x.value + (x.selected ? '*' : '')));
    const codes = languageTable().map((l) => l.code + (l.code === 'de' ? '*' : ''));
    check(options.join(',') === codes.join(','),
      `teacher (de): the chooser offers every language, German chosen (${options})`);
    await makeKey(page, 0, 1);
    await page.waitForFunction(() => /fertig/.test(document.getElementById('key-status').textContent),
      null, { timeout: 60000 });
    const want = native('key', '0-1', '--lang', 'de').trim().split('\n').slice(2)
      .map((l) => l.split('|').slice(1, 8).map((c) => c.trim()).join(','));
    const cells = await page.$$eval('#key-table tbody tr', (rows) =>
      rows.map((r) => Array.from(r.cells).slice(0, 7).map((c) => c.textContent).join(',')));
    check(JSON.stringify(cells) === JSON.stringify(want) && /,3295,\d,/.test(cells[0]),
      `teacher (de): the key's table is divebomb-class key --lang de (${cells.join(' | ')})`);
    const sheet = await page.frameLocator('#sheet').locator('html').evaluate((html) => {
      const cards = Array.from(html.querySelectorAll('.card')).map((c) => {
        const texts = Array.from(c.querySelectorAll('h2, p, .given'));
        const bottom = Math.max(...texts.map((e) => e.getBoundingClientRect().bottom));
        return { text: c.textContent, clear: bottom <= c.querySelector('.fill').getBoundingClientRect().top };
      });
      return { lang: html.lang, cards };
    });
    const card = sheet.cards[1] || { text: '' };
    check(sheet.lang === 'de' && /Variante 1/.test(card.text) && /h = 5400 m/.test(card.text) &&
      /Gesucht ist die horizontale Entfernung s/.test(card.text) && /Name, Vorname/.test(card.text),
      `teacher (de): the cards are German ("${card.text}")`);
    check(sheet.cards.length === 2 && sheet.cards.every((c) => c.clear),
      'teacher (de): the cards\' text ends above the fields for the pupil');
    await page.goto(site + '/teacher.html?lang=fr');
    const fr = await page.evaluate(() => [document.documentElement.lang, document.getElementById('make').textContent]);
    check(fr[0] === 'fr' && fr[1] === 'Créer le corrigé et les fiches', `teacher: ?lang=fr gives a French page (${fr})`);
    await page.context().close();
  }

  // teacher.html holds its module: opened from disk it makes a key too.
  async function teacherFromDiskCase(browser) {
    const page = await openTeacher(browser, 'file://' + path.resolve(webOut));
    await makeKey(page, 0, 0);
    const done = await page.waitForFunction(() =>
      /готовы/.test(document.getElementById('key-status').textContent), null, { timeout: 30000 })
      .then(() => true, () => false);
    const rows = await page.$$eval('#key-table tbody tr', (r) => r.length);
    const error = await page.textContent('#key-error');
    check(done && rows === 1 && /http:\/\//.test(error),
      `teacher: from file:// the page makes a key (${rows} row), its cards without codes ("${error}")`);
    await page.context().close();
  }

  // The pupil's page: a miss and a hit, the log downloaded with its button.
  // In a zone half an hour off the hour, east of UTC: the lines' time says it.
  async function pupilLog(browser, site) {
    const page = await openPage(browser, site + '/index.html', {}, { timezoneId: 'Asia/Kolkata' });
    const press = async (k) => { await page.keyboard.press(k); await waitKeysRead(page); };
    const lines = () => page.evaluate(() =>
      (localStorage.getItem('divebomb-log') || '').split('\n').filter(Boolean).length);
    const prompt = () => page.waitForFunction(() =>
      /Нажмите \[ПРОБЕЛ\]/.test(document.getElementById('say').textContent), null, { timeout: 40000, polling: 50 });
    for (const k of ['Space', 'ArrowDown', 'ArrowDown', 'Enter', '1', '0', '0', '0']) await press(k);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => /^Промах!/.test(document.getElementById('alert').textContent),
      null, { timeout: 40000, polling: 50 });
    await prompt();
    await press('Space');  // the flight is over: its line is kept
    check(await lines() === 1, 'log: the miss is one line in localStorage');
    for (const k of ['Enter', '3', '2', '9', '5']) await press(k);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => /^Попадание!/.test(document.getElementById('alert').textContent),
      null, { timeout: 40000, polling: 50 });
    await prompt();
    await press('Space');
    check(await lines() === 2, 'log: the hit is the second line');
    const log = await downloaded(page, '#download-log');
    await page.context().close();
    return log;
  }

  // The downloaded log: its two lines, then dropped onto the teacher's page
  // (and chosen with the file button) and summed up as divebomb-class does.
  async function attemptLogCase(browser, site) {
    const log = await pupilLog(browser, site);
    const got = log.text.trim().split('\n').map((l) => JSON.parse(l));
    check(log.name === 'divebomb-log.jsonl' && got.length === 2 &&
      got[0].outcome === 'miss' && got[0].s_m === 1000 && got[1].outcome === 'hit' && got[1].s_m === 3295,
      `log: the download holds the miss and the hit (${log.text.trim()})`);
    check(got.every((l) => /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\+05:30$/.test(l.time) &&
      Math.abs(Date.parse(l.time) - Date.now()) < 10 * 60 * 1000),
      `log: each line has the local time with its zone, +05:30 in Kolkata (${got.map((l) => l.time).join(', ')})`);
    const file = path.join(workDir, 'divebomb-log.jsonl');
    fs.writeFileSync(file, log.text);
    const want = native('summary', file, '--csv');
    const page = await openTeacher(browser, site);
    const ways = {
      drop: () => page.evaluate((text) => {
        const dt = new DataTransfer();
        dt.items.add(new File([text], 'divebomb-log.jsonl', { type: 'application/x-ndjson' }));
        document.getElementById('drop').dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true }));
      }, log.text),
      'file button': () => page.setInputFiles('#logs', file),
    };
    for (const [way, give] of Object.entries(ways)) {
      await page.evaluate(() => { document.getElementById('summary-result').hidden = true; });
      await give();
      await page.waitForFunction(() => !document.getElementById('summary-result').hidden);
      const text = await page.textContent('#summary-table');
      check(/Всего попыток: 2, попаданий: 1/.test(text),
        `summary (${way}): 2 attempts, 1 hit ("${text.replace(/\s+/g, ' ')}")`);
      const csv = await downloaded(page, '#summary-csv');
      check(csv.text === want, `summary (${way}): the CSV equals divebomb-class summary --csv`);
    }
    // A log with a run of NUL bytes (power lost while it was written) is read
    // whole, as the native summary reads it: the lines after the run count.
    const torn = path.join(workDir, 'torn.jsonl');
    fs.writeFileSync(torn, log.text + '\0\0\0\n' + log.text);
    await page.evaluate(() => { document.getElementById('summary-result').hidden = true; });
    await page.setInputFiles('#logs', torn);
    await page.waitForFunction(() => !document.getElementById('summary-result').hidden);
    const tornText = await page.textContent('#summary-table');
    const tornCsv = await downloaded(page, '#summary-csv');
    check(/Всего попыток: 4, попаданий: 2/.test(tornText) && tornCsv.text === native('summary', torn, '--csv'),
      `summary with NUL bytes: all 4 attempts, as divebomb-class counts them ("${tornText.replace(/\s+/g, ' ')}")`);
    const v = await axeViolations(page);
    check(v.length === 0, 'teacher: axe finds no violations with a summary' + (v.length ? ': ' + v.join('; ') : ''));
    await page.context().close();
  }

  return { teacherKeyCase, teacherLanguageCase, teacherFromDiskCase, attemptLogCase };
};
