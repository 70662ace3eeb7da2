// The page's flight lab panel (emitted after page.js): its buttons call the
// program's lab, its readouts are text, and after each flight a chart in SVG
// shows every flight of this visit against the target and the exact path.
(function () {
  'use strict';
  var byId = function (id) { return document.getElementById(id); };
  var SVG = 'http://www.w3.org/2000/svg';
  var W = 640, H = 240, PAD = 44;           // the chart's box, in its own units
  var ACTIONS = { 'lab-overlay': 0, 'lab-slower': 1, 'lab-faster': 2, 'lab-pause': 3, 'lab-step': 4 };
  var flights = [];                         // {info, path: [[x, y] from the target], csv}
  var lab = window['divebombLab'] = { 'flights': flights, 'csv': '' };
  var T = Module.divebomb.T;
  // The text with each %s replaced by the next value, in order.
  var fill = function (text) {
    var values = Array.prototype.slice.call(arguments, 1);
    return text.replace(/%s/g, function () { return values.shift(); });
  };
  var num = function (v, places) { return Module.divebomb.decimal(v.toFixed(places)); };

  // The panel's words in the page's language (again once its pack has come).
  Module.divebomb.translateLab = function () {
    var words = {
      // TRANSLATORS: web page: the lab's button that pauses the lesson. No room limit (a button).
      'lab-pause': T('Пауза'),
      // TRANSLATORS: web page: the lab's button that flies one frame while paused. No room limit (a button).
      'lab-step': T('Шаг'),
      // TRANSLATORS: web page: the lab's button that slows the lesson's time. No room limit (a button).
      'lab-slower': T('Медленнее'),
      // TRANSLATORS: web page: the lab's button that speeds the lesson's time up. No room limit (a button).
      'lab-faster': T('Быстрее'),
      // TRANSLATORS: web page: the lab's button that shows the time marks and
      // the velocity over the picture. No room limit (a button).
      'lab-overlay': T('Метки и скорости'),
      // TRANSLATORS: web page: the lab's button that saves the flight's data as CSV. No room limit (a button).
      'lab-csv': T('Скачать данные полёта'),
      // TRANSLATORS: web page: the lab's label before the speed (2, 1, 1/2...). No room limit (web page).
      'lab-speed-label': T('Скорость:')
    };
    Object.keys(words).forEach(function (id) { byId(id).textContent = words[id]; });
    // TRANSLATORS: web page: the flight lab panel's heading (it opens the
    // panel). No room limit (web page).
    document.querySelector('#lab-panel summary').textContent = T('Лаборатория полёта: пауза, шаг, скорость, данные, график');
    // TRANSLATORS: web page: the flight lab panel's name for screen readers. No room limit (web page).
    byId('lab').setAttribute('aria-label', T('Лаборатория полёта'));
    var dt = document.querySelectorAll('#lab dt');
    // TRANSLATORS: web page: the lab's readout: which body (the bomb or the plane). No room limit (web page).
    dt[0].textContent = T('тело');
    // TRANSLATORS: web page: the lab's readout: the horizontal distance still
    // to go to the target. No room limit (web page).
    dt[7].textContent = T('до цели');
    // TRANSLATORS: web page: the lab's chart's name for screen readers. No room limit (web page).
    byId('lab-chart').setAttribute('aria-label', T('Траектории бомбы'));
    if (flights.length) drawChart();
  };

  Object.keys(ACTIONS).forEach(function (id) {
    byId(id).addEventListener('click', function () {
      this.blur();  // Space and Enter stay the lesson's keys
      if (Module['_divebomb_lab']) Module['_divebomb_lab'](ACTIONS[id]);
    });
  });
  // Opened or closed, the panel gives the keys back to the lesson.
  document.querySelector('#lab-panel summary').addEventListener('click', function () {
    var s = this;
    setTimeout(function () { s.blur(); }, 0);
  });
  byId('lab-csv').addEventListener('click', function () {
    this.blur();
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([lab['csv']], { 'type': 'text/csv' }));
    a.download = 'divebomb-flight-' + flights.length + '.csv';
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); }, 1000);
  });

  // TRANSLATORS: web page: the lab's readouts and chart: metres after a
  // number (%s). No room limit (web page).
  var m = function (v, places) { return fill(T('%s м'), num(v, places === undefined ? 1 : places)); };
  // TRANSLATORS: web page: the lab's readouts: metres per second after a
  // number (%s). No room limit (web page).
  var ms = function (v) { return fill(T('%s м/с'), num(v, 1)); };
  // How far the bomb came down from the target (info's miss: positive long),
  // or that it came down on it.
  function gap(info) {
    var d = info['miss'];
    // TRANSLATORS: web page: the lab's result: the bomb came down within half
    // a metre of the target. No room limit (web page).
    if (info['onTarget']) return T('точно в цель');
    // TRANSLATORS: web page: the lab's result: the bomb fell short of the
    // target by %s (metres, with the unit). No room limit (web page).
    var shortText = T('недолёт %s');
    // TRANSLATORS: web page: the lab's result: the bomb fell beyond the
    // target by %s (metres, with the unit). No room limit (web page).
    var longText = T('перелёт %s');
    return fill(d < 0 ? shortText : longText, m(Math.abs(d)));
  }
  function set(id, text) { var e = byId(id); if (e.textContent !== text) e.textContent = text; }

  Module.divebomb.labState = function (json) {
    var s = JSON.parse(json);
    set('lab-speed', s['speed']);
    byId('lab-pause').setAttribute('aria-pressed', String(s['paused']));
    byId('lab-overlay').setAttribute('aria-pressed', String(s['overlay']));
    byId('lab-step').disabled = !(s['paused'] && s['flying']);
    if (s['body'] === undefined) return;
    // TRANSLATORS: web page: the lab's readout of the body: the bomb. No room limit (web page).
    var bomb = T('бомба');
    // TRANSLATORS: web page: the lab's readout of the body: the plane. No room limit (web page).
    var plane = T('самолёт');
    set('lab-body', s['body'] === 'bomb' ? bomb : plane);
    // TRANSLATORS: web page: the lab's readout of the time: %s seconds. No room limit (web page).
    set('lab-t', fill(T('%s с'), num(s['t'], 2)));
    set('lab-x', m(s['x'])); set('lab-y', m(s['y']));
    set('lab-vx', ms(s['vx'])); set('lab-vy', ms(s['vy'])); set('lab-v', ms(s['v']));
    set('lab-togo', m(s['togo']));
  };

  function el(name, attrs, text) {
    var e = document.createElementNS(SVG, name);
    for (var k in attrs) e.setAttribute(k, attrs[k]);
    if (text !== undefined) e.textContent = text;
    return e;
  }
  function bombPath(csv, s) {
    var pts = [];
    csv.split('\n').forEach(function (line) {
      var f = line.split(',');
      if (f[1] === 'bomb') pts.push([+f[2] - s, +f[3]]);
    });
    return pts;
  }
  // The exact answer's path, from its release to the ground: x - s_exact.
  function exactPath(i) {
    var a = i['a'] * Math.PI / 180, vx = i['v'] * Math.cos(a), vy = i['v'] * Math.sin(a), pts = [];
    var T = (-vy + Math.sqrt(vy * vy + 2 * i['g'] * i['h'])) / i['g'];
    for (var k = 0; k <= 40; k++) {
      var t = T * k / 40;
      pts.push([vx * t - i['exact'], Math.max(0, i['h'] - vy * t - i['g'] * t * t / 2)]);
    }
    return pts;
  }
  // A test's flights come without the exact answer until the first hit: the
  // chart then draws no exact path, and its bounds are the flights' own.
  function drawChart() {
    var svg = byId('lab-chart'), i = flights[flights.length - 1].info, exact = i['exact'] !== undefined;
    var lo = exact ? -i['exact'] : 0, hi = 0;
    flights.forEach(function (f) { f.path.forEach(function (p) { lo = Math.min(lo, p[0]); hi = Math.max(hi, p[0]); }); });
    hi += (hi - lo) * 0.05;
    var X = function (x) { return PAD + (x - lo) / (hi - lo) * (W - PAD - 8); };
    var Y = function (y) { return H - 24 - y / (i['h'] * 1.05) * (H - 34); };
    var d = function (pts) { return pts.map(function (p, k) { return (k ? 'L' : 'M') + X(p[0]).toFixed(1) + ' ' + Y(p[1]).toFixed(1); }).join(''); };
    while (svg.firstChild) svg.removeChild(svg.firstChild);
    // TRANSLATORS: web page: the lab's chart's title: what it plots. No room limit (web page).
    svg.appendChild(el('title', {}, T('Траектории бомбы: высота от расстояния до цели, м')));
    svg.appendChild(el('path', { 'class': 'axis', 'd': 'M' + PAD + ' 10V' + Y(0) + 'H' + (W - 4) }));
    // TRANSLATORS: web page: the lab's chart's vertical axis title. No room limit (web page).
    svg.appendChild(el('text', { 'x': 2, 'y': 28 }, T('высота')));
    // TRANSLATORS: web page: the lab's chart's horizontal axis title. No room limit (web page).
    svg.appendChild(el('text', { 'x': W / 2 - 60, 'y': H - 6 }, T('расстояние до цели')));
    svg.appendChild(el('text', { 'x': 2, 'y': 14 }, m(Math.round(i['h'] * 1.05), 0)));
    svg.appendChild(el('text', { 'x': PAD, 'y': H - 6 }, m(Math.round(lo), 0)));
    svg.appendChild(el('text', { 'x': W - 80, 'y': H - 6 }, m(Math.round(hi), 0)));
    if (exact) svg.appendChild(el('path', { 'class': 'exact', 'd': d(exactPath(i)) }, undefined));
    svg.appendChild(el('path', { 'class': 'target', 'd': 'M' + X(0) + ' ' + Y(0) + 'v-12' }));
    // TRANSLATORS: web page: the lab's chart's mark of the target. No room limit (web page).
    svg.appendChild(el('text', { 'x': X(0) - 12, 'y': Y(0) + 14 }, T('цель')));
    flights.forEach(function (f, k) {
      svg.appendChild(el('path', { 'class': 'flight', 'd': d(f.path) }));
      if (f.info['landing'] !== undefined)
        svg.appendChild(el('circle', { 'class': 'landing', 'cx': X(f.info['landing'] - f.info['s']), 'cy': Y(0), 'r': 3 },
          undefined));
      // TRANSLATORS: web page: the lab's chart: a flight's tooltip; %s is its
      // number, then s in metres (with the unit). No room limit (web page).
      svg.lastChild.appendChild(el('title', {}, fill(T('Полёт %s: s = %s'), k + 1, m(f.info['s'], 0))));
    });
  }

  Module.divebomb.translateLab();

  Module.divebomb.labFlight = function (json, csv) {
    var info = JSON.parse(json);
    flights.push({ info: info, path: bombPath(csv, info['s']) });
    lab['csv'] = csv;
    byId('lab-csv').disabled = false;
    // TRANSLATORS: web page: the lab's result, its start; %s is the flight's
    // number, then s in metres (with the unit). No room limit (web page).
    var text = fill(T('Полёт %s, s = %s: '), flights.length, m(info['s'], 0));
    // TRANSLATORS: web page: the lab's result: the flight was cut short. No room limit (web page).
    if (info['landing'] === undefined) text += T('прерван');
    // TRANSLATORS: web page: the lab's result: a hit, then the gap. No room limit (web page).
    else if (info['outcome'] === 'hit') text += T('попадание, ') + gap(info);
    // TRANSLATORS: web page: the lab's result: a miss, then the gap. No room limit (web page).
    else text += T('мимо, ') + gap(info);
    if (info['exact'] === undefined) {
      set('lab-result', text + '.');
      drawChart();
      return;
    }
    var off = info['s'] - info['exact'];
    // TRANSLATORS: web page: the lab's result, its end; the first %s is the
    // exact answer, the second how far the pupil's s is below it (metres, with
    // the unit). No room limit (web page).
    var below = T('; точный ответ %s, ваш меньше на %s.');
    // TRANSLATORS: web page: as above, the pupil's s above the exact answer. No room limit (web page).
    var above = T('; точный ответ %s, ваш больше на %s.');
    set('lab-result', text + fill(off < 0 ? below : above, m(info['exact']), m(Math.abs(off))));
    drawChart();
  };
})();
