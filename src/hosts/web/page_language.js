// The page's language and its own texts (a part of the page's script, after
// page_state.js): the language chosen, its texts, and the page's fixed words.
// divebomb.html carries every language's texts; index.html fetches its
// language's pack, which adds to them, before the program starts.
// The program gets the query and this choice (an unknown ?lang= is refused
// by the program, which says so in the page's language).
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
