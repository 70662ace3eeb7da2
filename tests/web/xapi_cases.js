// The browser test's cases of an xAPI launch: a stand-in LRS on a free
// loopback port (another origin than the page's) records what the page sends;
// every statement of a lesson (a miss, a hit, the page left) passes the xAPI
// validator and says what the lesson did; an LRS that fails the first sends
// and one that is down until the next load still get each statement once.
'use strict';
const http = require('http');
const validate = require('@learninglocker/xapi-validation').default;

const VERBS = 'http://adlnet.gov/expapi/verbs/';
const ACTIVITY = 'https://school.example/xapi/divebomb';
const AUTH = 'Basic ' + Buffer.from('lrs-key:lrs-secret').toString('base64');
const REGISTRATION = '6f1c2d3e-4b5a-4c7d-8e9f-a0b1c2d3e4f5';

// The LRS: answers as a conformant one would (409 to an id it has), after
// failing as `fail` says: a list of what the next POSTs get (a status, or
// 'drop' for a connection closed without an answer).
function standInLrs() {
  const lrs = { posts: [], stored: new Map(), fail: [], down: false };
  const server = http.createServer((req, res) => {
    res.setHeader('Access-Control-Allow-Origin', '*');
    res.setHeader('Access-Control-Allow-Headers', 'Authorization, Content-Type, X-Experience-API-Version');
    res.setHeader('Access-Control-Allow-Methods', 'POST, OPTIONS');
    if (req.method === 'OPTIONS') { res.writeHead(204); res.end(); return; }
    let body = '';
    req.on('data', (d) => { body += d; });
    req.on('end', () => {
      const url = new URL(req.url, 'http://lrs');
      let headers = req.headers;
      // xAPI's alternate request syntax: the headers and the statement in a form.
      if (url.searchParams.get('method') === 'PUT') {
        const form = new URLSearchParams(body);
        headers = { authorization: form.get('Authorization'),
          'x-experience-api-version': form.get('X-Experience-API-Version') };
        body = form.get('content');
      }
      const post = { path: url.pathname, alternate: url.search, headers, body, status: 0 };
      lrs.posts.push(post);
      const answer = (status, text) => { post.status = status; res.writeHead(status); res.end(text); };
      const failure = lrs.down ? 503 : lrs.fail.shift();
      if (failure === 'drop') { post.status = 'drop'; req.socket.destroy(); return; }
      if (failure) return answer(failure, '');
      let s;
      try { s = JSON.parse(body); } catch (e) { return answer(400, ''); }
      if (lrs.stored.has(s.id)) return answer(409, '');
      lrs.stored.set(s.id, s);
      answer(200, JSON.stringify([s.id]));
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    lrs.endpoint = `http://127.0.0.1:${server.address().port}/xapi/`;
    lrs.close = () => new Promise((r) => server.close(r));
    resolve(lrs);
  }));
}

module.exports = ({ check, openPage, waitKeysRead }) => {
  const launch = (lrs, extra = '') => '/index.html?endpoint=' + encodeURIComponent(lrs.endpoint) +
    '&auth=' + encodeURIComponent(AUTH) + extra;
  const verbOf = (s) => s.verb.id.replace(VERBS, '');
  // Waits until the LRS has stored n statements (or the time is up).
  async function stored(lrs, n, ms = 20000) {
    const end = Date.now() + ms;
    while (lrs.stored.size < n && Date.now() < end) await new Promise((r) => setTimeout(r, 50));
    return [...lrs.stored.values()];
  }
  // Flies s from the short statement's field; back at the menu afterwards.
  async function fly(page, keys, s, alert) {
    const press = async (k) => { await page.keyboard.press(k); await waitKeysRead(page); };
    for (const k of [...keys, ...String(s)]) await press(k);
    await page.keyboard.press('Enter');
    await page.waitForFunction((re) => new RegExp(re).test(document.getElementById('alert').textContent),
      alert, { timeout: 40000, polling: 50 });
    await page.waitForFunction(() =>
      /Нажмите \[ПРОБЕЛ\]/.test(document.getElementById('say').textContent), null, { timeout: 40000, polling: 50 });
    await press('Space');
  }
  // Each statement stored once, and no statement the LRS took posted again.
  function onceEach(lrs, what) {
    const taken = {};
    for (const p of lrs.posts) {
      if (p.status !== 200) continue;
      const id = JSON.parse(p.body).id;
      taken[id] = (taken[id] || 0) + 1;
    }
    const twice = Object.keys(taken).filter((id) => taken[id] > 1);
    check(twice.length === 0 && Object.keys(taken).length === lrs.stored.size,
      `xapi ${what}: each statement taken once (${lrs.stored.size} statements in ${lrs.posts.length} posts` +
      `${twice.length ? '; taken twice: ' + twice.join(', ') : ''})`);
  }

  // A lesson: a miss, then a hit, then the page left.
  async function xapiLessonCase(browser, site) {
    const plain = await openPage(browser, site + '/index.html');
    const fetched = await plain.evaluate(() => performance.getEntriesByType('resource')
      .some((e) => /lms_xapi\.js/.test(e.name)));
    check(!fetched, 'xapi: without a launch the page does not fetch lms_xapi.js');
    await plain.context().close();

    const lrs = await standInLrs();
    const actor = { objectType: 'Agent', name: 'Аня', mbox: 'mailto:anya@school.example' };
    const page = await openPage(browser, site + launch(lrs, '&actor=' + encodeURIComponent(JSON.stringify(actor)) +
      '&registration=' + REGISTRATION + '&activity_id=' + encodeURIComponent(ACTIVITY)));
    await fly(page, ['Space', 'ArrowDown', 'ArrowDown', 'Enter'], 1000, '^Промах!');
    await fly(page, ['Enter'], 3295, '^Попадание!');
    await stored(lrs, 4);
    // Left while its offline worker controls it (which a browser may let
    // lose a request that outlives the page).
    const controlled = await page.waitForFunction(() => !!navigator.serviceWorker.controller, null,
      { timeout: 10000 }).then(() => true, () => false);
    await page.goto('about:blank');  // pagehide: "terminated"
    const all = await stored(lrs, 5);
    await page.context().close();
    await lrs.close();

    const verbs = all.map(verbOf);
    check(verbs.join(' ') === 'initialized answered answered passed terminated',
      `xapi: the LRS has the lesson's statements in order (${verbs.join(' ')})`);
    const warnings = all.map((s) => validate(s)).map((w, i) => w.length ? `${verbs[i]}: ` +
      w.map((x) => x.path.join('.') + ' ' + x.name).join(', ') : '').filter(Boolean);
    check(all.length === 5 && warnings.length === 0,
      `xapi: every statement passes the xAPI validator${warnings.length ? ' (' + warnings.join('; ') + ')' : ''}`);
    const uuid4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;
    check(all.every((s) => uuid4.test(s.id) && !isNaN(Date.parse(s.timestamp)) &&
      s.context.registration === REGISTRATION && s.actor.mbox === actor.mbox && s.actor.name === 'Аня'),
    'xapi: each statement has a v4 id, a timestamp, the launch\'s registration and actor');
    check(lrs.posts.every((p) => p.path === '/xapi/statements' && p.headers.authorization === AUTH &&
      p.headers['x-experience-api-version'] === '1.0.3'),
    'xapi: each post goes to the statements resource with the launch\'s auth and version 1.0.3');
    check(controlled && lrs.posts.some((p) => p.alternate === '?method=PUT' && /terminated/.test(p.body)),
      'xapi: "terminated" goes as the page (under its offline worker) is left, in the alternate request syntax');
    const [miss, hit] = all.filter((s) => verbOf(s) === 'answered');
    const ext = (s, k) => s.result.extensions[ACTIVITY + '/' + k];
    check(miss.result.response === '1000' && miss.result.success === false &&
      hit.result.response === '3295' && hit.result.success === true &&
      [miss, hit].every((s) => ext(s, 'variant') === 0 && ext(s, 'h') === 5000 && ext(s, 'v') === 250 &&
        ext(s, 'alpha') === 45 && typeof ext(s, 'miss') === 'number') &&
      ext(miss, 'miss') === -2295.4 && Math.abs(ext(hit, 'miss')) < 50 &&
      miss.object.id === ACTIVITY + '/distance',
    `xapi: the answers, their success and the problem's numbers (${JSON.stringify(miss.result)}, ` +
      `${JSON.stringify(hit.result)})`);
    const passed = all[3];
    check(passed.object.id === ACTIVITY && passed.result.score.raw === 80 && passed.result.score.scaled === 0.8 &&
      passed.result.success === true,
    `xapi: "passed" after one miss scores 80 (${JSON.stringify(passed.result.score)})`);
    onceEach(lrs, 'lesson');
  }

  // The LRS fails the first sends (an error, too many, no answer); later it is
  // down while the page is left, and answers again on the next load.
  async function xapiFlakyCase(browser, site) {
    const lrs = await standInLrs();
    lrs.fail = [503, 429, 'drop', 500];
    const page = await openPage(browser, site + launch(lrs), { xapiRetryMs: 50 });
    await fly(page, ['Space', 'ArrowDown', 'ArrowDown', 'Enter'], 1000, '^Промах!');
    const first = await stored(lrs, 2);
    check(first.map(verbOf).join(' ') === 'initialized answered',
      `xapi flaky: after ${lrs.posts.length - 2} failed posts the LRS has both statements (${first.map(verbOf)})`);
    // Anonymous: the browser's own account at the lesson's default IRI.
    check(first.every((s) => s.actor.account && /^https:\/\/divebomb\.invalid\//.test(s.actor.account.homePage)),
      'xapi flaky: without a launch\'s actor the statements carry an account of the browser\'s');
    lrs.down = true;
    const context = page.context();
    await page.goto('about:blank');
    lrs.down = false;
    // The next load's launch gives its actor in the older form (one-element arrays).
    const again = await context.newPage();
    await again.goto(site + launch(lrs, '&actor=' + encodeURIComponent(JSON.stringify(
      { name: ['Боря'], mbox: ['mailto:borya@school.example'], objectType: 'Agent' }))));
    const all = await stored(lrs, 4);
    const borya = all[3] && all[3].actor;
    check(borya && borya.name === 'Боря' && borya.mbox === 'mailto:borya@school.example' &&
      validate(all[3]).length === 0, `xapi flaky: the older form's actor is sent as an agent (${JSON.stringify(borya)})`);
    check(all.map(verbOf).join(' ') === 'initialized answered terminated initialized',
      `xapi flaky: "terminated", kept while the LRS was down, goes on the next load (${all.map(verbOf).join(' ')})`);
    const left = await again.evaluate(() => window.divebombXapi && window.divebombXapi.queued());
    check(left === 0, `xapi flaky: nothing stays queued (${left})`);
    onceEach(lrs, 'flaky');
    await context.close();
    await lrs.close();
  }
  return { xapiLessonCase, xapiFlakyCase };
};
