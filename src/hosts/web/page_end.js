// The program's end on the page (a part of the page's script, after
// page_words.js): the notice, said at once, and the restart button.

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
// The notice names the lesson's area and has the focus on its button.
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
