// The page's side of the web host (emitted before the program's own script):
// the program's arguments, its keys, its calls into the page, and its start.
// The last part of the page's script (page_state.js says which parts come
// before it); the key strip and full screen are page_touch.js's, the speaker
// is speaker.js's, the offline cache's worker offline.js's.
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

// ---- The program's calls into the page (js_page.cpp's).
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
  logAttempt: logAttempt,
  testFailAlloc: function () { return test['failAlloc'] | 0; }
};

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
Module['onAbort'] = failed;
window.addEventListener('error', function () { if (!ready) failed(); });
window.addEventListener('unhandledrejection', function () { if (!ready) failed(); });
Module['printErr'] = function (t) { console.warn(t); };
