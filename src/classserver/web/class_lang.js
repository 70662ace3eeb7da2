// The class server's pages' language and their texts: ?lang=CODE when the
// lesson has it, else the browser's first language that it has, else Russian.
// The translations come from the catalogues (class_texts.js, made by mogen
// from the texts marked T('...') here), loaded before this script.
'use strict';

// eslint-disable-next-line no-unused-vars
var classPage = (function () {
  var TEXTS = typeof DIVEBOMB_PAGE_TEXTS !== 'undefined' ? DIVEBOMB_PAGE_TEXTS : {};
  var have = function (code) { return code === 'ru' || Object.prototype.hasOwnProperty.call(TEXTS, code); };
  var lang = new URLSearchParams(location.search).get('lang');
  if (!lang || !have(lang)) {
    lang = 'ru';
    var wanted = navigator.languages || [navigator.language || ''];
    for (var i = 0; i < wanted.length; i++) {
      var code = String(wanted[i]).toLowerCase().split('-')[0];
      if (have(code)) { lang = code; break; }
    }
  }
  var T = function (text) { return (TEXTS[lang] && TEXTS[lang][text]) || text; };
  var fill = function (text) {
    var values = Array.prototype.slice.call(arguments, 1);
    return text.replace(/%s/g, function () { return String(values.shift()); });
  };
  var texts = {
    // TRANSLATORS: class server: the entry page's and the board's heading (the program's name). No room limit.
    title: T('Пикирующий бомбардировщик'),
    // TRANSLATORS: class server: the entry page: the pupil's name field. No room limit.
    name: T('Имя и фамилия'),
    // TRANSLATORS: class server: the entry page: the class code field (the teacher writes it on the board). No room limit.
    code: T('Код класса (на доске)'),
    // TRANSLATORS: class server: the entry page: the field for the number on the pupil's card. No room limit.
    card: T('Номер карточки, если она есть'),
    // TRANSLATORS: class server: the entry page's button. No room limit.
    join: T('Начать урок'),
    // TRANSLATORS: class server: the card's number is not a number. No room limit.
    cardNumber: T('Номер карточки: число от 0 до 999.'),
    // TRANSLATORS: class server: the server did not answer. No room limit.
    noServer: T('Сервер урока не отвечает. Попробуйте ещё раз.'),
    // TRANSLATORS: class server: the lesson page's status line: the word before the variant's number. No room limit.
    variant: T('вариант'),
    // TRANSLATORS: class server: the lesson page's status line: how many answers the server has stored. No room limit.
    sent: T('ответов у учителя: %s'),
    // TRANSLATORS: class server: the lesson page's status line: answers still waiting to be sent. No room limit.
    waiting: T('ждут отправки: %s'),
    // TRANSLATORS: class server: the board's heading. No room limit.
    board: T('Класс: пикирующий бомбардировщик'),
    // TRANSLATORS: class server: the board: the first variant handed out ("Variants from [1] to [30]"). No room limit.
    from: T('Варианты с'),
    // TRANSLATORS: class server: the board: the last variant handed out ("Variants from [1] to [30]"). No room limit.
    to: T('по'),
    // TRANSLATORS: class server: the board: the switch of the test (the exact answer locked until the first hit). No room limit.
    exam: T('контрольная'),
    // TRANSLATORS: class server: the board: the button that takes the variants and the switch. No room limit.
    apply: T('Применить'),
    // TRANSLATORS: class server: the board: the button that saves the table as CSV. No room limit.
    csv: T('Скачать CSV'),
    // TRANSLATORS: class server: the board's column: the pupil's name. No room limit.
    colName: T('Ученик'),
    // TRANSLATORS: class server: the board's column: the pupil's variant. No room limit.
    colVariant: T('Вариант'),
    // TRANSLATORS: class server: the board's column: how many answers were flown. No room limit.
    colAttempts: T('Попыток'),
    // TRANSLATORS: class server: the board's column: whether the pupil has hit. No room limit.
    colHit: T('Попал'),
    // TRANSLATORS: class server: the board's column: the attempt that first hit. No room limit.
    colFirst: T('Первое попадание'),
    // TRANSLATORS: class server: the board's column: the answer that came nearest the target. No room limit.
    colClosest: T('Ближайший ответ s, м'),
    // TRANSLATORS: class server: the board's column: how far short of the target that answer's bomb came down. No room limit.
    colOff: T('Недолёт, м'),
    // TRANSLATORS: class server: the board's column: the time of the pupil's last answer. No room limit.
    colSeen: T('Последний раз'),
    // TRANSLATORS: class server: the board: a row's button that lets the pupil join again from another browser. No room limit.
    release: T('Впустить снова'),
    // TRANSLATORS: class server: the board: that button's tooltip. No room limit.
    releaseTip: T('Ученик войдёт под этим именем из другого браузера'),
    // TRANSLATORS: class server: the board: a row whose pupil may join again and has not yet. No room limit.
    released: T('ждёт входа'),
    // TRANSLATORS: class server: the board's hit column: yes. No room limit.
    yes: T('да'),
    // TRANSLATORS: class server: the board's hit column: no. No room limit.
    no: T('нет'),
    // TRANSLATORS: class server: the board's totals: pupils, pupils who hit, attempts. No room limit.
    totals: T('Учеников: %s · попали: %s · попыток: %s'),
    // TRANSLATORS: class server: the board follows the class live. No room limit.
    live: T('в реальном времени'),
    // TRANSLATORS: class server: the board lost the server (it tries again by itself). No room limit.
    lost: T('нет связи с сервером, повтор…'),
    // The server's refusals that a pupil or teacher sees, by their reason.
    reasons: {
      // TRANSLATORS: class server: a post with a wrong class code. No room limit.
      'wrong-class': T('Неверный код класса: спросите его у учителя.'),
      // TRANSLATORS: class server: another pupil has this name; %s is the name. No room limit.
      'name-taken': T('Имя %s уже есть в классе: добавьте фамилию или инициал.'),
      // TRANSLATORS: class server: the name field was empty. No room limit.
      'name-missing': T('Введите имя.'),
      // TRANSLATORS: class server: the name is too long or holds control characters. No room limit.
      'name-bad': T('Это имя не подходит: не больше 40 букв, без служебных знаков.'),
      // TRANSLATORS: class server: the card's number is not one of the lesson's; %s is the range, such as 1-30. No room limit.
      'card-range': T('Такой карточки нет в этом уроке: варианты %s.'),
      // TRANSLATORS: class server: the class has as many pupils as the server takes. No room limit.
      'class-full': T('Класс заполнен.'),
      // TRANSLATORS: class server: too many requests at once. No room limit.
      'too-many': T('Слишком много запросов: подождите минуту.')
    }
  };
  // A refusal of the server in the page's language, else as the server said it.
  function refusal(reply, status) {
    var r = reply || {};
    var text = r.reason && texts.reasons[r.reason];
    return text ? fill(text, r.detail || '') : r.error || String(status);
  }
  document.documentElement.lang = lang;
  return { lang: lang, T: T, fill: fill, texts: texts, refusal: refusal };
})();
