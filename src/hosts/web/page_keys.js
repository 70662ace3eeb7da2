// The page's keys beside the lesson's (emitted after page.js): the "where am
// I" key (F1), which says the current screen's words again, the lesson's
// area's instruction, and the button of the key help (key_help.js, inside
// divebomb.html and fetched by index.html when the help is first asked for).
(function () {
  'use strict';
  var byId = function (id) { return document.getElementById(id); };
  var page = window['divebombPage'];
  var T = page['T'];
  var opener = byId('key-help-open');

  function translate() {
    // TRANSLATORS: web page: the button that opens the list of keys, and the list's heading. No room limit.
    opener.textContent = T('Клавиши');
    // TRANSLATORS: web page: the lesson's area's instruction for screen
    // readers (said after its name when it takes the focus). No room limit.
    byId('lesson-how').textContent = T('Клавиши урока работают здесь. Tab — к кнопкам страницы, F1 — повторить экран.');
    if (page['translateKeys']) page['translateKeys']();
  }
  translate();
  page['translatePageKeys'] = translate;

  var loading = false;
  opener.addEventListener('click', function () {
    if (page['openKeys']) return page['openKeys']();
    if (loading) return;
    loading = true;
    var script = document.createElement('script');
    script.src = 'key_help.js';
    script.onload = function () { page['openKeys'](); };
    document.body.appendChild(script);
  });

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
