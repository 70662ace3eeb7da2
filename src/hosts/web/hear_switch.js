// The page's switches for a flight one can hear (emitted after page.js): the
// flight's description with its falling tone, and speech in the page, kept in
// localStorage and off at first. Their code, and the tone's own mute, are
// flight_hear.js's, inside divebomb.html and fetched by index.html when a
// switch is first turned on.
(function () {
  'use strict';
  var page = window['divebombPage'], T = page['T'], KEY = 'divebomb-hear', on = {}, loading = false;
  try { on = JSON.parse(window.localStorage.getItem(KEY)) || {}; } catch (e) { }
  var header = document.querySelector('header'), log = document.getElementById('download-log');
  var buttons = ['describe', 'speech'].map(function (k) {
    var b = document.createElement('button');
    b.type = 'button';
    b.id = 'hear-' + k;
    b.onclick = function () { set(k, !on[k]); };
    header.insertBefore(b, log);
    return b;
  });
  // The switches' words in the page's language (again once its pack has come).
  page['translateHear'] = function () {
    // TRANSLATORS: web page: the switch (a toggle button) that describes the
    // flight in words and sounds the bomb's height as a falling tone. No room limit (a button).
    buttons[0].textContent = T('Описание полёта');
    // TRANSLATORS: web page: the switch that reads the screen's words aloud,
    // for pupils without a screen reader. No room limit (a button).
    buttons[1].textContent = T('Читать вслух');
  };
  page['translateHear']();
  // A switch (describe, speech, or flight_hear.js's mute) turned on or off.
  function set(k, v) {
    on[k] = !!v;
    try { window.localStorage.setItem(KEY, JSON.stringify(on)); } catch (e) { }
    show();
  }
  page['hearSet'] = set;
  function show() {
    buttons[0].setAttribute('aria-pressed', !!on['describe']);
    buttons[1].setAttribute('aria-pressed', !!on['speech']);
    if (page['hear']) page['hear'](on);
    else if ((on['describe'] || on['speech']) && !loading) {
      loading = true;
      var script = document.createElement('script');
      script.src = 'flight_hear.js';
      script.onload = show;
      document.body.appendChild(script);
    }
  }
  show();
})();
