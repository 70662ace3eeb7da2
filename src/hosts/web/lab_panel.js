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

  var m = function (v) { return v.toFixed(1) + ' м'; };
  var ms = function (v) { return v.toFixed(1) + ' м/с'; };
  function gap(landing, s) {
    var d = landing - s;
    return (d < 0 ? 'недолёт ' : 'перелёт ') + Math.abs(d).toFixed(1) + ' м';
  }
  function set(id, text) { var e = byId(id); if (e.textContent !== text) e.textContent = text; }

  Module.divebomb.labState = function (json) {
    var s = JSON.parse(json);
    set('lab-speed', s['speed']);
    byId('lab-pause').setAttribute('aria-pressed', String(s['paused']));
    byId('lab-overlay').setAttribute('aria-pressed', String(s['overlay']));
    byId('lab-step').disabled = !(s['paused'] && s['flying']);
    if (s['body'] === undefined) return;
    set('lab-body', s['body'] === 'bomb' ? 'бомба' : 'самолёт');
    set('lab-t', s['t'].toFixed(2) + ' с');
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
  function drawChart() {
    var svg = byId('lab-chart'), i = flights[0].info, lo = -i['exact'], hi = 0;
    flights.forEach(function (f) { f.path.forEach(function (p) { lo = Math.min(lo, p[0]); hi = Math.max(hi, p[0]); }); });
    hi += (hi - lo) * 0.05;
    var X = function (x) { return PAD + (x - lo) / (hi - lo) * (W - PAD - 8); };
    var Y = function (y) { return H - 24 - y / (i['h'] * 1.05) * (H - 34); };
    var d = function (pts) { return pts.map(function (p, k) { return (k ? 'L' : 'M') + X(p[0]).toFixed(1) + ' ' + Y(p[1]).toFixed(1); }).join(''); };
    while (svg.firstChild) svg.removeChild(svg.firstChild);
    svg.appendChild(el('title', {}, 'Траектории бомбы: высота от расстояния до цели, м'));
    svg.appendChild(el('path', { 'class': 'axis', 'd': 'M' + PAD + ' 10V' + Y(0) + 'H' + (W - 4) }));
    svg.appendChild(el('text', { 'x': 2, 'y': 14 }, Math.round(i['h'] * 1.05) + ' м'));
    svg.appendChild(el('text', { 'x': PAD, 'y': H - 6 }, Math.round(lo) + ' м'));
    svg.appendChild(el('text', { 'x': W - 80, 'y': H - 6 }, Math.round(hi) + ' м'));
    svg.appendChild(el('path', { 'class': 'exact', 'd': d(exactPath(i)) }, undefined));
    svg.appendChild(el('path', { 'class': 'target', 'd': 'M' + X(0) + ' ' + Y(0) + 'v-12' }));
    svg.appendChild(el('text', { 'x': X(0) - 12, 'y': Y(0) + 14 }, 'цель'));
    flights.forEach(function (f, k) {
      svg.appendChild(el('path', { 'class': 'flight', 'd': d(f.path) }));
      if (f.info['landing'] !== undefined)
        svg.appendChild(el('circle', { 'class': 'landing', 'cx': X(f.info['landing'] - f.info['s']), 'cy': Y(0), 'r': 3 },
          undefined));
      svg.lastChild.appendChild(el('title', {}, 'Полёт ' + (k + 1) + ': s = ' + f.info['s'] + ' м'));
    });
  }

  Module.divebomb.labFlight = function (json, csv) {
    var info = JSON.parse(json);
    flights.push({ info: info, path: bombPath(csv, info['s']) });
    lab['csv'] = csv;
    byId('lab-csv').disabled = false;
    var text = 'Полёт ' + flights.length + ', s = ' + info['s'] + ' м: ';
    if (info['landing'] === undefined) text += 'прерван';
    else text += (info['outcome'] === 'hit' ? 'попадание, ' : 'мимо, ') + gap(info['landing'], info['s']);
    var off = info['s'] - info['exact'];
    set('lab-result', text + '; точный ответ ' + info['exact'].toFixed(1) + ' м, ваш ' +
      (off < 0 ? 'меньше' : 'больше') + ' на ' + Math.abs(off).toFixed(1) + ' м.');
    drawChart();
  };
})();
