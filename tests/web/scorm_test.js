// The SCORM packages in a learning platform: divebomb-class scorm's zips,
// unpacked and launched in a frame of a page that holds scorm-again's SCORM
// 1.2 or 2004 run-time, as a platform plays a SCO. A miss and a hit leave two
// interactions, the status passed and the documented score (a practice flight
// and the page's reloads between them change neither); a relaunch from
// the saved suspend_data resumes the variant; the learner's preferred language
// is followed; a test keeps the exact answer from the learner and the platform
// until the hit, the other packages' interactions carry the key's correct
// answers; the API is found from a window of its own and two frames down;
// opened outside a platform the page is as it always is.
//   node scorm_test.js CLASS_TOOL DATA_DIR WEB_OUT WORK_DIR
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { serve } = require('./static_server');

const [classTool, dataDir, webOut, workDir] = process.argv.slice(2);
const CHROMIUM = process.env.DIVEBOMB_CHROMIUM || '/usr/bin/chromium';

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAIL: ') + what);
  if (!ok) failures++;
}

// The variant the README's rule gives a learner: FROM + FNV-1a(id) mod the range's size.
function variantOf(id, from, to) {
  let h = 2166136261;
  for (const b of Buffer.from(id, 'utf8')) h = Math.imul(h ^ b, 16777619);
  return from + (h >>> 0) % (to - from + 1);
}

// The package of these options, unpacked into WORK/NAME.
function makePackage(name, options) {
  const zip = path.join(workDir, name + '.zip');
  execFileSync(classTool, ['scorm', '--out', zip, '--web', webOut, ...options]);
  execFileSync('python3', ['-c', 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])',
    zip, path.join(workDir, name)]);
}

// The platform's page with the run-time of std and the learner's data cmi,
// the package pkg in its frame; resolves when the lesson has drawn.
async function launch(browser, site, std, pkg, cmi, locale = 'ru-RU') {
  const context = await browser.newContext({ locale, viewport: { width: 1200, height: 1000 } });
  const page = await context.newPage();
  page.on('pageerror', (e) => check(false, `${pkg}: no error on the page: ${e}`));
  await page.goto(`${site}/scorm_lms.html?std=${std}&pkg=${pkg}&cmi=${encodeURIComponent(JSON.stringify(cmi))}`);
  const frame = await (await page.waitForSelector('iframe')).contentFrame();
  await frame.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0,
    null, { timeout: 15000 });
  return { page, frame };
}

async function press(frame, key) {
  await frame.page().keyboard.press(key);
  await frame.waitForFunction(() => window.divebombStats.pendingKeys() === 0, null,
    { timeout: 10000, polling: 10 });
}
async function waitText(frame, id, re, ms) {
  return frame.waitForFunction(([i, src]) => {
    const t = document.getElementById(i).textContent.replace(/\u200b$/, '');
    return new RegExp(src).test(t) ? t : null;
  }, [id, re.source], { timeout: ms, polling: 50 }).then((h) => h.jsonValue(), () => null);
}

// The answers flown one after the other from the title, the lab at its
// fastest (an answer may be a function of the prompt's text); before each is
// typed, whatever `before` looks at. Resolves with the outcomes the page
// announced.
async function fly(frame, answers, before = async () => {}) {
  await frame.evaluate(() => { document.getElementById('lab-panel').open = true; });
  await frame.waitForFunction(() => window.divebombPage && window.divebombPage.translateLab, null,
    { timeout: 10000 });
  for (let i = 0; i < 3; i++) await frame.click('#lab-faster');
  // The overlay's code comes from the package too (lab.lzma.bin).
  await frame.click('#lab-overlay');
  check(await frame.waitForFunction(() => document.getElementById('lab-overlay').getAttribute('aria-pressed') === 'true',
    null, { timeout: 10000 }).then(() => true, () => false), 'the lab\'s overlay is on in the package');
  await frame.focus('#lesson');
  await press(frame, 'Space');
  await press(frame, 'ArrowDown');
  await press(frame, 'ArrowDown');
  await press(frame, 'Enter');
  const outcomes = [];
  for (const [i, answer] of answers.entries()) {
    if (i > 0) {
      await press(frame, 'Space');
      await press(frame, 'Enter');
    }
    const prompt = await waitText(frame, 'say', /Введите/, 10000);
    await before(i);
    const s = typeof answer === 'function' ? answer(prompt) : answer;
    for (const ch of String(s)) await press(frame, ch);
    await press(frame, 'Enter');
    outcomes.push(await waitText(frame, 'alert', new RegExp(`^(Промах|Попадание)! При s = ${s} м`), 60000));
    await waitText(frame, 'say', /Нажмите \[ПРОБЕЛ\]/, 20000);
  }
  await press(frame, 'Space');  // the lesson hands the last attempt over as the learner goes on
  return outcomes;
}

// The frame left (its page hides): the session ends.
async function leave(page, std) {
  await page.evaluate(() => { document.querySelector('iframe').src = 'about:blank'; });
  const end = std === '1.2' ? 'LMSFinish' : 'Terminate';
  await page.waitForFunction((e) => window.calls.some((c) => c.name === e), end, { timeout: 10000 });
}

// The SetValue calls that the run-time refused, as "name=value (error)".
const refused = (calls) => calls.filter((c) => /SetValue$/.test(c.name) && c.result !== 'true')
  .map((c) => `${c.args[0]}=${c.args[1]} (${c.error})`);

(async () => {
  fs.mkdirSync(workDir, { recursive: true });
  const key = {};
  for (const l of execFileSync(classTool, ['key', '1-30', '--csv', '--data', dataDir]).toString()
    .trim().split('\n').slice(1)) {
    const f = l.split(',');
    key[f[0]] = { exact: Number(f[4]), min: Number(f[5]), max: Number(f[6]), hitMin: Number(f[7]),
      hitMax: Number(f[8]) };
  }
  const answers = (v) => {
    const k = key[v];
    return [k.hitMax + 100 <= k.max ? k.hitMax + 100 : k.hitMin - 100, Math.round(k.exact)];
  };
  makePackage('p12', ['--variants', '1-30']);
  makePackage('p2004', ['--standard', '2004', '--variants', '1-30', '--exam', '--mastery', '70',
    '--lang', 'ru']);
  makePackage('p2004o', ['--standard', '2004', '--variants', '1-30']);
  const lib = path.join(workDir, 'lib');
  fs.mkdirSync(lib, { recursive: true });
  for (const f of ['scorm12.js', 'scorm2004.js'])
    fs.copyFileSync(path.join(__dirname, 'node_modules', 'scorm-again', 'dist', f), path.join(lib, f));
  fs.copyFileSync(path.join(__dirname, 'scorm_lms.html'), path.join(workDir, 'scorm_lms.html'));
  const { server, url } = await serve(workDir);
  process.on('exit', () => server.kill());
  const args = ['--disable-dev-shm-usage', '--disable-background-networking', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: CHROMIUM, args });
  try {
    // ---- SCORM 1.2: a miss, a practice flight of the lab's "what if", the
    // program left and started again, a hit; then a relaunch from the saved data.
    {
      const id = 'pupil-17', v = variantOf(id, 1, 30), [miss, hit] = answers(v);
      const { page, frame } = await launch(browser, url, '1.2', 'p12',
        { core: { student_id: id, student_name: 'Иванова, Анна' } });
      const outcomes = await fly(frame, [miss]);
      const shown = await frame.evaluate(() => window.divebombStats.said.map((s) => s.news).join('\n'));
      await frame.fill('#lab-in-h', '4000');
      await frame.fill('#lab-in-v', '200');
      await frame.fill('#lab-in-a', '50');
      await frame.click('#lab-go');
      const loaded = (re) => frame.waitForFunction((src) => new RegExp(src).test(location.search) &&
        window.divebombStats && window.divebombStats.presents > 0, re.source, { timeout: 15000 });
      await loaded(/h=4000/);
      // The lowest answer taken: far short of the target.
      outcomes.push(...await fly(frame, [(prompt) => /\((\d+) < s/.exec(prompt)[1]]));
      await frame.page().keyboard.press('Escape');  // the menu left: the program ends
      await frame.waitForSelector('#restart', { state: 'visible', timeout: 10000 });
      await frame.click('#restart');
      await loaded(/variant=/);
      outcomes.push(...await fly(frame, [hit]));
      const words = await frame.evaluate(() => window.divebombStats.said.map((s) => s.news).join('\n') +
        window.divebombStats.words);
      check(/^Промах/.test(outcomes[0]) && /^Промах/.test(outcomes[1]) && /^Попадание/.test(outcomes[2]),
        `1.2: variant ${v}, s = ${miss} misses, the lab's numbers miss, s = ${hit} hits (${outcomes.join(' / ')})`);
      check(new RegExp(`Вариант ${v}\\b`).test(shown) && new RegExp(`Вариант ${v}\\b`).test(words),
        `1.2: the learner ${id} is shown "Вариант ${v}", as the README's rule gives, and again after the restart`);
      await leave(page, '1.2');
      const cmi = await page.evaluate(() => window.cmi());
      const calls = await page.evaluate(() => window.calls);
      const it = cmi.interactions;
      const rows = Object.keys(it).filter((k) => /^\d+$/.test(k)).map((k) => it[k]);
      check(rows.length === 3 && rows[0].student_response === String(miss) && rows[0].result === 'wrong' &&
        rows[1].result === 'wrong' && rows[2].student_response === String(hit) && rows[2].result === 'correct' &&
        rows.every((r) => r.type === 'numeric' && /^\d\d:\d\d:\d\d$/.test(r.time) &&
          /^\d{2,4}:\d\d:\d\d(\.\d\d?)?$/.test(r.latency)),
      `1.2: three numeric interactions, ${miss} wrong, the lab's wrong, ${hit} correct, with time and latency (${JSON.stringify(rows)})`);
      const patterns = rows.map((r) => (r.correct_responses['0'] || {}).pattern || null);
      check(patterns.join() === [key[v].exact, null, key[v].exact].join(),
        `1.2: the variant's interactions carry the exact answer ${key[v].exact} as the correct one, the lab's none (${patterns})`);
      check(new RegExp(`^flight1_variant${v}_h\\d+_v\\d+_a\\d+_off[+-]\\d+\\.\\d$`).test(rows[0].id) &&
        /^flight2_h4000_v200_a50_off[+-]\d+\.\d$/.test(rows[1].id),
        `1.2: the interactions' ids carry the variant's numbers and the miss distance (${rows[0].id}, ${rows[1].id})`);
      check(cmi.core.lesson_status === 'passed' && cmi.core.score.raw === '80' &&
        cmi.core.score.min === '0' && cmi.core.score.max === '100',
      `1.2: passed, the score 80 for a hit after one miss (the lab's is practice), of 0 to 100 ` +
        `(${cmi.core.lesson_status}, ${JSON.stringify(cmi.core.score)})`);
      const commits = calls.filter((c) => c.name === 'LMSCommit').length;
      const inits = calls.filter((c) => c.name === 'LMSInitialize').map((c) => c.result);
      const finishes = calls.filter((c) => c.name === 'LMSFinish').length;
      check(commits >= 4 && /^\d{2,4}:\d\d:\d\d(\.\d\d?)?$/.test(cmi.core.session_time) &&
        cmi.core.exit === 'suspend' && calls[calls.length - 1].name === 'LMSFinish' && finishes === 1 &&
        inits.join() === 'true,false,false',
      `1.2: one session over the page's two reloads (LMSInitialize ${inits.join()}), a commit after each ` +
        `attempt (${commits} in all), the session time ${cmi.core.session_time}, then LMSFinish once (${finishes})`);
      check(refused(calls).length === 0, `1.2: the run-time took every value (${refused(calls).join('; ')})`);
      const saved = cmi.suspend_data;
      await page.context().close();

      // The relaunch resumes the variant and the flights: the next flight is the third.
      const again = await launch(browser, url, '1.2', 'p12',
        { core: { student_id: id, student_name: 'Иванова, Анна', lesson_status: 'passed', entry: 'resume' },
          suspend_data: saved });
      await fly(again.frame, [hit]);
      const words2 = await again.frame.evaluate(() => window.divebombStats.said.map((s) => s.news).join('\n') +
        window.divebombStats.words);
      await leave(again.page, '1.2');
      const cmi2 = await again.page.evaluate(() => window.cmi());
      check(new RegExp(`Вариант ${v}\\b`).test(words2) && /^flight4_/.test(cmi2.interactions['0'].id) &&
        cmi2.core.score.raw === '' && JSON.parse(cmi2.suspend_data).flights === 4,
      `1.2: the relaunch from suspend_data ${saved} shows variant ${v} again and counts on ` +
        `(${cmi2.interactions['0'].id}, ${cmi2.suspend_data})`);
      await again.page.context().close();
    }

    // ---- SCORM 2004, a test with mastery 70: the exact answer stays away
    // until the hit; the score after a miss is 80.
    {
      const id = 'urn:school:42', v = variantOf(id, 1, 30), [miss, hit] = answers(v);
      const exact = new RegExp(String(key[v].exact).replace('.', '[,.]'));
      // A learner preference the lesson lacks: the package's --lang (ru), not the browser's (en).
      const { page, frame } = await launch(browser, url, '2004', 'p2004',
        { learner_id: id, learner_name: 'Petrov, Ivan', learner_preference: { language: 'ja-JP' } }, 'en-US');
      const seen = [];
      // As in the page's own test mode, the lab's readouts of the bomb's x
      // are left out: where a miss came down is fair play.
      const outcomes = await fly(frame, [miss, hit], async (i) => {
        if (i !== 1) return;
        const pageText = await frame.evaluate(() => {
          const body = document.body.cloneNode(true);
          for (const id of ['lab-x', 'lab-probe', 'lab-graphs']) body.querySelector('#' + id).remove();
          return body.textContent;
        }) + await frame.evaluate(() =>
          JSON.stringify(window.divebombStats.said) + window.divebombStats.words +
          JSON.stringify(Object.assign({}, localStorage)));
        const lms = await page.evaluate(() => JSON.stringify(window.cmi()));
        seen.push(exact.test(pageText), exact.test(lms), /"result":"incorrect"/.test(lms));
      });
      check(/^Промах/.test(outcomes[0]) && /^Попадание/.test(outcomes[1]),
        `2004: variant ${v} in Russian, the package's language; a miss and a hit (${outcomes.join(' / ')})`);
      check(seen.length === 3 && !seen[0] && !seen[1] && seen[2],
        `2004 --exam: after the miss the exact answer ${key[v].exact} is neither on the page nor in the ` +
        `platform's data, which has the miss (${seen})`);
      await leave(page, '2004');
      const cmi = await page.evaluate(() => window.cmi());
      const calls = await page.evaluate(() => window.calls);
      const rows = Object.keys(cmi.interactions).filter((k) => /^\d+$/.test(k)).map((k) => cmi.interactions[k]);
      check(rows.length === 2 && rows[0].learner_response === String(miss) && rows[0].result === 'incorrect' &&
        rows[1].learner_response === String(hit) && rows[1].result === 'correct' &&
        rows.every((r) => r.type === 'numeric' && /^\d{4}-\d\d-\d\dT/.test(r.timestamp) && /^PT/.test(r.latency)),
      `2004: two numeric interactions, ${miss} incorrect and ${hit} correct (${JSON.stringify(rows)})`);
      check(rows.every((r) => Object.keys(r.correct_responses).length === 0),
        '2004 --exam: the interactions carry no correct answer');
      check(new RegExp(`^variant ${v}: h = \\d+ m, v = \\d+ m/s, α = \\d+°; landed \\d+\\.\\d m (short of|beyond) the target$`)
        .test(rows[0].description), `2004: the description tells the numbers and the miss (${rows[0].description})`);
      check(cmi.success_status === 'passed' && cmi.completion_status === 'completed' &&
        cmi.score.scaled === '0.8' && cmi.score.raw === '80',
      `2004: passed, completed, scaled score 0.8 (${cmi.success_status}, ${cmi.completion_status}, ` +
        `${JSON.stringify(cmi.score)})`);
      check(/^PT(\d+M)?\d+(\.\d+)?S$/.test(cmi.session_time) && cmi.exit === 'suspend' &&
        calls[calls.length - 1].name === 'Terminate',
      `2004: the session time ${cmi.session_time}, then Terminate`);
      check(refused(calls).length === 0, `2004: the run-time took every value (${refused(calls).join('; ')})`);
      await page.context().close();
    }

    // ---- The learner's preferred language, where the lesson has it.
    {
      const { page, frame } = await launch(browser, url, '1.2', 'p12',
        { core: { student_id: 'x' }, student_preference: { language: 'de' } });
      await press(frame, 'Space');
      const [lang, title, hidden, words] = await frame.evaluate(() => [document.documentElement.lang,
        document.getElementById('title').textContent, document.getElementById('language').parentNode.hidden,
        window.divebombStats.words]);
      check(lang === 'de' && !/[а-яё]/i.test(title + words) && hidden,
        `1.2: the learner's preference de gives the German lesson, its chooser hidden ("${title}"; ${words.slice(0, 60)})`);
      await page.context().close();
    }

    // ---- As platforms open it: in a window of its own (the API is the
    // opener's), where a hit's interaction carries the hits' range as its
    // correct answer; and in a frame of a frame (the API two parents up).
    for (const open of ['popup', 'nested']) {
      const id = 'pupil-' + open, v = variantOf(id, 1, 30);
      const context = await browser.newContext({ locale: 'ru-RU' });
      const page = await context.newPage();
      const popup = open === 'popup' ? context.waitForEvent('page') : null;
      await page.goto(`${url}/scorm_lms.html?std=2004&pkg=p2004o&open=${open}&cmi=` +
        encodeURIComponent(JSON.stringify({ learner_id: id })));
      const lesson = popup ? (await popup).mainFrame()
        : await (await (await page.waitForSelector('iframe')).contentFrame().then((f) => f.waitForSelector('iframe')))
          .contentFrame();
      await lesson.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0, null,
        { timeout: 15000 });
      const search = await lesson.evaluate(() => location.search);
      const inits = await page.evaluate(() => window.calls.filter((c) => c.name === 'Initialize').map((c) => c.result));
      check(inits.join() === 'true' && new URLSearchParams(search).get('variant') === String(v),
        `2004 ${open}: the package finds the platform's API and starts variant ${v} (${search})`);
      if (open === 'popup') {
        await fly(lesson, [answers(v)[1]]);
        const row = await page.evaluate(() => window.cmi().interactions['0']);
        check(row.result === 'correct' && row.correct_responses['0'].pattern === `${key[v].hitMin}[:]${key[v].hitMax}`,
          `2004: the hit's interaction has the hits' range ${key[v].hitMin}[:]${key[v].hitMax} as its correct answer ` +
          `(${JSON.stringify(row.correct_responses)})`);
      }
      await context.close();
    }

    // ---- Outside a platform: the page as it is (no variant, the chooser there).
    {
      const context = await browser.newContext({ locale: 'ru-RU' });
      const page = await context.newPage();
      await page.goto(`${url}/p12/index.html`);
      await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0, null,
        { timeout: 15000 });
      const [search, hidden, lms] = await page.evaluate(() => [location.search,
        document.getElementById('language').parentNode.hidden, typeof window.divebombLms]);
      check(search === '' && !hidden && lms === 'undefined',
        `without a platform the page keeps its address and chooser (${search || 'no query'}, ${lms})`);
      await context.close();
    }
  } catch (e) {
    check(false, 'the SCORM test ran to its end: ' + (e && e.stack || e));
  } finally {
    await browser.close();
    server.removeAllListeners('exit');
    server.kill();
  }
  console.log(failures ? `${failures} check(s) failed` : 'all checks passed');
  process.exit(failures ? 1 : 0);
})();
