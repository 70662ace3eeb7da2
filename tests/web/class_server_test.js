// The class server in a real browser: divebomb-class serve on loopback, three
// pupils' pages joined by name, a miss and a hit each; the teacher's board
// follows live and its CSV equals its rows; the server killed with SIGKILL and
// started again on its file still has all six attempts; forged posts are
// refused or recorded as the server flew them.
//   node class_server_test.js CLASS_TOOL DATA_DIR WEB_OUT WORK_DIR
'use strict';
const { chromium } = require('playwright-core');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const [classTool, dataDir, webOut, workDir] = process.argv.slice(2);
const CHROMIUM = process.env.DIVEBOMB_CHROMIUM || '/usr/bin/chromium';
const db = path.join(workDir, 'class.sqlite');

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAIL: ') + what);
  if (!ok) failures++;
}

// Starts the server on a free loopback port; resolves with its process, its
// address, the class code and the board's token from what it prints.
function startServer(extra = []) {
  return new Promise((resolve, reject) => {
    const server = spawn(classTool, ['serve', '--port', '0', '--host', '127.0.0.1', '--web', webOut,
      '--db', db, '--data', dataDir, ...extra], { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    server.stdout.on('data', (d) => {
      out += String(d);
      const site = /Pupils open: (http:\/\/[\d.]+:\d+)\/\?class=([A-Z0-9]+)/.exec(out);
      const token = /\/teacher\?token=([0-9a-f]+)/.exec(out);
      if (site && token) resolve({ server, out, url: site[1], code: site[2], token: token[1] });
    });
    server.on('exit', (code) => reject(new Error('the server ended: ' + code + '\n' + out)));
  });
}

async function api(url, pathName, body, headers = {}) {
  const r = await fetch(url + pathName, body === undefined ? { headers } : {
    method: 'POST', headers: { 'Content-Type': 'application/json', ...headers },
    body: typeof body === 'string' ? body : JSON.stringify(body) });
  const text = await r.text();
  let json = null;
  try { json = JSON.parse(text); } catch (e) { /* CSV, or a page */ }
  return { status: r.status, json, text, headers: r.headers };
}

// The pupil's page records what the policy blocks.
const WATCH_POLICY = `window.__blocked = [];
  document.addEventListener('securitypolicyviolation',
    (e) => window.__blocked.push(e.violatedDirective + ' ' + e.blockedURI));`;

async function waitText(page, id, re, ms) {
  return page.waitForFunction(([i, src]) => {
    const t = document.getElementById(i).textContent.replace(/\u200b$/, '');
    return new RegExp(src).test(t) ? t : null;
  }, [id, re.source], { timeout: ms, polling: 50 }).then((h) => h.jsonValue(), () => null);
}
async function press(page, key) {
  await page.keyboard.press(key);
  await page.waitForFunction(() => window.divebombStats.pendingKeys() === 0, null,
    { timeout: 10000, polling: 10 });
}

// One pupil: the entry page by name, then the lesson at double speed: a miss,
// then a hit of the variant the server handed out.
async function pupil(browser, site, name, key) {
  const context = await browser.newContext({ locale: 'ru-RU' });
  const page = await context.newPage();
  page.on('pageerror', (e) => check(false, `${name}: no error on the page: ${e}`));
  await page.addInitScript(WATCH_POLICY);
  await page.goto(`${site.url}/?class=${site.code}`);
  await page.fill('#name', name);
  await page.click('#join');
  await page.waitForURL(/\/index\.html\?variant=\d+/, { timeout: 10000 });
  const variant = Number(new URL(page.url()).searchParams.get('variant'));
  await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0,
    null, { timeout: 15000 });
  await page.evaluate(() => { document.getElementById('lab-panel').open = true; });
  await page.click('#lab-faster');
  // The overlay's code comes from the server too (lab.lzma.bin, under its policy).
  await page.click('#lab-overlay');
  check(await page.waitForFunction(() => document.getElementById('lab-overlay').getAttribute('aria-pressed') === 'true',
    null, { timeout: 10000 }).then(() => true, () => false), `${name}: the lab's overlay is on`);
  await page.focus('#lesson');
  const k = key[variant];
  const miss = k.hit_max + 100 <= k.max ? k.hit_max + 100 : k.hit_min - 100;
  const hit = Math.round(k.exact);
  await press(page, 'Space');
  await press(page, 'ArrowDown');
  await press(page, 'ArrowDown');
  await press(page, 'Enter');
  const outcomes = [];
  for (const [i, s] of [miss, hit].entries()) {
    if (i > 0) {
      await press(page, 'Space');
      await press(page, 'Enter');
    }
    await waitText(page, 'say', /Введите/, 10000);
    for (const ch of String(s)) await press(page, ch);
    await press(page, 'Enter');
    outcomes.push(await waitText(page, 'alert', new RegExp(`^(Промах|Попадание)! При s = ${s} м`), 60000));
    await waitText(page, 'say', /Нажмите \[ПРОБЕЛ\]/, 20000);
  }
  await press(page, 'Space');  // the lesson hands an attempt over as the pupil goes on
  check(/^Промах/.test(outcomes[0]) && /^Попадание/.test(outcomes[1]),
    `${name}: variant ${variant}, s = ${miss} misses and s = ${hit} hits on the page (${outcomes.join(' / ')})`);
  const status = await waitText(page, 'class-status', /ответов у учителя: 2$/, 10000) ||
    await page.textContent('#class-status');
  check(/ответов у учителя: 2$/.test(status), `${name}: the status line says both answers reached the teacher (${status})`);
  const blocked = await page.evaluate(() => window.__blocked);
  check(blocked.length === 0, `${name}: the policy blocks nothing of the lesson (${blocked.join('; ')})`);
  const secret = await page.evaluate(() => JSON.parse(localStorage.getItem('divebomb-class')).secret);
  return { context, page, name, variant, miss, hit, secret };
}

// The board's table as text: a row of cells per pupil.
function boardRows(page) {
  return page.$$eval('#pupils tbody tr', (trs) => trs.map((tr) =>
    Array.from(tr.children).map((td) => td.textContent)));
}

function csvRows(text) {
  return text.trim().split('\n').slice(1).map((l) => l.split(','));
}

(async () => {
  fs.mkdirSync(workDir, { recursive: true });
  const key = {};
  for (const l of execFileSync(classTool, ['key', '1-3', '--csv', '--data', dataDir]).toString()
    .trim().split('\n').slice(1)) {
    const f = l.split(',');
    key[f[0]] = { exact: Number(f[4]), min: Number(f[5]), max: Number(f[6]), hit_min: Number(f[7]),
      hit_max: Number(f[8]) };
  }
  let site = await startServer(['--variants', '1-3']);
  check(/Listening on 127\.0\.0\.1 port \d+ only\./.test(site.out), 'the server says where it listens');
  const args = ['--disable-dev-shm-usage', '--disable-background-networking', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: CHROMIUM, args });
  try {
    // The board first: the pupils' rows can only come to it live.
    const boardContext = await browser.newContext({ locale: 'ru-RU', acceptDownloads: true });
    const board = await boardContext.newPage();
    await board.addInitScript(WATCH_POLICY);
    await board.goto(`${site.url}/teacher?token=${site.token}`);
    await board.waitForFunction(() => /Учеников: 0/.test(document.getElementById('totals').textContent));
    check(!/token/.test(board.url()), `the board takes its token out of the address (${board.url()})`);

    const names = ['Аня Петрова', 'Боря Сидоров', 'Вера Ким'];
    const pupils = await Promise.all(names.map((n) => pupil(browser, site, n, key)));
    const variants = pupils.map((p) => p.variant).sort().join(',');
    check(variants === '1,2,3', `the server handed out variants 1, 2 and 3 in turn (${variants})`);

    await board.waitForFunction(() => document.querySelectorAll('#pupils tbody tr').length === 3 &&
      /Учеников: 3 · попали: 3 · попыток: 6/.test(document.getElementById('totals').textContent),
      null, { timeout: 10000 }).catch(() => {});
    const rows = await boardRows(board);
    // In the order they joined, which is the order of their variants.
    const want = pupils.slice().sort((a, b) => a.variant - b.variant)
      .map((p) => [p.name, String(p.variant), '2', 'да', '2', String(p.hit)]);
    check(JSON.stringify(rows.map((r) => r.slice(0, 6))) === JSON.stringify(want),
      `the board shows the three pupils live: ${JSON.stringify(rows)}`);
    check((await board.textContent('#totals')) === 'Учеников: 3 · попали: 3 · попыток: 6',
      `the board's totals (${await board.textContent('#totals')})`);
    const [download] = await Promise.all([board.waitForEvent('download'), board.click('#csv')]);
    const csv = fs.readFileSync(await download.path(), 'utf8');
    // The board writes the Russian decimal comma; CSV keeps its point.
    const csvCells = csvRows(csv).map((f) => [f[0], f[1], f[2], f[3] === 'yes' ? 'да' : 'нет', f[4], f[5],
      f[6].replace('.', ',')]);
    check(JSON.stringify(csvCells) === JSON.stringify(rows.map((r) => r.slice(0, 7))),
      `the CSV equals the board's rows:\n${csv}`);
    const blocked = await board.evaluate(() => window.__blocked);
    check(blocked.length === 0, `the policy blocks nothing of the board (${blocked.join('; ')})`);

    // Killed without a chance to flush anything, started again on its file.
    const before = (await api(site.url, '/api/board', undefined, { Authorization: 'Bearer ' + site.token })).json;
    site.server.removeAllListeners('exit');
    const killed = new Promise((r) => site.server.on('exit', (code, signal) => r(signal)));
    process.kill(site.server.pid, 'SIGKILL');
    check((await killed) === 'SIGKILL', 'the server was killed with SIGKILL');
    const again = await startServer();
    site = { ...again, code: site.code, token: site.token };
    check(again.code === site.code && again.token === site.token,
      'started again, the lesson keeps its class code and token');
    const after = (await api(site.url, '/api/board', undefined, { Authorization: 'Bearer ' + site.token })).json;
    check(after.totals.attempts === 6 && JSON.stringify(after.pupils) === JSON.stringify(before.pupils),
      `after kill -9 the server still has all six attempts (${JSON.stringify(after.totals)})`);

    // Forged posts of a pupil who joined: each refused, or recorded as flown.
    const p = pupils[0];
    const post = (fields) => api(site.url, '/api/attempts', { class: site.code, secret: p.secret,
      variant: p.variant, h_m: 0, v_ms: 0, alpha_deg: 0, outcome: 'hit', ...fields });
    const k = { 1: [5400, 290, 35], 2: [2300, 160, 55], 3: [4200, 250, 30] }[p.variant];
    const numbers = { h_m: k[0], v_ms: k[1], alpha_deg: k[2] };
    const wrongS = await post({ seq: 3, ...numbers, s_m: p.miss });
    check(wrongS.status === 200 && wrongS.json.outcome === 'miss',
      `a "hit" at a wrong s is recorded as the miss the server flew (${wrongS.text})`);
    const cases = [
      [{ seq: 4, ...numbers, variant: 5000, s_m: p.hit }, 400, /variant must be/],
      [{ seq: 4, ...numbers, variant: p.variant % 3 + 1, s_m: p.hit }, 422, /is not this pupil's/],
      [{ seq: 4, h_m: 9999, v_ms: 1, alpha_deg: p.variant, s_m: p.hit }, 422, /not those of variant/],
      [{ seq: 4, ...numbers, s_m: 9000 }, 422, /outside the admissible answers/],
      [{ seq: 4, ...numbers, s_m: p.hit, secret: 'f'.repeat(32) }, 403, /no pupil/],
      [{ seq: 4, ...numbers, s_m: p.hit, class: 'XXXXXX' }, 403, /wrong class code/],
    ];
    for (const [fields, status, re] of cases) {
      const r = await post(fields);
      check(r.status === status && re.test(r.json && r.json.error),
        `refused with ${status}: ${JSON.stringify(fields)} (${r.status} ${r.text})`);
    }
    const big = await api(site.url, '/api/attempts', 'x'.repeat(100000));
    check(big.status === 413, `a body of 100 KB is refused (${big.status})`);
    const noToken = await api(site.url, '/api/board.csv');
    check(noToken.status === 403, `the CSV needs the board's token (${noToken.status})`);
    const teacherPage = await api(site.url, '/teacher.html');
    check(teacherPage.status === 404, `the web build's teacher.html (the key) is not served (${teacherPage.status})`);
    for (const page of ['/', '/index.html', '/teacher', '/api/board', '/class/pupil.js']) {
      const r = await api(site.url, page);
      check(/default-src 'none'/.test(r.headers.get('content-security-policy') || ''),
        `${page} has a Content-Security-Policy (${r.status})`);
    }
    // A German pupil's entry page: its labels, and a refusal in German.
    const de = await (await browser.newContext({ locale: 'de-DE' })).newPage();
    await de.goto(`${site.url}/?class=${site.code}`);
    await de.waitForSelector('#join-form:not([hidden])');
    const label = await de.textContent('#name-label');
    await de.fill('#name', 'АНЯ петрова');
    await de.click('#join');
    const taken = await waitText(de, 'error', /./, 10000);
    check(label === 'Vor- und Nachname' && taken ===
      'Den Namen АНЯ петрова gibt es in der Klasse schon: Füge einen Nachnamen oder eine Initiale hinzu.',
      `a German browser's entry page, and another pupil's name refused in German ("${label}", "${taken}")`);
    await de.context().close();
    // A pupil on another browser: the teacher lets the name in again.
    const board2 = await boardContext.newPage();
    await board2.goto(`${site.url}/teacher?token=${site.token}`);
    const other = pupils[1];
    const row = board2.locator('#pupils tbody tr', { hasText: other.name });
    await row.locator('button.release').click();
    await row.locator('td', { hasText: 'ждёт входа' }).waitFor({ timeout: 5000 });
    const again2 = await (await browser.newContext({ locale: 'ru-RU' })).newPage();
    await again2.goto(`${site.url}/?class=${site.code}`);
    await again2.fill('#name', other.name);
    await again2.click('#join');
    await again2.waitForURL(/\/index\.html\?variant=\d+/, { timeout: 10000 });
    const back = Number(new URL(again2.url()).searchParams.get('variant'));
    await row.locator('button.release').waitFor({ timeout: 5000 });
    check(back === other.variant && (await row.locator('td').nth(2).textContent()) === '2',
      `let in again, ${other.name} joins from another browser with variant ${back} and keeps 2 attempts`);
    await again2.context().close();
    const final = (await api(site.url, '/api/board', undefined, { Authorization: 'Bearer ' + site.token })).json;
    check(final.totals.attempts === 7, `only the flown forgery was added (${final.totals.attempts} attempts)`);
  } catch (e) {
    check(false, 'the class server test ran to its end: ' + (e && e.stack || e));
  } finally {
    await browser.close();
    site.server.removeAllListeners('exit');
    site.server.kill('SIGTERM');
  }
  console.log(failures ? `${failures} check(s) failed` : 'all checks passed');
  process.exit(failures ? 1 : 0);
})();
