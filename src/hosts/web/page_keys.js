// The page's key help (emitted after page.js): a dialog that lists every key
// of the lesson and of the page in the page's language, and the "where am I"
// key (F1), which says the current screen's words again.
(function () {
  'use strict';
  var byId = function (id) { return document.getElementById(id); };
  var page = window['divebombPage'];
  var T = page['T'];
  var dialog = byId('key-help'), opener = byId('key-help-open');

  // The keys as groups of [key, what it does].
  function groups() {
    return [
      // TRANSLATORS: web page: the key help's heading of the lesson's keys. No room limit.
      [T('Урок'), [
        // TRANSLATORS: web page: key help: what the arrows do. No room limit.
        ['↑ ↓', T('выбор пункта меню')],
        // TRANSLATORS: web page: key help: what Enter does. No room limit.
        ['Enter', T('выполнить пункт меню; принять ответ')],
        [T('Пробел'),
          // TRANSLATORS: web page: key help: what Space does. No room limit.
          T('дальше')],
        // TRANSLATORS: web page: key help: what the digits and Backspace do. No room limit.
        ['0–9, Backspace', T('ввести и исправить расстояние s')],
        // TRANSLATORS: web page: key help: what Esc does in the lesson. No room limit.
        ['Esc', T('назад в меню; в меню — выход из программы')]
      ]],
      // TRANSLATORS: web page: the key help's heading of the page's keys. No room limit.
      [T('Страница'), [
        // TRANSLATORS: web page: key help: what Tab and Shift+Tab do. No room limit.
        ['Tab, Shift+Tab', T('к кнопкам страницы и обратно к уроку')],
        // TRANSLATORS: web page: key help: the key that says the screen again. No room limit.
        ['F1', T('повторить, что на экране (где я)')],
        // TRANSLATORS: web page: key help: what Alt+Enter does. No room limit.
        ['Alt+Enter', T('во весь экран и обратно')],
        // TRANSLATORS: web page: key help: Esc while this list is open. No room limit.
        ['Esc', T('закрыть этот список')]
      ]]
    ];
  }

  function translate() {
    // TRANSLATORS: web page: the button that opens the list of keys, and the list's heading. No room limit.
    opener.textContent = byId('key-help-title').textContent = T('Клавиши');
    // TRANSLATORS: web page: the button that closes the list of keys. No room limit.
    byId('key-help-close').textContent = T('Закрыть');
    // TRANSLATORS: web page: the lesson's area's instruction for screen
    // readers (said after its name when it takes the focus). No room limit.
    byId('lesson-how').textContent = T('Клавиши урока работают здесь. Tab — к кнопкам страницы, F1 — повторить экран.');
    var list = byId('key-help-list');
    list.textContent = '';
    groups().forEach(function (g) {
      var h = document.createElement('h3'), dl = document.createElement('dl');
      h.textContent = g[0];
      g[1].forEach(function (k) {
        var dt = document.createElement('dt'), dd = document.createElement('dd');
        dt.textContent = k[0];
        dd.textContent = k[1];
        dl.appendChild(dt);
        dl.appendChild(dd);
      });
      list.appendChild(h);
      list.appendChild(dl);
    });
  }
  translate();
  page['translateKeys'] = translate;

  // A modal dialog: Esc closes it (the browser's), and the focus goes back to
  // the button that opened it.
  opener.addEventListener('click', function () { dialog.showModal(); });
  byId('key-help-close').addEventListener('click', function () { dialog.close(); });
  dialog.addEventListener('close', function () { opener.focus(); });

  // The current screen's words, said again: a menu's choice with its place.
  page['whereAmI'] = function () {
    var get = Module['_divebomb_where'];
    var text = get ? UTF8ToString(get()) : '';
    var stats = window['divebombStats'];
    if (!text) text = stats['words'] || '';
    if (!text) return;
    stats['said'].push({ 'news': text, 'urgent': false, 'where': true });
    page['say'](text);
  };
})();
