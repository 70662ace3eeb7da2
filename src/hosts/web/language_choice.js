// The web pages' language (the pupil's and the teacher's): ?lang=CODE ("DE",
// "de-DE" too) when the page has it, else the one last chosen in this browser,
// else the browser's first that it has, else Russian; and the chooser, which
// names each language in itself and keeps the choice for the next visits.
// eslint-disable-next-line no-unused-vars
var divebombLanguage = (function () {
  var KEY = 'divebomb-lang';
  var codeOf = function (c) { return String(c || '').toLowerCase().split(/[-_.@]/)[0]; };
  var kept = function () { try { return window.localStorage.getItem(KEY); } catch (e) { return null; } };
  return {
    codeOf: codeOf,
    choose: function (have) {
      var wanted = [new URLSearchParams(location.search).get('lang'), kept()]
        .concat(navigator.languages || [navigator.language]);
      for (var i = 0; i < wanted.length; i++) if (have(codeOf(wanted[i]))) return codeOf(wanted[i]);
      return 'ru';
    },
    // Fills the select with the languages of the table that the page has.
    chooser: function (select, current, have) {
      DIVEBOMB_LANGUAGES.forEach(function (l) {
        if (have(l.code)) select.add(Object.assign(new Option(l.name, l.code, false, l.code === current), { lang: l.code }));
      });
      select.onchange = function () {
        try { window.localStorage.setItem(KEY, select.value); } catch (e) { /* private mode: this visit only */ }
        var query = new URLSearchParams(location.search);
        query.set('lang', select.value);
        location.search = query.toString();
      };
    }
  };
})();
