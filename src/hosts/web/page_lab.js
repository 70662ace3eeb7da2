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
var LAB_ACTIONS = { 'lab-overlay': 0, 'lab-slower': 1, 'lab-faster': 2, 'lab-pause': 3, 'lab-step': 4 };
Object.keys(LAB_ACTIONS).forEach(function (id) {
  byId(id).addEventListener('click', function () {
    this.blur();  // Space and Enter stay the lesson's keys
    var act = function () { if (Module['_divebomb_lab']) Module['_divebomb_lab'](LAB_ACTIONS[id]); };
    // index.html's overlay is drawn by code that comes when the lab opens.
    if (id === 'lab-overlay' && Module['labCode']) Module['labCode']().then(act, function (e) { console.error(e); });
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
  document.body.appendChild(script);
});
