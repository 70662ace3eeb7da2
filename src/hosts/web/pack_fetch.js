// index.html's head: the page's language chosen as the page starts to arrive
// and its pack's fetch begun, so the pack travels while the rest of the page
// (its script, the program) still comes. page.js takes the fetch when it
// chooses the same language (a SCORM adapter may have changed the address).
// eslint-disable-next-line no-unused-vars
var divebombPackFetch = (function () {
  var lang = divebombLanguage.choose(function (code) {
    return DIVEBOMB_LANGUAGES.some(function (l) { return l.code === code; });
  });
  if (DIVEBOMB_PACKS.indexOf(lang) < 0) return null;
  var bytes = fetch('lang-' + lang + '.bin');
  // A failure is page.js's to tell, should it take this fetch.
  bytes.catch(function () { });
  return { lang: lang, bytes: bytes };
})();
