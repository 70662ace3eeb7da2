// The flight lab panel's buttons (a part of the page's script, after
// page_language.js): they call the program's lab; the rest is lab_panel.js's.
// Its readouts, chart and data are inside divebomb.html, and fetched by
// index.html when the panel first opens (a first visit need not load them).
// Until they have come, the page keeps the program's flights and its latest
// state for them. window.divebombPage is also what the page's other scripts
// use of it. Names quoted: lab_panel.js may be a script of its own.
var labPage = window['divebombPage'] = {
  'T': T,
  'say': function (text) { announce(sayRegion, sentences(text)); },
  // The panel's own texts, which index.html's lab_panel.js carries.
  'addTexts': function (all) {
    Object.keys(all).forEach(function (code) { TEXTS[code] = Object.assign(TEXTS[code] || {}, all[code]); });
  },
  'decimal': function (text) { return text.replace('.', languageOf(lang).decimal); },
  'flights': [],
  'state': null,
  'labState': function (json) { labPage['state'] = json; },
  'labFlight': function (json, csv) { labPage['flights'].push([json, csv]); }
};
// A part of the lab that did not come (offline before the lab was first
// opened, or the server's build is newer than the page's) is told in the
// panel and said, not left a button that does nothing; E null hides the line.
function labNote(e) {
  var note = byId('lab-note');
  note.hidden = !e;
  if (!e) return;
  console.error(e);
  // TRANSLATORS: web page: the lab panel's line when its script or drawing code did not come. No room limit.
  note.textContent = T('Часть лаборатории не загрузилась. Проверьте связь с сетью и обновите страницу.');
  labPage['say'](note.textContent);
}
var LAB_ACTIONS = { 'lab-overlay': 0, 'lab-slower': 1, 'lab-faster': 2, 'lab-pause': 3, 'lab-step': 4 };
Object.keys(LAB_ACTIONS).forEach(function (id) {
  byId(id).addEventListener('click', function () {
    this.blur();  // Space and Enter stay the lesson's keys
    var act = function () { if (Module['_divebomb_lab']) Module['_divebomb_lab'](LAB_ACTIONS[id]); };
    // index.html's overlay is drawn by code that comes when the lab opens.
    if (id === 'lab-overlay' && Module['labCode']) Module['labCode']().then(function () { labNote(null); act(); }, labNote);
    else act();
  });
});
var labPanel = byId('lab-panel');
// Opened or closed, the panel gives the keys back to the lesson.
labPanel.querySelector('summary').addEventListener('click', function () {
  var s = this;
  setTimeout(function () { s.blur(); }, 0);
});
labPanel.addEventListener('toggle', function () {
  if (!labPanel.open || labPage['translateLab'] || byId('lab-script')) return;
  var script = document.createElement('script');
  script.id = 'lab-script';
  script.src = 'lab_panel.js';
  // Not come: asked for again the next time the panel opens.
  script.onerror = function () { script.remove(); labNote(new Error('lab_panel.js did not come')); };
  document.body.appendChild(script);
});
