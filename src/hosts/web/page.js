// The page's side of the web host (emitted before the program's own script):
// canvas frames, the 4:3 layout, keys, the screen's words for screen readers,
// the notice at the program's end and the offline cache's worker (offline.js's).
// The key strip and full screen are page_touch.js's, the speaker is speaker.js's.
(function () {
  'use strict';
  var byId = function (id) { return document.getElementById(id); };
  var canvas = byId('screen');
  // The lesson's area (role="application": a screen reader in focus mode
  // leaves it the keys); its name is the screen in words.
  var lesson = byId('lesson');
  var stage = byId('stage');
  var ctx = canvas.getContext('2d', { alpha: false });
  var wake = null;            // resolves the program's wait for a key
  var ready = false;          // the program's exports can be called
  var ended = false;
  var LOG_KEY = 'divebomb-log';
  var test = (typeof window !== 'undefined' && window['divebombTest']) || {};
  // What a test or a curious teacher can read off the page.
  // (Its names are quoted, as are those of Module that emscripten reads: the
  // Closure compiler renames the others.)
  var stats = window['divebombStats'] = {
    'presents': 0, 'presentMs': 0, 'firstPresentMs': -1, 'exitCode': null, 'waiting': false,
    'pendingKeys': function () { return ready ? Module['_divebomb_pending_keys']() : 0; }
  };

  // ---- The page's language (language_choice.js). The program gets the
  // query and this choice (an unknown ?lang= is refused by the program, which
  // says so in the page's language).
  // divebomb.html carries every language's texts; index.html fetches its
  // language's pack (below).
  var TEXTS = typeof DIVEBOMB_PAGE_TEXTS !== 'undefined' ? DIVEBOMB_PAGE_TEXTS : {};
  var PACKS = typeof DIVEBOMB_PACKS !== 'undefined' ? DIVEBOMB_PACKS : null;
  // The table of languages (code, own name, decimal mark), Russian first.
  var LANGUAGES = DIVEBOMB_LANGUAGES;
  var languageOf = function (code) {
    for (var k = 0; k < LANGUAGES.length; k++) if (LANGUAGES[k].code === code) return LANGUAGES[k];
    return null;
  };
  var have = function (code) { return languageOf(code) !== null; };
  var lang = divebombLanguage.choose(have);
  // The page's own texts, marked T('...') for the catalogues; PT('context',
  // '...') where one Russian word has two jobs. The texts are keyed by a hash
  // of the source (FNV-1a over its UTF-8, in base 36), as mogen writes them.
  function find(key, text) {
    var h = 2166136261, bytes = new TextEncoder().encode(key);
    for (var i = 0; i < bytes.length; i++) h = Math.imul(h ^ bytes[i], 16777619);
    return (TEXTS[lang] && TEXTS[lang][(h >>> 0).toString(36)]) || text;
  }
  function T(text) { return find(text, text); }
  function PT(context, text) { return find(context + '\u0004' + text, text); }
  function translatePage() {
    document.documentElement.lang = lang;
    // TRANSLATORS: web page: its title and heading (the program's name).
    document.title = byId('title').textContent = T('Пикирующий бомбардировщик');
    // TRANSLATORS: web page: the line of keys beside the heading. No room limit.
    byId('keys').textContent = T('Клавиши: ↑ ↓ — выбор в меню, Enter — выполнить, Esc — выход, Пробел — дальше; Alt+Enter — во весь экран.');
    // TRANSLATORS: web pages: the label of the chooser of the page's language
    // (the languages are named in themselves). No room limit.
    byId('language-label').textContent = T('Язык');
    // TRANSLATORS: web page: the full-screen button. No room limit.
    byId('fullscreen').textContent = T('Во весь экран');
    // TRANSLATORS: web page: the full-screen button's tooltip. No room limit.
    byId('fullscreen').title = T('Во весь экран (Alt+Enter)');
    var meta = document.querySelector('meta[name="description"]');
    // TRANSLATORS: web page: the description of the page for search engines. No room limit.
    if (meta) meta.content = T('Урок физики: пикирующий бомбардировщик сбрасывает бомбу; найдите расстояние s.');
    // TRANSLATORS: web page: the canvas's name for screen readers while it loads. No room limit.
    if (!ended && !stats['words']) lesson.setAttribute('aria-label', T('Экран урока: загрузка'));
    // TRANSLATORS: web page: the button that saves the answers' log. No room limit.
    byId('download-log').textContent = T('Скачать журнал');
    // TRANSLATORS: web page: the flight lab panel's heading (it opens the
    // panel). No room limit (web page).
    document.querySelector('#lab-panel summary').textContent = T('Лаборатория полёта: пауза, шаг, скорость, данные, график');
    // TRANSLATORS: web page: that button's tooltip. No room limit.
    byId('download-log').title = T('Ответы этого браузера, для учителя');
    // TRANSLATORS: web page: the notice where the system asks for less motion. No room limit.
    byId('motion-text').textContent = T('Мигание подсказок выключено: в системе включено уменьшение движения.');
    // TRANSLATORS: web page: the button that allows the blinking. No room limit.
    byId('motion-on').textContent = T('Включить мигание');
    // TRANSLATORS: web page: shown while the program loads. No room limit.
    byId('loading').textContent = T('Загрузка…');
    // TRANSLATORS: web page: the button after the program's end. No room limit.
    byId('restart').textContent = T('Начать заново');
    // TRANSLATORS: web page: the touch key strip's name for screen readers. No room limit.
    byId('keystrip').setAttribute('aria-label', T('Клавиши урока'));
    var names = {
      // TRANSLATORS: web page: the key strip's up arrow, for screen readers. No room limit.
      'ArrowUp': T('Вверх'),
      // TRANSLATORS: web page: the key strip's down arrow, for screen readers. No room limit.
      'ArrowDown': T('Вниз'),
      // TRANSLATORS: web page: the key strip's space bar, for screen readers. No room limit.
      ' ': T('Пробел'),
      // TRANSLATORS: web page: the key strip's backspace, for screen readers. No room limit.
      'Backspace': T('Стереть')
    };
    var labels = {
      // TRANSLATORS: web page: the key strip's Enter key. No room limit (a button).
      'Enter': T('Ввод'),
      // TRANSLATORS: web page: the key strip's Esc key, which leaves the
      // screen or the program (not the menu entry). No room limit (a button).
      'Escape': PT('Esc key', 'Выход'),
      // TRANSLATORS: web page: the key strip's space bar. No room limit (a button).
      ' ': T('ПРОБЕЛ')
    };
    // The keys are quoted: they are the buttons' data-key values, and Closure
    // would rename bare ones.
    var key = function (k) { return document.querySelector('#keystrip button[data-key="' + k + '"]'); };
    Object.keys(names).forEach(function (k) { if (key(k)) key(k).setAttribute('aria-label', names[k]); });
    Object.keys(labels).forEach(function (k) { if (key(k)) key(k).textContent = labels[k]; });
  }
  translatePage();
  divebombLanguage.chooser(byId('language'), lang, have);
  // The page as laid out in its language is shown (shell.html hides it until then).
  // ---- The flight lab panel. Its buttons call the program's lab; its
  // readouts, chart and data are lab_panel.js's, inside divebomb.html, and
  // fetched by index.html when the panel first opens (a first visit need not
  // load them). Until it has come, the page keeps the program's flights and its
  // latest state for it. Names quoted: lab_panel.js may be a script of its own.
  var labPage = window['divebombPage'] = {
    'T': T,
    'say': function (text) { announce(sayRegion, sentences(text)); },
    // The panel's own texts, which index.html's lab_panel.js carries.
    'addTexts': function (all) {
      Object.keys(all).forEach(function (code) { TEXTS[code] = Object.assign(TEXTS[code] || {}, all[code]); });
    },
    'decimal': function (text) { return text.replace('.', languageOf(lang).decimal); },
    'flights': [],
    'state': null,
    'labState': function (json) { labPage['state'] = json; },
    'labFlight': function (json, csv) { labPage['flights'].push([json, csv]); }
  };
  var LAB_ACTIONS = { 'lab-overlay': 0, 'lab-slower': 1, 'lab-faster': 2, 'lab-pause': 3, 'lab-step': 4 };
  Object.keys(LAB_ACTIONS).forEach(function (id) {
    byId(id).addEventListener('click', function () {
      this.blur();  // Space and Enter stay the lesson's keys
      if (Module['_divebomb_lab']) Module['_divebomb_lab'](LAB_ACTIONS[id]);
    });
  });
  var labPanel = byId('lab-panel');
  // Opened or closed, the panel gives the keys back to the lesson.
  labPanel.querySelector('summary').addEventListener('click', function () {
    var s = this;
    setTimeout(function () { s.blur(); }, 0);
  });
  labPanel.addEventListener('toggle', function () {
    if (!labPanel.open || labPage['translateLab'] || byId('lab-script')) return;
    var script = document.createElement('script');
    script.id = 'lab-script';
    script.src = 'lab_panel.js';
    document.body.appendChild(script);
  });

  function reveal() { document.documentElement.classList.add('laid-out'); }
  // index.html's language pack, lang-CODE.bin, LZMA-packed: "DBP1", the length
  // of the page's texts (JSON), those texts, then the program's part, which the
  // program takes before it starts (Module['pack']). The page's head began
  // its fetch (pack_fetch.js) unless it chose another language.
  if (PACKS && lang !== 'ru') {
    var early = typeof divebombPackFetch !== 'undefined' && divebombPackFetch && divebombPackFetch.lang === lang;
    var pack = (early ? divebombPackFetch.bytes : fetch('lang-' + lang + '.bin')).then(function (r) {
      if (!r.ok) throw new Error('lang-' + lang + '.bin: ' + r.status);
      return r.arrayBuffer();
    }).then(function (b) {
      b = lzmaDecode(new Uint8Array(b)).buffer;
      var bytes = new Uint8Array(b), n = new DataView(b).getUint32(4, true);
      TEXTS[lang] = Object.assign(JSON.parse(new TextDecoder().decode(bytes.subarray(8, 8 + n))),
        TEXTS[lang]);
      Module['pack'] = bytes.subarray(8 + n);
      translatePage();
      if (labPage['translateLab']) labPage['translateLab']();
      if (labPage['translatePageKeys']) labPage['translatePageKeys']();
      if (labPage['translateHear']) labPage['translateHear']();
      layout();  // the texts in its language may take other room
      reveal();
    });
    Module['preRun'] = [function () {
      addRunDependency('pack');
      pack.then(function () { removeRunDependency('pack'); }, function () { failed(); });
    }];
  }

  // ---- Blinking prompts (?b) wait for a yes where the system asks for less motion.
  var BLINK_KEY = 'divebomb-blink';
  var query = location.search;
  var fields = query.replace(/^\?/, '').split('&');
  var isBlink = function (f) { return f === 'b' || f === 'b='; };
  var blinkAsked = fields.some(isBlink);
  var lessMotion = window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  var blinkAllowed = false;
  try { blinkAllowed = window.sessionStorage.getItem(BLINK_KEY) === 'on'; } catch (e) {}
  if (blinkAsked && lessMotion && !blinkAllowed) {
    query = '?' + fields.filter(function (f) { return !isBlink(f); }).join('&');
    byId('motion').hidden = false;
    byId('motion-on').addEventListener('click', function () {
      try { window.sessionStorage.setItem(BLINK_KEY, 'on'); } catch (e) {}
      location.reload();
    });
  }
  stats['blink'] = blinkAsked && !(lessMotion && !blinkAllowed);
  Module['arguments'] = [query, lang];

  function wakeProgram() {
    if (wake) { var w = wake; wake = null; w(); }
  }

  // ---- Layout: the largest 4:3 frame that fits the room; a whole multiple of
  // 640x480 device pixels (crisp) where that is nearly as large, as on a
  // desktop, else the room itself, as on a phone whose pixels are small.
  // Text mode's 400 lines fill the same frame.
  var WHOLE_MULTIPLE_SHARE = 0.9;
  function layout() {
    var dpr = window.devicePixelRatio || 1;
    var w = stage.clientWidth, h = stage.clientHeight;
    if (w <= 0 || h <= 0) return;
    var fw = Math.min(w, h * 4 / 3);
    var k = Math.floor(fw * dpr / 640);
    if (k >= 1 && k * 640 / dpr >= WHOLE_MULTIPLE_SHARE * fw) fw = k * 640 / dpr;
    canvas.style.width = fw + 'px';
    canvas.style.height = (fw * 3 / 4) + 'px';
  }
  // The stage's room changes with the window, the key strip, full screen, the
  // lab panel and the header's texts.
  if (window.ResizeObserver) new ResizeObserver(layout).observe(stage);
  else window.addEventListener('resize', layout);

  // ---- Keys, from the keyboard and from the key strip alike.
  var keyBuffer = 0;
  function sendKey(key, shift, ctrl, alt, meta) {
    if (ended || !ready) return false;
    if (!keyBuffer) keyBuffer = Module['_divebomb_key_buffer']();
    stringToUTF8(key, keyBuffer, 64);
    var used = Module['_divebomb_key'](shift ? 1 : 0, ctrl ? 1 : 0, alt ? 1 : 0, meta ? 1 : 0) === 1;
    if (used) wakeProgram();
    return used;
  }
  // The lesson's keys are the lesson's while its area has the focus (or
  // nothing has, or the key strip); the page's controls keep theirs. Tab and
  // Shift+Tab always move the focus: the lesson does not use them.
  function forLesson(el) {
    return !el || el === document.body || el === lesson || byId('keystrip').contains(el);
  }
  window.addEventListener('keydown', function (e) {
    if (e.isComposing) return;
    if (e.key === 'F1' && labPage['whereAmI']) {
      e.preventDefault();  // the browser's help page would take the pupil away
      if (!e.repeat) labPage['whereAmI']();
      return;
    }
    if (e.key === 'Tab' || !forLesson(document.activeElement)) return;
    // On a button of the key strip, Enter and Space press that button.
    if (e.target && e.target.tagName === 'BUTTON' && (e.key === 'Enter' || e.key === ' ')) return;
    touch.keyboardSeen();
    if (e.altKey && !e.ctrlKey && !e.metaKey && e.key === 'Enter') {
      e.preventDefault();
      if (!e.repeat) touch.toggleFullscreen();
      return;
    }
    // AltGr types characters of its own: it is no Ctrl or Alt combination.
    var altGr = e.getModifierState && e.getModifierState('AltGraph');
    var ctrl = e.ctrlKey && !altGr, alt = e.altKey && !altGr;
    // The function keys reach the program too, but keep the browser's action
    // (reload, help): the lesson itself does not use them.
    if (sendKey(e.key, e.shiftKey, ctrl, alt, e.metaKey) && !/^F\d+$/.test(e.key)) e.preventDefault();
  });

  // ---- The key strip and full screen (page_touch.js).
  var touch = divebombTouch(sendKey);

  // ---- The screen in words: the canvas's name follows the screen; a polite
  // live region says what changed, an assertive one the outcome of a flight.
  // Repeated words get a mark that is not read, so they are said again.
  var sayRegion = byId('say'), alertRegion = byId('alert');
  function sentences(text) {
    return text.split('\n').filter(Boolean).map(function (p) {
      return /[.!?:…]$/.test(p) ? p : p + '.';
    }).join(' ');
  }
  function announce(region, text) {
    if (region.textContent.replace(/\u200b$/, '') === text) text += '\u200b';
    region.textContent = text;
  }
  function describe(whole, news, urgent) {
    // TRANSLATORS: web page: the canvas's name for screen readers when the screen has no words. No room limit.
    if (!ended) lesson.setAttribute('aria-label', sentences(whole) || T('Экран урока'));
    stats['words'] = whole;
    if (!news) return;
    stats['said'].push({ 'news': news, 'urgent': urgent });
    announce(urgent ? alertRegion : sayRegion, sentences(news));
  }
  stats['said'] = [];

  // ---- The program's end: the notice, said at once, names the lesson's area
  // and the focused button.
  // In the page's language as it is at the end (index.html's pack comes after
  // the script has run).
  function endMessage(code) {
    // TRANSLATORS: web page: after the pupil left the menu. No room limit.
    if (code === 0) return T('Программа завершена.');
    // TRANSLATORS: web page: the program ran out of memory. No room limit.
    if (code === 203) return T('Программе не хватило памяти для изображений (ошибка 203).');
    // TRANSLATORS: web page: any other end; %s is the exit code. No room limit.
    return T('Программа завершилась с кодом %s.').replace('%s', code);
  }
  var restartAt = null;  // where "Начать заново" goes: null for this address
  function showEnd(text) {
    byId('end-text').textContent = text;
    byId('end').hidden = false;
    lesson.setAttribute('aria-label', text);
    stats['said'].push({ 'news': text, 'urgent': true });
    announce(alertRegion, text);
    byId('restart').focus();
  }
  byId('restart').addEventListener('click', function () {
    if (restartAt === null) location.reload(); else location.assign(restartAt);
  });

  // ---- The canvas. The program hands over its picture (which stays in place
  // until its next present) and the rows that changed; they are drawn at the
  // next display frame, the rows of several presents together.
  var frame = null;   // what the next display frame draws: { ptr, w, h, y0, y1 }
  function present(ptr, w, h, y0, y1) {
    if (!frame) {
      requestAnimationFrame(draw);
    } else if (frame.w === w && frame.h === h && frame.ptr === ptr) {
      y0 = Math.min(y0, frame.y0);
      y1 = Math.max(y1, frame.y1);
    } else {
      y0 = 0;  // another size: the canvas is cleared, the picture goes whole
      y1 = h;
    }
    frame = { ptr: ptr, w: w, h: h, y0: y0, y1: y1 };
  }
  function draw() {
    var f = frame;
    frame = null;
    if (canvas.width !== f.w || canvas.height !== f.h) {
      canvas.width = f.w;
      canvas.height = f.h;
      f.y0 = 0;
      f.y1 = f.h;
    }
    var t0 = performance.now();
    var rows = new Uint8ClampedArray(HEAPU8.buffer, f.ptr + f.y0 * f.w * 4, (f.y1 - f.y0) * f.w * 4);
    ctx.putImageData(new ImageData(rows, f.w, f.y1 - f.y0), 0, f.y0);
    stats['presentMs'] += performance.now() - t0;
    stats['presents']++;
    stats['lastRows'] = [f.y0, f.y1];
    if (stats['firstPresentMs'] < 0) stats['firstPresentMs'] = performance.now();
  }

  Module.divebomb = {
    // The program's lab, for lab_panel.js (or for the page until it comes).
    labState: function (json) { labPage['labState'](json); },
    labFlight: function (json, csv) { labPage['labFlight'](json, csv); },
    present: present,
    waitForKey: function (ms) {
      stats['waiting'] = true;
      return new Promise(function (resolve) {
        var done = function () { stats['waiting'] = false; resolve(); };
        var timer = setTimeout(function () { wake = null; done(); }, ms);
        wake = function () { clearTimeout(timer); done(); };
      });
    },
    speaker: function () {},  // speaker.js's
    describe: describe,
    timeOfDayMs: function () {
      if (typeof test['timeOfDayMs'] === 'number') return test['timeOfDayMs'];
      var d = new Date();
      return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 1000 +
        d.getMilliseconds();
    },
    ended: function (code) {
      ended = true;
      stats['exitCode'] = code;
      Module.divebomb.speaker(0, 0);
      showEnd(endMessage(code));
    },
    // The address was refused: a restart starts the default lesson, in the
    // page's language where the address chose it.
    message: function (text) {
      ended = true;
      stats['exitCode'] = 2;
      var asked = fields.filter(function (f) { return /^lang=/.test(f); }).pop();
      restartAt = location.pathname + (asked && have(asked.slice(5)) ? '?' + asked : '');
      showEnd(text);
    },
    // The attempt log: one JSON line per flown answer, kept across visits.
    logAttempt: function (line) {
      // For a script of the page's host (the class server's) that sends it on.
      window.dispatchEvent(new CustomEvent('divebomb-attempt', { 'detail': line }));
      try {
        window.localStorage.setItem(LOG_KEY, (window.localStorage.getItem(LOG_KEY) || '') + line + '\n');
      } catch (e) { /* no storage (private mode, disk full): the lesson goes on */ }
      byId('download-log').hidden = false;
    },
    testFailAlloc: function () { return test['failAlloc'] | 0; }
  };
  byId('download-log').addEventListener('click', function () {
    var text = '';
    try { text = window.localStorage.getItem(LOG_KEY) || ''; } catch (e) { }
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([text], { type: 'application/x-ndjson' }));
    a.download = 'divebomb-log.jsonl';
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); }, 1000);
  });
  try { if (window.localStorage.getItem(LOG_KEY)) byId('download-log').hidden = false; } catch (e) { }
  // An xAPI launch (?endpoint=...): lms_xapi.js sends the lesson's statements.
  if (/[?&]endpoint=/.test(location.search)) {
    var xapi = document.createElement('script');
    xapi.src = 'lms_xapi.js';
    document.body.appendChild(xapi);
  }

  Module['onRuntimeInitialized'] = function () {
    ready = true;
    byId('loading').hidden = true;
    layout();
    lesson.focus();  // the lesson's keys go to the lesson
    // ---- Offline (offline.js): beside its files (not as the single file from
    // disk) the page has a worker that keeps them for the next visit without a
    // network; registered now, its first fetches find the page's own in the
    // browser's cache.
    if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol) &&
        document.querySelector('link[rel="manifest"]')) {
      divebombOffline(PACKS && lang !== 'ru' ? 'lang-' + lang + '.bin' : null,
        // TRANSLATORS: web page: one line when a new version of the lesson has
        // been installed; the page shows it from its next load. No room limit.
        T('Установлена новая версия урока: она откроется при следующей загрузке страницы.'), stats);
    }
  };
  layout();
  if (!(PACKS && lang !== 'ru')) reveal();
  // The program could not load or stopped on an error. Opened from disk,
  // index.html cannot fetch its language pack: divebomb.html can be opened.
  function failed() {
    if (ended) return;
    ended = true;
    reveal();
    byId('loading').hidden = true;
    showEnd(!ready
      ? (location.protocol === 'file:'
        // TRANSLATORS: web page: index.html opened from disk. No room limit.
        ? T('С диска браузер не загружает файлы программы. Откройте файл divebomb.html.')
        // TRANSLATORS: web page: the program's files did not load. No room limit.
        : T('Программу не удалось загрузить. Обновите страницу.'))
      // TRANSLATORS: web page: the program stopped on an error. No room limit.
      : T('Программа остановилась из-за ошибки. Обновите страницу.'));
  }
  Module['onAbort'] = failed;
  window.addEventListener('error', function () { if (!ready) failed(); });
  window.addEventListener('unhandledrejection', function () { if (!ready) failed(); });
  Module['printErr'] = function (t) { console.warn(t); };
})();
