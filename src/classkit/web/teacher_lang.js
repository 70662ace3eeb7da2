// The teacher's page's language (language_choice.js, with its chooser) and its
// own texts.
'use strict';

// eslint-disable-next-line no-unused-vars
var teacherPage = (function () {
  const TEXTS = typeof DIVEBOMB_PAGE_TEXTS !== 'undefined' ? DIVEBOMB_PAGE_TEXTS : {};
  const have = (code) => code === 'ru' || Object.prototype.hasOwnProperty.call(TEXTS, code);
  const lang = divebombLanguage.choose(have);
  // The texts, marked T('...') for the catalogues; %s are filled in order.
  // NT('one', 'other', n) is a counted text's form for n, by the language's
  // Plural-Forms rule (the Russian sources read right for every count).
  const T = (text) => (TEXTS[lang] && TEXTS[lang][text]) || text;
  const PLURALS = typeof DIVEBOMB_PLURALS !== 'undefined' ? DIVEBOMB_PLURALS : {};
  const NT = (one, other, n) => {
    const forms = TEXTS[lang] && TEXTS[lang][one];
    if (!Array.isArray(forms)) return n === 1 ? one : other;
    const index = PLURALS[lang] ? PLURALS[lang](n) : Number(n !== 1);
    return forms[Math.min(index, forms.length - 1)];
  };
  const fill = (text, ...values) => text.replace(/%s/g, () => String(values.shift()));
  const byId = (id) => document.getElementById(id);
  const put = (id, text) => { byId(id).textContent = text; };

  // A text whose %s are elements: the text's pieces and the elements in turn.
  function putWith(id, text, ...nodes) {
    const target = byId(id);
    target.textContent = '';
    text.split('%s').forEach((piece, i) => {
      target.append(piece);
      if (i < nodes.length) target.append(nodes[i]);
    });
  }
  function code(text) {
    const c = document.createElement('code');
    c.textContent = text;
    return c;
  }

  function translatePage() {
    document.documentElement.lang = lang;
    // TRANSLATORS: teacher's page: its title and heading. No room limit.
    document.title = T('Пикирующий бомбардировщик — учителю');
    put('heading', document.title);
    put('page-language-label', T('Язык'));
    // TRANSLATORS: teacher's page: the description for search engines. No room limit.
    byId('description').content = T('Пикирующий бомбардировщик: ключ ответов, карточки с вариантами и сводка журналов для учителя.');
    // TRANSLATORS: teacher's page: the line below the heading. No room limit.
    put('intro', T('Ключ ответов и карточки для печати, составленные по настоящему полёту урока, и сводка журналов попыток учеников. Всё считается в этом браузере; ничего не отправляется.'));
    // TRANSLATORS: teacher's page: the heading of the key's part. No room limit.
    put('key-heading', T('Ключ и карточки'));
    // TRANSLATORS: teacher's page: the label of the first variant's number ("Variants from"). No room limit.
    put('from-label', T('Варианты с'));
    // TRANSLATORS: teacher's page: the label of the last variant's number ("to"). No room limit.
    put('to-label', T('по'));
    // TRANSLATORS: teacher's page: the label of the chooser of the cards' and the key's language. No room limit.
    put('lang-label', T('Язык карточек'));
    // TRANSLATORS: teacher's page: the label of the lesson's web address that the QR codes open. No room limit.
    put('url-label', T('Адрес урока для QR-кодов'));
    // TRANSLATORS: teacher's page: the switch that makes the cards' QR codes
    // open the lesson as a test (the exact answer hidden until the first hit). No room limit.
    put('exam-label', T('Контрольная: точный ответ скрыт до первого попадания'));
    // TRANSLATORS: teacher's page: the button that makes the key and the cards. No room limit.
    put('make', T('Составить ключ и карточки'));
    // TRANSLATORS: teacher's page: the button that prints the cards. No room limit.
    put('print', T('Печать карточек'));
    // TRANSLATORS: teacher's page: the button that saves the key as CSV. No room limit.
    put('key-csv', T('Скачать ключ (CSV)'));
    // TRANSLATORS: teacher's page: the button that saves the cards' page. No room limit.
    put('sheet-save', T('Скачать карточки (HTML)'));
    // TRANSLATORS: teacher's page: the name of the cards' frame for screen readers. No room limit.
    byId('sheet').title = T('Карточки для печати');
    // TRANSLATORS: teacher's page: the heading of the logs' part. No room limit.
    put('summary-heading', T('Сводка журналов'));
    // TRANSLATORS: teacher's page: the text of the place to drop the logs on.
    // The first %s is a file's name, the second the lesson's button (as the
    // pupil's page names it), the third an option of the program. No room limit.
    putWith('drop-text', T('Перетащите сюда журналы учеников (файлы %s, которые сохраняет кнопка «%s» урока, или журналы %s).'),
      code('divebomb-log.jsonl'), T('Скачать журнал'), code('--log'));
    // TRANSLATORS: teacher's page: the label of the file chooser for the logs. No room limit.
    put('logs-label', T('Или выберите файлы'));
    // TRANSLATORS: teacher's page: the button that saves the summary as CSV. No room limit.
    put('summary-csv', T('Скачать сводку (CSV)'));
  }
  translatePage();
  divebombLanguage.chooser(byId('page-language'), lang, have);

  return {
    lang, fill,
    // TRANSLATORS: teacher's page: a range of variants it cannot take. No room limit.
    badRange: T('Варианты — числа от 0 до 999, первый не больше последнего.'),
    // TRANSLATORS: teacher's page: the lesson's address for the QR codes is
    // not a web address. No room limit.
    badUrl: T('Адрес урока должен начинаться с http:// или https://.'),
    // TRANSLATORS: teacher's page: the lesson's address is too long for a
    // card's QR code; %s is the most characters it may have. No room limit.
    longUrl: T('Адрес урока слишком длинный для QR-кода карточки: не больше %s знаков.'),
    // TRANSLATORS: teacher's page: progress; %s are the variants done and all of them. No room limit.
    progress: T('Вариантов готово: %s из %s…'),
    // TRANSLATORS: teacher's page: the key table's caption. No room limit.
    keyCaption: T('Ключ ответов'),
    // TRANSLATORS: teacher's page: when the key is made; %s is the number of
    // variants ("The key and the cards are ready: 1 variant."). No room limit.
    keyDone: (n) => fill(NT('Ключ и карточки готовы: вариантов %s.', 'Ключ и карточки готовы: вариантов %s.', n), n),
    // TRANSLATORS: teacher's page: above the rows whose flights disagree with the key. No room limit.
    keyFaults: T('Ключ не сходится:'),
    // TRANSLATORS: teacher's page: the summary table's caption. No room limit.
    summaryCaption: T('Сводка по вариантам'),
    // TRANSLATORS: teacher's page: above the malformed lines of the logs. No room limit.
    skipped: T('Пропущены строки:'),
    // TRANSLATORS: teacher's page: the summary's files; %s is their names. No room limit.
    summaryOf: T('Сводка по файлам: %s'),
  };
})();
