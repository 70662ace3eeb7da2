// The lesson inside a learning platform: the SCORM package's adapter between
// the page and the platform's run-time (SCORM 1.2 or 2004), run before the program.
//
// The package's tool writes DIVEBOMB_LMS ahead of this script: the standard,
// the variants FROM-TO (or none), whether the lesson is a test, the package's
// language, the languages the lesson has, the passing score and (but in a
// test) each variant's exact answer and hits' range. Without the
// run-time's API (the page opened outside a platform) it does nothing.
(function () {
  'use strict';
  var cfg = window.DIVEBOMB_LMS;
  var s12 = cfg.standard === '1.2';
  // The API's name and its search's depth as ADL's own finders have them.
  var API_NAME = s12 ? 'API' : 'API_1484_11';
  var MAX_DEPTH = s12 ? 7 : 500;
  // The score of a hit: 100 at the first flight, MISS_COST less for each miss
  // before it, never below the passing score (so that every hit passes).
  var MISS_COST = 20;

  // The API in win or in its parents, up to MAX_DEPTH frames up; frames of
  // another origin are passed over.
  function search(win) {
    for (var depth = 0; win && depth <= MAX_DEPTH; depth++) {
      try { if (win[API_NAME]) return win[API_NAME]; } catch (e) { /* another origin */ }
      var up = null;
      try { up = win.parent; } catch (e) { /* none to reach */ }
      if (!up || up === win) break;
      win = up;
    }
    return null;
  }
  var api = search(window);
  if (!api) try { if (window.opener) api = search(window.opener); } catch (e) { /* closed */ }
  if (!api) return;

  var CALLS = s12
    ? { init: 'LMSInitialize', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit', end: 'LMSFinish' }
    : { init: 'Initialize', get: 'GetValue', set: 'SetValue', commit: 'Commit', end: 'Terminate' };
  var CMI = s12 ? {
    id: 'cmi.core.student_id', name: 'cmi.core.student_name',
    language: 'cmi.student_preference.language', status: 'cmi.core.lesson_status',
    exit: 'cmi.core.exit', session: 'cmi.core.session_time', score: 'cmi.core.score.',
    mastery: 'cmi.student_data.mastery_score', response: 'student_response', time: 'time'
  } : {
    id: 'cmi.learner_id', name: 'cmi.learner_name',
    language: 'cmi.learner_preference.language', status: 'cmi.completion_status',
    exit: 'cmi.exit', session: 'cmi.session_time', score: 'cmi.score.',
    mastery: 'cmi.scaled_passing_score', response: 'learner_response', time: 'timestamp'
  };
  var get = function (name) { return String(api[CALLS.get](name)); };
  var set = function (name, value) { return String(api[CALLS.set](name, String(value))) === 'true'; };
  var commit = function () { api[CALLS.commit](''); };

  // The page's own reloads (the restart after the program's end, the
  // blinking allowed, the lab's "what if") keep the session: the page about to
  // reload leaves a mark in this tab's storage, and the page after it finds
  // the platform's session still open.
  var RELOAD_KEY = 'divebomb-lms-reload';
  var reload = null;
  try {
    reload = JSON.parse(window.sessionStorage.getItem(RELOAD_KEY));
    window.sessionStorage.removeItem(RELOAD_KEY);
  } catch (e) { /* no storage: every reload is a new session */ }
  if (!reload || typeof reload.started !== 'number' || typeof reload.lastAnswer !== 'number') reload = null;
  var errorOf = function () { return String(api[s12 ? 'LMSGetLastError' : 'GetLastError']()); };
  if (String(api[CALLS.init]('')) === 'true') {
    reload = null;  // a new session
  } else {
    api[CALLS.get](CMI.id);
    if (!reload || errorOf() !== '0') return;  // the platform refused: the page as it is
  }
  var started = reload ? reload.started : Date.now(), lastAnswer = reload ? reload.lastAnswer : started;
  var ended = false;  // the session is over (the page was left)
  var reloading = null;  // why the page reloads: 'whatif' or 'reload'
  var state = window.divebombLms = {
    standard: cfg.standard, learner: get(CMI.id), name: get(CMI.name), variant: null, lang: null,
    flights: 0, misses: 0, passed: false, score: null
  };

  // ---- The progress kept by the platform (cmi.suspend_data), as JSON.
  var kept = null;
  try { kept = JSON.parse(get('cmi.suspend_data')); } catch (e) { /* a first launch */ }
  var inRange = function (v) { return cfg.from !== null && v === (v | 0) && v >= cfg.from && v <= cfg.to; };
  if (kept && typeof kept === 'object') {
    if (inRange(kept.variant)) state.variant = kept.variant;
    if (kept.flights >= 0) state.flights = kept.flights | 0;
    if (kept.misses >= 0) state.misses = kept.misses | 0;
    state.passed = kept.passed === true;
    if (typeof kept.score === 'number') state.score = kept.score;
  }
  // The learner's variant, stable across launches: FROM + FNV-1a(the
  // learner's id, UTF-8) mod the range's size.
  function fnv1a(text) {
    var h = 2166136261, bytes = new TextEncoder().encode(text);
    for (var i = 0; i < bytes.length; i++) h = Math.imul(h ^ bytes[i], 16777619);
    return h >>> 0;
  }
  if (state.variant === null && cfg.from !== null)
    state.variant = cfg.from + fnv1a(state.learner) % (cfg.to - cfg.from + 1);

  // ---- The language: the learner's preference when the lesson has it, else the package's.
  var preferred = get(CMI.language).toLowerCase().split(/[-_.@]/)[0];
  state.lang = cfg.languages.indexOf(preferred) >= 0 ? preferred : cfg.lang;

  // ---- The program's arguments are the page's address (its query): the
  // variant, the test and the language go into it before the program starts.
  var query = new URLSearchParams(location.search);
  var whatIf = reload && reload.why === 'whatif';  // the lab's numbers: the page's address stands
  if (state.variant !== null && !whatIf) {
    ['h', 'v', 'a'].forEach(function (f) { query.delete(f); });
    query.set('variant', state.variant);
  }
  if (cfg.exam) query.set('exam', '');
  if (state.lang && !whatIf) query.set('lang', state.lang);
  if (query.toString() !== location.search.replace(/^\?/, ''))
    history.replaceState(history.state, '', location.pathname + '?' + query.toString() + location.hash);
  // Another language would reload the page, and a platform takes no second
  // session from one launch: the platform's preference chooses instead.
  var chooser = document.getElementById('language');
  if (chooser && chooser.parentNode) chooser.parentNode.hidden = true;

  function keep() {
    set('cmi.suspend_data', JSON.stringify({ variant: state.variant, flights: state.flights,
      misses: state.misses, passed: state.passed, score: state.score }));
    set(CMI.exit, 'suspend');  // a relaunch resumes the progress
    commit();
  }
  var status = get(CMI.status);
  if (status === 'not attempted' || status === 'unknown' || status === '') set(CMI.status, 'incomplete');
  keep();

  // ---- Times as each standard writes them.
  var two = function (n) { return (n < 10 ? '0' : '') + n; };
  // 1.2: HHHH:MM:SS.SS; 2004: an ISO 8601 duration, PT1H2M3.45S.
  function timespan(ms) {
    var cs = Math.round(ms / 10), h = Math.floor(cs / 360000), m = Math.floor(cs / 6000) % 60;
    var sec = (cs % 6000) / 100;
    if (s12) return ('000' + h).slice(-4) + ':' + two(m) + ':' + (sec < 10 ? '0' : '') + sec.toFixed(2);
    return 'PT' + (h ? h + 'H' : '') + (h || m ? m + 'M' : '') + sec.toFixed(2).replace(/\.?0+$/, '') + 'S';
  }
  // 1.2: the time of day, HH:MM:SS; 2004: the moment, in UTC.
  function moment(d) {
    return s12 ? two(d.getHours()) + ':' + two(d.getMinutes()) + ':' + two(d.getSeconds()) : d.toISOString();
  }
  var passingScore = function () {
    var lms = parseFloat(get(CMI.mastery));
    if (isNaN(lms)) return cfg.mastery;
    return s12 ? lms : Math.round(lms * 100);
  };

  // ---- Each flown answer, as the page's attempt line tells it: an
  // interaction; the first hit: the score and the status.
  function record(line) {
    var now = new Date(), latency = now.getTime() - lastAnswer;
    lastAnswer = now.getTime();
    var count = parseInt(get('cmi.interactions._count'), 10);
    var p = 'cmi.interactions.' + (isNaN(count) ? state.flights : count) + '.';
    state.flights++;
    var off = line.off_m === null ? 'none' : (line.off_m >= 0 ? '+' : '') + line.off_m.toFixed(1);
    var variant = line.variant === null ? '' : 'variant' + line.variant + '_';
    set(p + 'id', 'flight' + state.flights + '_' + variant + 'h' + line.h_m + '_v' + line.v_ms +
      '_a' + line.alpha_deg + '_off' + off);
    set(p + 'type', 'numeric');
    set(p + 'objectives.0.id', 'hit');
    set(p + CMI.time, moment(now));
    set(p + CMI.response, line.s_m);
    set(p + 'result', line.outcome === 'hit' ? 'correct'
      : line.outcome === 'miss' ? (s12 ? 'wrong' : 'incorrect') : 'neutral');
    set(p + 'latency', timespan(latency));
    // The correct answer as the platform's reports show it (a test's package
    // has none): 1.2 takes one number, the exact answer; 2004 the hits' range.
    var key = cfg.answers && line.variant !== null && cfg.answers[line.variant];
    if (key) set(p + 'correct_responses.0.pattern', s12 ? key[0] : key[1] + '[:]' + key[2]);
    if (!s12) {
      set(p + 'description', (line.variant === null ? '' : 'variant ' + line.variant + ': ') +
        'h = ' + line.h_m + ' m, v = ' + line.v_ms + ' m/s, α = ' + line.alpha_deg + '°; ' +
        (line.off_m === null ? 'no landing'
          : 'landed ' + Math.abs(line.off_m).toFixed(1) + ' m ' + (line.off_m >= 0 ? 'short of' : 'beyond') +
            ' the target'));
    }
    // Only the learner's own problem is scored (the lab's "what if" numbers are practice).
    var scored = !state.passed && line.variant === (state.variant === null ? 0 : state.variant);
    if (scored && line.outcome === 'hit') {
      state.passed = true;
      state.score = Math.max(100 - MISS_COST * state.misses, Math.min(100, passingScore()));
      set(CMI.score + 'min', 0);
      set(CMI.score + 'max', 100);
      set(CMI.score + 'raw', state.score);
      if (s12) {
        set(CMI.status, 'passed');
      } else {
        set('cmi.score.scaled', state.score / 100);
        set('cmi.success_status', 'passed');
        set('cmi.completion_status', 'completed');
      }
    } else if (scored && line.outcome === 'miss') {
      state.misses++;
    }
    keep();
  }
  window.addEventListener('divebomb-attempt', function (e) {
    var line;
    try { line = JSON.parse(e.detail); } catch (err) { return; }
    if (!ended) record(line);
  });

  // ---- The page's reloads (before the page's own handlers run).
  document.addEventListener('click', function (e) {
    if (e.target && e.target.closest && e.target.closest('#restart, #motion-on')) reloading = 'reload';
  }, true);
  document.addEventListener('submit', function (e) {
    if (e.target && e.target.id === 'lab-whatif') reloading = 'whatif';
  }, true);

  // ---- Leaving the page ends the session, with its time; a reload of the
  // page's own commits and keeps it open.
  window.addEventListener('pagehide', function () {
    if (ended) return;
    ended = true;
    set(CMI.exit, 'suspend');
    if (reloading) {
      try {
        window.sessionStorage.setItem(RELOAD_KEY, JSON.stringify(
          { why: reloading, started: started, lastAnswer: lastAnswer }));
        commit();
        return;
      } catch (e) { /* no storage: the session ends here */ }
    }
    set(CMI.session, timespan(Date.now() - started));
    commit();
    api[CALLS.end]('');
  });
})();
