// What the page's parts share (the first of them): the lesson's area, the
// program's state as the page sees it, and the figures it keeps for tests.
// The page's script is page_state.js, page_language.js, page_lab.js,
// page_canvas.js, page_words.js, page_end.js, page_log.js and page.js joined in
// that order inside one function (cmake/page_script.cmake), so that each part
// uses the names the parts before it declared, and the functions of all.
var byId = function (id) { return document.getElementById(id); };
// The lesson's area (role="application": a screen reader in focus mode
// leaves it the keys); its name is the screen in words.
var lesson = byId('lesson');
var wake = null;            // resolves the program's wait for a key
var ready = false;          // the program's exports can be called
var ended = false;
var test = (typeof window !== 'undefined' && window['divebombTest']) || {};
// What a test or a curious teacher can read off the page.
// (Its names are quoted, as are those of Module that emscripten reads: the
// Closure compiler renames the others.)
var stats = window['divebombStats'] = {
  'presents': 0, 'presentMs': 0, 'firstPresentMs': -1, 'exitCode': null, 'waiting': false,
  'pendingKeys': function () { return ready ? Module['_divebomb_pending_keys']() : 0; }
};
