// For the Closure compiler: the names that index.html's script takes from the
// script in its head (page_languages.js, language_choice.js, page_packs.js,
// pack_fetch.js), which is not compiled with it, so that none is renamed.
/** @externs */
var DIVEBOMB_LANGUAGES = [{ code: '', name: '', decimal: '' }];
var DIVEBOMB_PACKS = [''];
var divebombLanguage = {
  codeOf: function (c) {},
  choose: function (have) {},
  chooser: function (select, current, have) {}
};
var divebombPackFetch = { lang: '', bytes: null };
