// The web page's processor time on each screen where the lesson waits or
// animates: Chromium started here (headless) with the page, keys by playwright-core.
//   node bench/web_idle.js URL SECONDS SETTLE CORE SCREEN...
// For each screen a fresh Chromium, pinned to CORE with all its processes, goes
// to the screen; then, over SECONDS, the renderer main thread's task time
// (the DevTools protocol's Performance.getMetrics TaskDuration: tasks' wall
// time) and the utime + stime of every process of the browser (/proc, by
// type; with THREADS=1 by thread too), in % of one core.
// COUNTS=1 prints what the page asked of the browser a second (timers,
// frames, canvas writes, attribute and text writes, the audio's suspends and
// resumes), and at the end the audio's state and the rows of the last present.
// At the closing prompt it also counts the siren's steps that reach the
// oscillator and the audio clock's times they are set for (one step a pass);
// in the menu, after the measurement, it plays the click of a move and prints
// its tones' spacing and how late waking the audio made them.
'use strict';
const { chromium } = require('playwright-core');
const { spawn } = require('child_process');
const fs = require('fs');

const [url, secondsArg, settleArg, core, ...names] = process.argv.slice(2);
const SECONDS = Number(secondsArg), SETTLE = Number(settleArg);
const CHROMIUM = process.env.DIVEBOMB_CHROMIUM || '/usr/bin/chromium';
const TICK = 100;  // USER_HZ of /proc/PID/stat on Linux

// The keys (playwright names; "wait:S" waits S seconds) to each screen, and its query.
const SCREENS = {
  closing: { keys: 'Space ArrowDown ArrowDown Enter 1 0 0 0 Enter wait:11' },
  explanation_b: { query: '?b', keys: 'Space ArrowDown ArrowDown ArrowDown ArrowDown Enter' },
  title: { keys: '' },
  answer: { keys: 'Space ArrowDown ArrowDown Enter' },
  menu: { keys: 'Space', click: true },
  explanation: { keys: 'Space ArrowDown ArrowDown ArrowDown ArrowDown Enter' },
  // Chromium's floor: a page with a 640x480 canvas and nothing else
  // (bench/bare_page.html); with a standing requestAnimationFrame loop; with a
  // silent oscillator running.
  bare: { page: 'bare.html', keys: '' },
  bare_raf: { page: 'bare.html', query: '?raf', keys: '' },
  bare_audio: { page: 'bare.html', query: '?audio', keys: '' },
  // The same canvas changing as each screen's picture does (rows, presents a
  // second): the floor of that screen's drawing.
  bare_closing: { page: 'bare.html', query: '?draw=21x57', keys: '' },
  bare_title: { page: 'bare.html', query: '?draw=135x20', keys: '' },
  bare_answer: { page: 'bare.html', query: '?draw=2x9', keys: '' },
  bare_menu: { page: 'bare.html', query: '?draw=16x4.4', keys: '' },
};

// Every frequency set on the page's oscillator (the one audio parameter whose
// default is 440 Hz), with the audio time it is set for and the page's time
// when it was set.
const TONE_HOOK = `window.__tones = [];
  (function () {
    const set = AudioParam.prototype.setValueAtTime;
    AudioParam.prototype.setValueAtTime = function (v, t) {
      if (this.defaultValue === 440) window.__tones.push([v, t, performance.now()]);
      return set.call(this, v, t);
    };
  })();
  // What the page asks of the browser, counted (COUNTS=1 prints them a second).
  window.__counts = {};
  (function () {
    const count = (k) => { window.__counts[k] = (window.__counts[k] || 0) + 1; };
    const wrap = (o, name, key) => {
      const f = o[name];
      o[name] = function () { count(key || name); return f.apply(this, arguments); };
    };
    wrap(window, 'setTimeout');
    wrap(window, 'requestAnimationFrame');
    wrap(CanvasRenderingContext2D.prototype, 'putImageData');
    wrap(Element.prototype, 'setAttribute');
    wrap(AudioContext.prototype, 'suspend', 'audio.suspend');
    wrap(AudioContext.prototype, 'resume', 'audio.resume');
    const text = Object.getOwnPropertyDescriptor(Node.prototype, 'textContent');
    Object.defineProperty(Node.prototype, 'textContent', { get: text.get,
      set: function (v) { count('textContent'); text.set.call(this, v); } });
  })();`;

function children() {
  const kids = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!kids.has(ppid)) kids.set(ppid, []);
      kids.get(ppid).push(Number(d));
    } catch (e) { /* ended meanwhile */ }
  }
  return kids;
}

// The browser's processes: pid -> kind (browser, renderer, gpu, audio, utility, zygote, ...).
function processesOf(root) {
  const kids = children(), out = new Map(), todo = [root];
  while (todo.length) {
    const p = todo.pop();
    let kind = 'browser';
    try {
      const cmd = fs.readFileSync(`/proc/${p}/cmdline`, 'utf8');
      const m = /--type=([a-z-]+)/.exec(cmd);
      if (m) kind = m[1] === 'gpu-process' ? 'gpu' : m[1];
      if (kind === 'utility' && /--utility-sub-type=audio/.test(cmd)) kind = 'audio';
      if (p !== root && !/chrom/.test(cmd.split('\0')[0])) kind = 'other';
    } catch (e) { continue; }
    out.set(p, kind);
    for (const k of kids.get(p) || []) todo.push(k);
  }
  return out;
}

function ticks(pid) {
  try {
    const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return Number(f[11]) + Number(f[12]);  // utime, stime
  } catch (e) { return null; }
}

// Every thread of the browser's processes: "pid/tid" -> { kind, name, t }.
function cpuByKind(root) {
  const by = {};
  for (const [pid, kind] of processesOf(root)) {
    let tids = [];
    try { tids = fs.readdirSync(`/proc/${pid}/task`); } catch (e) { continue; }
    for (const tid of tids) {
      let name = '?';
      try { name = fs.readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8').trim(); } catch (e) { }
      by[pid + '/' + tid] = { kind, name, t: ticks(pid + '/task/' + tid) };
    }
  }
  return by;
}

function launch() {
  return new Promise((resolve, reject) => {
    const args = ['-c', core, CHROMIUM, '--headless', '--remote-debugging-port=0',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--no-default-browser-check', '--disable-dev-shm-usage',
      '--autoplay-policy=no-user-gesture-required', '--window-size=1280,1100',
      `--user-data-dir=${fs.mkdtempSync('/tmp/web-idle-')}`, 'about:blank'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const proc = spawn('taskset', args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let err = '';
    proc.stderr.on('data', (d) => {
      err += d;
      const m = /DevTools listening on (ws:\S+)/.exec(err);
      if (m) resolve({ proc, ws: m[1], dataDir: args.find((a) => a.startsWith('--user-data-dir=')).slice(16) });
    });
    proc.on('exit', (c) => reject(new Error('chromium ended: ' + c + '\n' + err)));
  });
}

// The processor time between two readings of cpuByKind, by process kind and
// by thread, in % of one core over wall seconds.
function shares(c0, c1, wall) {
  const kinds = {}, threads = {};
  for (const id of Object.keys(c1)) {
    if (!c0[id] || c0[id].t === null || c1[id].t === null) continue;
    const k = c1[id].kind, d = c1[id].t - c0[id].t;
    kinds[k] = (kinds[k] || 0) + d;
    const th = k + ' ' + c1[id].name;
    threads[th] = (threads[th] || 0) + d;
  }
  const pct = (t) => 100 * t / TICK / wall;
  const by = {};
  let all = 0;
  for (const [k, t] of Object.entries(kinds)) { by[k] = pct(t); all += pct(t); }
  return { by, all, threads: Object.entries(threads).filter(([, t]) => t > 0)
    .sort((a, b) => b[1] - a[1]).map(([k, t]) => `${k} ${pct(t).toFixed(2)}`) };
}

// Siren steps over the interval: a step a pass; the audio times they are set
// for give the heard pace, the sweep's low points its period.
function pace(tones, seconds) {
  if (tones.length < 2) return null;
  const lows = [];
  for (let i = 1; i + 1 < tones.length; i++)
    if (tones[i][0] < tones[i - 1][0] && tones[i][0] <= tones[i + 1][0]) lows.push(tones[i][1]);
  const periods = lows.slice(1).map((t, i) => t - lows[i]).sort((a, b) => a - b);
  const median = periods.length ? periods[periods.length >> 1] : NaN;
  return { steps: tones.length / seconds, sweepMs: median * 1000,
    audioPace: (tones.length - 1) / (tones[tones.length - 1][1] - tones[0][1]) };
}

// The menu's click (two tones 5 ms apart, then silence) after the quiet of the
// measurement: the audio's state before, the tones' spacing on the audio clock
// and how late the page's wake of the audio made them.
async function click(page) {
  // (A page of before the sleeping speaker has its audio running throughout.)
  const before = await page.evaluate(() => [window.__tones.length,
    window.divebombStats.audioState ? window.divebombStats.audioState() : 'running']);
  await page.keyboard.press('ArrowDown');
  await page.waitForTimeout(500);
  return page.evaluate(([from, state]) => {
    const s = window.divebombStats, t = window.__tones.slice(from);
    return `after the quiet (audio ${state}): ` + t.map((c) => c[0].toFixed(0) + ' Hz').join(', ') +
      (t.length > 1 ? `, ${((t[1][1] - t[0][1]) * 1000).toFixed(2)} ms apart on the audio clock` : '') +
      (s.audioResumes === undefined ? '' :
        `; the wake made them ${s.audioLateMs.toFixed(1)} ms late (${s.audioResumes} wakes)`);
  }, before);
}

async function measure(name) {
  const screen = SCREENS[name];
  if (!screen) throw new Error('no screen ' + name);
  const { proc, ws, dataDir } = await launch();
  try {
    const browser = await chromium.connectOverCDP(ws);
    const context = browser.contexts()[0];
    const page = await context.newPage();
    for (const p of context.pages()) if (p !== page) await p.close();
    await page.addInitScript(TONE_HOOK);
    await page.goto(url + '/' + (screen.page || 'index.html') + (screen.query || ''));
    await page.waitForFunction(() => window.divebombStats && window.divebombStats.presents > 0);
    await page.click('#screen');  // a gesture: the speaker may start
    for (const k of screen.keys.split(' ').filter(Boolean)) {
      if (k.startsWith('wait:')) await page.waitForTimeout(1000 * Number(k.slice(5)));
      else {
        await page.keyboard.press(k);
        await page.waitForFunction(() => window.divebombStats.pendingKeys() === 0, null,
          { polling: 50 });
        await page.waitForTimeout(300);
      }
    }
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await page.waitForTimeout(SETTLE * 1000);
    const task = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
    const n0 = await page.evaluate(() => [window.__tones.length, window.divebombStats.presents,
      Object.assign({}, window.__counts)]);
    const d0 = await task(), c0 = cpuByKind(proc.pid), t0 = process.hrtime.bigint();
    await new Promise((r) => setTimeout(r, SECONDS * 1000));
    const d1 = await task(), c1 = cpuByKind(proc.pid), t1 = process.hrtime.bigint();
    const n1 = await page.evaluate(() => [window.__tones.length, window.divebombStats.presents,
      Object.assign({}, window.__counts)]);
    const tones = await page.evaluate((from) => window.__tones.slice(from), n0[0]);
    const wall = Number(t1 - t0) / 1e9;
    const row = { name, main: 100 * (d1 - d0) / wall, presents: (n1[1] - n0[1]) / wall,
      ...shares(c0, c1, wall) };
    row.pace = name === 'closing' ? pace(tones, wall) : null;
    row.counts = Object.keys(n1[2]).filter((k) => n1[2][k] !== (n0[2][k] || 0))
      .map((k) => `${k} ${((n1[2][k] - (n0[2][k] || 0)) / wall).toFixed(1)}`);
    row.audio = await page.evaluate(() => {
      const s = window.divebombStats;
      return (s && s.audioState ? s.audioState() : '-') + '; last rows ' + (s && s.lastRows);
    });
    if (screen.click) row.click = await click(page);
    const session = await browser.newBrowserCDPSession();
    await session.send('Browser.close').catch(() => {});
    return row;
  } finally {
    const ended = new Promise((r) => (proc.exitCode !== null ? r() : proc.on('exit', r)));
    const late = setTimeout(() => proc.kill(), 5000);  // Browser.close did not end it
    await ended;
    clearTimeout(late);
    // Its children may still be writing their last files for a moment.
    for (let i = 0; i < 20; i++) {
      try { fs.rmSync(dataDir, { recursive: true, force: true }); break; } catch (e) {
        await new Promise((r) => setTimeout(r, 250));
      }
    }
  }
}

(async () => {
  const f = (x) => (x === undefined ? '-' : x.toFixed(2)).padStart(9);
  console.log(`Chromium --headless, every process pinned to core ${core}; ${SECONDS} s after ` +
    `${SETTLE} s settling; % of one core`);
  const KINDS = ['renderer', 'gpu', 'audio', 'browser'];
  console.log('screen'.padEnd(14) + ['main', ...KINDS, 'others', 'all']
    .map((h) => h.padStart(9)).join('') + '  presents/s');
  for (const name of names) {
    const r = await measure(name);
    const other = Object.entries(r.by).filter(([k]) => !KINDS.includes(k))
      .reduce((s, [, v]) => s + v, 0);
    console.log(name.padEnd(14) + f(r.main) + KINDS.map((k) => f(r.by[k] || 0)).join('') +
      f(other) + f(r.all) + '  ' + r.presents.toFixed(1));
    if (process.env.THREADS) console.log('  threads: ' + r.threads.join(', '));
    if (process.env.COUNTS) console.log(`  a second: ${r.counts.join(', ') || 'nothing'}; audio ${r.audio}`);
    if (r.click) console.log('  click ' + r.click);
    if (r.pace) {
      console.log(`  siren: ${r.pace.steps.toFixed(0)} steps/s set, ${r.pace.audioPace.toFixed(0)} ` +
        `steps a second of audio time (a step a pass), sweep ${r.pace.sweepMs.toFixed(1)} ms`);
    }
  }
})().catch((e) => { console.error(e); process.exit(1); });
