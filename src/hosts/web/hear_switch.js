// The page's switches for a flight one can hear (emitted after page.js): the
// flight's description with its falling tone, the tone's own mute, and speech
// in the page, kept in localStorage and all off at first. Their code is
// flight_hear.js's, inside divebomb.html and fetched by index.html when a
// switch is first turned on.
(function () {
  'use strict';
  var page = window['divebombPage'], T = page['T'];
  var KEY = 'divebomb-hear';
  // describe: the flight's words and tone; tone: that tone (its mute); speech.
  var on = { 'describe': false, 'tone': true, 'speech': false };
  try {
    var kept = JSON.parse(window.localStorage.getItem(KEY) || '{}');
    Object.keys(on).forEach(function (k) { if (typeof kept[k] === 'boolean') on[k] = kept[k]; });
  } catch (e) { /* no storage, or not ours: the switches as at first */ }
  var group = document.createElement('span');
  group.id = 'hear';
  group.setAttribute('role', 'group');
  var buttons = {};
  Object.keys(on).forEach(function (k) {
    var b = buttons[k] = document.createElement('button');
    b.type = 'button';
    b.id = 'hear-' + k;
    b.addEventListener('click', function () {
      on[k] = !on[k];
      try { window.localStorage.setItem(KEY, JSON.stringify(on)); } catch (e) { }
      show();
    });
    group.appendChild(b);
  });
  document.querySelector('header').insertBefore(group, document.getElementById('download-log'));
  // The switches' words in the page's language (again once its pack has come).
  page['translateHear'] = function () {
    // TRANSLATORS: web page: the group of the switches for hearing the lesson,
    // for screen readers. No room limit.
    group.setAttribute('aria-label', T('Звук и речь'));
    // TRANSLATORS: web page: the switch (a toggle button) that describes the
    // flight in words and sounds the bomb's height as a falling tone. No room limit (a button).
    buttons['describe'].textContent = T('Описание полёта');
    // TRANSLATORS: web page: the switch of that tone alone (its mute). No room limit (a button).
    buttons['tone'].textContent = T('Тон высоты');
    // TRANSLATORS: web page: the switch that reads the screen's words aloud,
    // for pupils without a screen reader. No room limit (a button).
    buttons['speech'].textContent = T('Читать вслух');
  };
  page['translateHear']();

  var loading = false;
  function show() {
    Object.keys(on).forEach(function (k) { buttons[k].setAttribute('aria-pressed', String(on[k])); });
    buttons['tone'].hidden = !on['describe'];
    if (page['hear']) page['hear'](on);
    else if ((on['describe'] || on['speech']) && !loading) {
      loading = true;
      var script = document.createElement('script');
      script.src = 'flight_hear.js';
      script.onload = function () { if (page['hear']) page['hear'](on); };
      document.body.appendChild(script);
    }
  }
  show();
  // The program's flight (heard_flight.h): nothing until flight_hear.js listens.
  Module.divebomb.heard = function (event, value) {
    if (page['heard']) page['heard'](event, value);
  };
})();
