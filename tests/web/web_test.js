// The web build in a real browser: Chromium, driven by playwright-core, loads
// the page from a local static server and gets the key scripts of headless
// runner cases; its canvas must equal the headless shots pixel for pixel.
//   node web_test.js WEB_OUT HEADLESS DATA_DIR WORK_DIR
'use strict';
const { chromium } = require('playwright-core');
const fs = require('fs');
const path = require('path');
const shots = require('./shots');
const { serve } = require('./static_server');
const { TIMER_HZ, expected, tonesOf } = shots;

const [webOut, headless, dataDir, workDir] = process.argv.slice(2);
const CHROMIUM = process.env.DIVEBOMB_CHROMIUM || '/usr/bin/chromium';
const EXPLOSION_COLOR = 9;  // its palette register cycles while the prompt waits

const runHeadless = (name, script, options) =>
  shots.runHeadless(headless, dataDir, workDir, name, script, options);

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAIL: ') + what);
  if (!ok) failures++;
}

// ---- The page ----

// Runs before the page's own scripts: the test hooks, and a record of every
// frequency set on an oscillator of the page (with its audio time, apart).
function initScript(hooks) {
  return `window.divebombTest = ${JSON.stringify(hooks)};
    window.__tones = [];
    window.__toneTimes = [];
    (function () {
      const set = AudioParam.prototype.setValueAtTime;
      AudioParam.prototype.setValueAtTime = function (v, t) {
        if (this.__isTone) { window.__tones.push(v); window.__toneTimes.push([v, t]); }
        return set.call(this, v, t);
      };
      // slowWakeMs: the audio context wakes that much later (its clock stands still).
      const resume = AudioContext.prototype.resume, slow = window.divebombTest.slowWakeMs;
      if (slow) AudioContext.prototype.resume = function () {
        return new Promise((r) => setTimeout(r, slow)).then(() => resume.call(this));
      };
      const make = AudioContext.prototype.createOscillator;
      AudioContext.prototype.createOscillator = function () {
        const o = make.call(this);
        o.frequency.__isTone = true;
        return o;
      };
    })();`;
}

// Page-side: how many pixels of the canvas differ from the expected shot.
function pageDiff(exp) {
  const c = document.getElementById('screen');
  if (c.width !== exp.width || c.height !== exp.height) return -1;
  if (!window.__exp || window.__exp.id !== exp.id) {
    const dec = (s) => Uint8Array.from(atob(s), (ch) => ch.charCodeAt(0));
    window.__exp = { id: exp.id, rgb: dec(exp.rgb), skip: dec(exp.skip) };
  }
  const px = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  const { rgb, skip } = window.__exp;
  let diff = 0;
  for (let i = 0, n = c.width * c.height; i < n; i++) {
    if (skip[i]) continue;
    if (px[i * 4] !== rgb[i * 3] || px[i * 4 + 1] !== rgb[i * 3 + 1] ||
        px[i * 4 + 2] !== rgb[i * 3 + 2]) diff++;
  }
  return diff;
}

// The canvas beside the expected shot, for a look at what differs.
async function saveActual(page, file) {
  const url = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
  console.log('  the canvas is in ' + file);
}

async function waitForShot(page, exp, timeoutMs) {
  const end = Date.now() + timeoutMs;
  let diff = -1;
  while (Date.now() < end) {
    diff = await page.evaluate(pageDiff, exp);
    if (diff === 0) return 0;
    await page.waitForTimeout(40);  // the comparison runs on the page's thread: not too often
  }
  return diff;
}

const PLAYWRIGHT_KEYS = { Enter: 'Enter', Esc: 'Escape', Space: 'Space', Backspace: 'Backspace',
  Tab: 'Tab', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight' };

// The presents of one second and the rows that each of them sent.
function blinkPresents(page) {
  return page.evaluate(async () => {
    const s = window.divebombStats, p0 = s.presents, rows = [];
    const t0 = performance.now();
    let last = s.presents;
    while (performance.now() - t0 < 1000) {
      await new Promise((r) => requestAnimationFrame(r));
      if (s.presents !== last) rows.push(s.lastRows);
      last = s.presents;
    }
    return { presents: s.presents - p0, rows };
  });
}

async function waitKeysRead(page) {
  await page.waitForFunction(() => window.divebombStats.pendingKeys() === 0, null,
    { timeout: 10000, polling: 10 });
}

// Plays a key script on the page: keys one at a time, each read by the
// program before the next, and each shot awaited until the canvas equals it.
async function play(page, name, script, dir, opts = {}) {
  const marks = {};
  for (const token of script.split(/\s+/).filter(Boolean)) {
    if (token.startsWith('shot:')) {
      const shot = token.slice(5);
      const exp = expected(dir, shot, opts.skipColors || []);
      const diff = await waitForShot(page, exp, opts.shotTimeoutMs || 10000);
      if (diff !== 0) await saveActual(page, path.join(dir, shot + '-ACTUAL.png'));
      check(diff === 0, `${name}: the canvas equals the headless shot ${shot}` +
        (diff ? ` (${diff < 0 ? 'size differs' : diff + ' pixels differ'})` : ''));
      marks[shot] = await page.evaluate(() => ({ t: performance.now(),
        presents: window.divebombStats.presents, presentMs: window.divebombStats.presentMs }));
      if (opts.afterShot) await opts.afterShot(shot, marks);
    } else if (token.startsWith('wait:')) {
      // Virtual time for the headless runner; the page's shots wait by themselves.
      if (opts.onWait) await opts.onWait(marks);
    } else if (token.startsWith('type:')) {
      for (const ch of token.slice(5)) {
        await page.keyboard.press(ch);
        await waitKeysRead(page);
      }
    } else {
      if (opts.beforeKey) await opts.beforeKey(token, marks);
      await page.keyboard.press(PLAYWRIGHT_KEYS[token]);
      await waitKeysRead(page);
    }
  }
  return marks;
}

async function openPage(browser, url, hooks = {}, contextOptions = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 1100 },
    ...contextOptions });
  const page = await context.newPage();
  page.on('pageerror', (e) => check(false, 'no error on the page: ' + e));
  page.on('console', (m) => {
    if (/cannot read/.test(m.text())) check(false, 'the page has its data files: ' + m.text());
  });
  await page.addInitScript(initScript(hooks));
  await page.goto(url);
  await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0,
    null, { timeout: 15000 });
  return page;
}

// The page's start as the page measured it: its first frame, and the time its
// program took to unpack.
async function logStart(page, what) {
  const [first, unpack] = await page.evaluate(() =>
    [window.divebombStats.firstPresentMs, window.divebombStats.unpackMs]);
  console.log(`time to first frame: ${first.toFixed(0)} ms after navigation, the program ` +
    `unpacked in ${unpack.toFixed(1)} ms (${what})`);
}

// ---- The cases ----

async function menuCase(browser, site) {
  const script = 'Space shot:menu Down shot:menu2 Down Down shot:menu4 Up shot:menu3';
  const { dir } = runHeadless('menu', script);
  const page = await openPage(browser, site + '/index.html');
  await logStart(page, 'index.html');
  await play(page, 'menu', script, dir, {
    afterShot: async (shot) => {
      if (shot !== 'menu3') return;
      // The marker of the chosen entry blinks: only its rows go to the canvas.
      const b = await blinkPresents(page);
      check(b.presents >= 3 && b.presents <= 6 && b.rows.every((r) => r[1] - r[0] <= 16),
        `menu: the marker blinks, ${b.presents} presents in 1 s, each of rows ` +
        b.rows.map((r) => r.join('-')).join(' '));
    },
  });
  // The page is 1280 wide: the frame is 2x, a whole multiple of 640x480.
  const size = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const r = c.getBoundingClientRect();
    return [r.width, r.height, getComputedStyle(c).imageRendering];
  });
  check(size[0] === 1280 && size[1] === 960 && size[2] === 'pixelated',
    `menu: the canvas is shown at ${size[0]}x${size[1]}, ${size[2]}`);
  // Alt+Enter: the page goes full screen, the picture alone shown, and back.
  await page.keyboard.press('Alt+Enter');
  const full = await page.waitForFunction(() => document.fullscreenElement === document.documentElement &&
    [...document.body.querySelectorAll('header button, header select, #lab-panel')].every((e) => !e.checkVisibility()) &&
    document.getElementById('screen').getBoundingClientRect().height === 960 && 'page',
  null, { timeout: 5000 }).then((h) => h.jsonValue(), () => null);
  await page.keyboard.press('Alt+Enter');
  const left = await page.waitForFunction(() => !document.fullscreenElement, null,
    { timeout: 5000 }).then(() => true, () => false);
  check(full === 'page' && left, `menu: Alt+Enter toggles full screen, the picture alone shown (${full}, back: ${left})`);
  // The button too; it keeps no focus, so Space and Enter stay the lesson's.
  await page.click('#fullscreen');
  const byButton = await page.waitForFunction(() => document.fullscreenElement, null,
    { timeout: 5000 }).then(() => true, () => false);
  const focus = await page.evaluate(() => document.activeElement && document.activeElement.id);
  await page.evaluate(() => document.exitFullscreen());
  check(byButton && focus !== 'fullscreen',
    `menu: the button goes full screen and leaves the focus (${byButton}, focus: ${focus || 'none'})`);
  // Esc in the menu ends the program; the page says so and offers a restart.
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.divebombStats.exitCode !== null, null, { timeout: 5000 });
  const end = await page.evaluate(() => ({ code: window.divebombStats.exitCode,
    text: document.getElementById('end-text').textContent,
    shown: !document.getElementById('end').hidden,
    restart: !!document.getElementById('restart') }));
  check(end.code === 0 && end.shown && /завершена/.test(end.text) && end.restart,
    `menu: Esc ends the program and the page says so (${end.code}, "${end.text}")`);
  await page.click('#restart');
  await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0 &&
    window.divebombStats.exitCode === null, null, { timeout: 15000 });
  check(true, 'menu: the restart button starts the program again');
  await page.context().close();
}

async function shortCase(browser, site) {
  const script = 'Space Down Down Enter shot:short type:123 Enter shot:refused ' +
    'Backspace Backspace Backspace type:1000 Enter wait:30000 shot:prompt Space shot:back';
  const { dir, events } = runHeadless('short', script);
  // The clouds' places come from the time of day when the flight starts: the
  // headless runner's virtual time at its change to graphics mode.
  const flightMode = events.filter((e) => e.event === 'mode' && e.mode === 'graphics').pop();
  const page = await openPage(browser, site + '/index.html', { timeOfDayMs: flightMode.t });
  let flight = null;
  const presents = () => page.evaluate(() => ({ t: performance.now(),
    presents: window.divebombStats.presents }));
  await play(page, 'short', script, dir, {
    skipColors: [EXPLOSION_COLOR],
    shotTimeoutMs: 30000,
    // The flight has begun: its frames per second over 3 s, with the page left
    // alone meanwhile (the shot comparisons share the page's thread).
    onWait: async () => {
      const a = await presents();
      await page.waitForTimeout(3000);
      const b = await presents();
      flight = { fps: (b.presents - a.presents) / ((b.t - a.t) / 1000), s: (b.t - a.t) / 1000 };
    },
    afterShot: async (shot) => {
      // The siren sweeps at the prompt, a step each poll: a fifth of a second of it.
      if (shot === 'prompt') await page.waitForTimeout(200);
      if (shot !== 'short') return;
      // The answer field's cursor blinks (and the menu's marker is gone).
      const b = await blinkPresents(page);
      check(b.presents >= 6 && b.presents <= 11 && b.rows.every((r) => r[1] - r[0] <= 16),
        `short: the cursor blinks, ${b.presents} presents in 1 s, each of rows ` +
        b.rows.map((r) => r.join('-')).join(' '));
    },
  });
  if (flight) {
    console.log(`flight: ${flight.fps.toFixed(1)} frames per second over ${flight.s.toFixed(1)} s`);
  }
  const tones = await page.evaluate(() => window.__tones);
  const want = tonesOf(events);
  const prefix = want.slice(0, tones.length);
  const same = tones.length === prefix.length && tones.every((f, i) => Math.abs(f - prefix[i]) < 1e-6);
  const beep = TIMER_HZ / Math.floor(TIMER_HZ / 800);
  check(same && tones.includes(beep) && tones.length > 100,
    `short: ${tones.length} speaker tones reach the oscillator in the headless order ` +
    `(the refusal's ${beep.toFixed(2)} Hz beep, the siren)` +
    (same ? '' : `; first difference at ${tones.findIndex((f, i) => Math.abs(f - prefix[i]) >= 1e-6)}`));
  await page.context().close();
}

async function explanationCase(browser, site) {
  const script = 'Space Down Down Down Down Enter shot:explanation Space shot:back';
  const { dir } = runHeadless('explanation', script);
  const page = await openPage(browser, site + '/index.html');
  await play(page, 'explanation', script, dir, {
    afterShot: async (shot) => {
      if (shot !== 'explanation') return;
      // The keys the program takes lose the browser's own action (scrolling,
      // quick find); the others keep it. The picture drops what it reads.
      await page.evaluate(() => {
        window.__prevented = {};
        window.addEventListener('keydown', (e) => { window.__prevented[e.key] = e.defaultPrevented; });
      });
      for (const k of ['ArrowDown', 'PageDown', '/', 'F2', 'F12', 'Control+KeyF']) {
        await page.keyboard.press(k);
        await waitKeysRead(page);
      }
      const got = await page.evaluate(() => window.__prevented);
      check(got.ArrowDown && got.PageDown && got['/'] && got.F2 === false && got.F12 === false &&
        got.f === false,
        `explanation: default actions suppressed for the program's keys only (${JSON.stringify(got)})`);
      const before = await page.evaluate(() => window.divebombStats.presents);
      await page.waitForTimeout(1000);
      const after = await page.evaluate(() => window.divebombStats.presents);
      check(after === before,
        `explanation: nothing is presented while nothing changes (${after - before} presents in 1 s)`);
    },
  });
  await page.context().close();
}

// index.html opened from disk: the program is inside it, so in Russian the
// lesson runs; another language's pack cannot be fetched from disk, and the
// page says what to open.
async function fromDiskCase(browser) {
  for (const locale of ['ru-RU', 'de-DE']) {
    const context = await browser.newContext({ locale });
    const page = await context.newPage();
    await page.goto('file://' + path.resolve(webOut, 'index.html'));
    if (locale === 'ru-RU') {
      const runs = await page.waitForFunction(() => window.divebombStats.presents > 0 &&
        document.getElementById('end').hidden, null, { timeout: 10000 }).then(() => true, () => false);
      check(runs, 'index.html from file:// in Russian runs the lesson');
    } else {
      const text = await page.waitForFunction(() => !document.getElementById('end').hidden &&
        document.getElementById('end-text').textContent, null, { timeout: 10000 })
        .then((h) => h.jsonValue(), () => null);
      check(text !== null && /divebomb\.html/.test(text),
        `index.html from file:// in German points to divebomb.html ("${text}")`);
    }
    await context.close();
  }
}

async function singleFileCase(browser) {
  const { dir } = runHeadless('single', 'Space shot:menu');
  const url = 'file://' + path.resolve(webOut, 'divebomb.html');
  const page = await openPage(browser, url);
  await logStart(page, 'divebomb.html from file://');
  await play(page, 'divebomb.html from file://', 'Space shot:menu', dir);
  await page.context().close();
}

// ---- Main ----

(async () => {
  fs.mkdirSync(workDir, { recursive: true });
  const { server, url } = await serve(webOut);
  process.on('exit', () => server.kill());  // also when a check throws
  // The machine's network is closed: nothing of Chromium's own calls out. The
  // sandbox cannot run as root, and is kept for everyone else.
  const args = ['--disable-dev-shm-usage', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: CHROMIUM, args });
  // The page speaks the browser's language: the cases below are a Russian
  // pupil's browser unless they ask for another (languageCase does).
  const newContext = browser.newContext.bind(browser);
  browser.newContext = (options) => newContext({ locale: 'ru-RU', ...options });
  try {
    // DIVEBOMB_WEB_CASES=menu,short runs only those cases (for a look at one).
    const only = (process.env.DIVEBOMB_WEB_CASES || '').split(',').filter(Boolean);
    const reachCases = require('./reach_cases');
    const reach = reachCases({ check, openPage, waitKeysRead, serve, webOut });
    const speakerCase = require('./speaker_case')({ check, openPage, runHeadless, play });
    const options = require('./option_cases')({ check, openPage, play, runHeadless, waitKeysRead,
      waitForShot });
    const lab = require('./lab_cases')({ check, openPage, waitKeysRead });
    const labCode = require('./lab_code_cases')({ check, openPage, play, runHeadless, waitKeysRead, webOut,
      explosionColor: EXPLOSION_COLOR });
    const phone = require('./phone_cases')({ check, openPage, waitKeysRead });
    const exam = require('./exam_case')({ check, openPage, waitKeysRead });
    const xapi = require('./xapi_cases')({ check, openPage, waitKeysRead });
    const { chooserCase } = require('./chooser_case')({ check, openPage });
    const keys = require('./keys_case')({ check, openPage, waitKeysRead, axeViolations: reachCases.axeViolations });
    const { updateCase } = require('./update_case')({ check, serve, webOut });
    const { hearCase } = require('./hear_case')({ check, openPage, waitKeysRead,
      axeViolations: reachCases.axeViolations, webOut });
    const teacher = require('./teacher_cases')({ check, openPage, waitKeysRead, workDir, webOut,
      axeViolations: reachCases.axeViolations,
      classTool: path.join(path.dirname(headless), 'divebomb-class') });
    const cases = [menuCase, speakerCase, shortCase, explanationCase, options.variantCase,
      options.blinkModeCase, options.touchCase, options.allocationCase, options.languageCase, chooserCase,
      lab.labCase, lab.labLanguageCase, labCode.labClosedCase, labCode.labOverlayCase, labCode.labMissingCase, labCode.labPanelMissingCase,
      exam.examCase, hearCase,
      fromDiskCase, singleFileCase, reach.wordsCase, reach.phoneCase, phone.sidewaysCase,
      phone.targetCase, reach.steadyCase, reach.offlineCase, updateCase,
      reach.motionCase, keys.tabCase, keys.keyHelpCase, keys.screenReaderCase, keys.variantWordsCase,
      keys.addressCase, keys.endLanguageCase, teacher.teacherKeyCase, teacher.teacherLanguageCase,
      teacher.teacherFromDiskCase, teacher.attemptLogCase, xapi.xapiLessonCase, xapi.xapiFlakyCase];
    for (const c of cases) {
      if (only.length && !only.includes(c.name.replace(/Case$/, ''))) continue;
      console.log('case: ' + c.name.replace(/Case$/, ''));
      await c(browser, url);
    }
  } catch (e) {
    check(false, 'the browser test ran to its end: ' + (e && e.stack || e));
  } finally {
    await browser.close();
    server.removeAllListeners('exit');
    server.kill();
  }
  console.log(failures ? `${failures} check(s) failed` : 'all checks passed');
  process.exit(failures ? 1 : 0);
})();
