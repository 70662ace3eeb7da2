// The page's key help (inside divebomb.html; index.html fetches it when the
// help is first asked for): a dialog that lists every key of the lesson and of
// the page in the page's language. Esc closes it, and the focus goes back to
// the button that opened it.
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
    byId('key-help-title').textContent = T('Клавиши');
    // TRANSLATORS: web page: the button that closes the list of keys. No room limit.
    byId('key-help-close').textContent = T('Закрыть');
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

  // A modal dialog: Esc closes it (the browser's).
  page['openKeys'] = function () { dialog.showModal(); };
  byId('key-help-close').addEventListener('click', function () { dialog.close(); });
  dialog.addEventListener('close', function () { opener.focus(); });
})();
