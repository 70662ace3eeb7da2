// The page's flight lab panel: its readouts, and after each flight a chart in
// SVG of every flight of this visit against the target and the exact path, a
// probe of its frames, graphs of the chosen flight, and "what if" for new
// numbers. Inside divebomb.html (after page.js); index.html fetches it when the
// panel first opens. It reaches the page through window.divebombPage alone, by
// quoted names, so that it runs the same packed with the page or on its own.
(function () {
  'use strict';
  var byId = function (id) { return document.getElementById(id); };
  var SVG = 'http://www.w3.org/2000/svg';
  var W = 640, H = 260, PAD = 50;           // the chart's box, in its own units
  // One colour a flight, in turn; the exact path is white and dashed.
  var COLORS = ['#5f5', '#f95', '#5cf', '#f5f', '#ff5', '#9cf', '#fc9', '#c9f'];
  // Each flight: its info, its bomb's rows [t, x, y, vx, vy] to the landing,
  // and those rows as CSV lines.
  var flights = [];
  var lab = window['divebombLab'] = { 'flights': flights, 'csv': '' };
  var probe = { f: -1, i: 0 };              // the flight and row the probe shows
  var page = window['divebombPage'];
  var T = page['T'];
  // Fetched by index.html, the script begins with the panel's texts in every
  // language (the language packs carry only the page's).
  if (window['divebombLabTexts']) page['addTexts'](window['divebombLabTexts']);
  // The text with each %s replaced by the next value, in order.
  var fill = function (text) {
    var values = Array.prototype.slice.call(arguments, 1);
    return text.replace(/%s/g, function () { return values.shift(); });
  };
  var num = function (v, places) { return page['decimal'](v.toFixed(places)); };

  // The panel's words in the page's language (again once its pack has come).
  page['translateLab'] = function () {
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
      'lab-csv': T('Скачать данные полётов'),
      // TRANSLATORS: web page: the lab's "what if" fields' heading. No room limit (web page).
      'lab-whatif-label': T('Что если:'),
      // TRANSLATORS: web page: the lab's button that starts the lesson anew with
      // the numbers of its "what if" fields. No room limit (a button).
      'lab-go': T('Начать урок с этими числами'),
      // TRANSLATORS: web page: the lab's label before the speed (2, 1, 1/2...). No room limit (web page).
      'lab-speed-label': T('Скорость:')
    };
    Object.keys(words).forEach(function (id) { byId(id).textContent = words[id]; });
    // TRANSLATORS: web page: the flight lab panel's name for screen readers. No room limit (web page).
    byId('lab').setAttribute('aria-label', T('Лаборатория полёта'));
    var dt = document.querySelectorAll('#lab dt');
    // TRANSLATORS: web page: the lab's readout: which body (the bomb or the plane). No room limit (web page).
    dt[0].textContent = T('тело');
    // TRANSLATORS: web page: the lab's readout: the horizontal distance still
    // to go to the target. No room limit (web page).
    dt[7].textContent = T('до цели');
    // TRANSLATORS: web page: the lab's chart's name for screen readers, with
    // how its probe is moved. No room limit (web page).
    byId('lab-chart').setAttribute('aria-label', T('Траектории бомбы; стрелки влево и вправо — кадры, вверх и вниз — полёты'));
    var units = document.querySelectorAll('#lab-whatif label span');
    // TRANSLATORS: web page: the "what if" field of the release height (h, metres). No room limit (web page).
    units[0].textContent = T('h, м');
    // TRANSLATORS: web page: the "what if" field of the speed (v, metres per second). No room limit (web page).
    units[1].textContent = T('v, м/с');
    // TRANSLATORS: web page: the "what if" field of the dive angle (alpha, degrees). No room limit (web page).
    units[2].textContent = T('α, °');
    if (flights.length) drawChart();
  };

  byId('lab-csv').addEventListener('click', function () {
    this.blur();
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([lab['csv']], { 'type': 'text/csv' }));
    a.download = 'divebomb-flights.csv';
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

  page['labState'] = function (json) {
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
  // The bomb's rows of a flight's CSV, the landing's last: [t, x, y, vx, vy],
  // and the CSV's lines of every body with the flight's number in front.
  function parse(csv, n) {
    var rows = [], lines = [];
    csv.trim().split('\n').slice(1).forEach(function (line) {
      var f = line.split(',');
      lines.push(n + ',' + line);
      if (f[1] === 'bomb' || f[1] === 'landing') rows.push([+f[0], +f[2], +f[3], +f[4], +f[5]]);
    });
    return { rows: rows, lines: lines };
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
  // A round step (1, 2 or 5 times a power of ten) giving about n ticks over span.
  function tick(span, n) {
    var p = Math.pow(10, Math.floor(Math.log10(span / n))), e = span / n / p;
    return p * (e < 2 ? 1 : e < 5 ? 2 : 5);
  }
  // Ticks from lo to hi at a round step: mark(value, its text) for each.
  function ticks(lo, hi, n, mark) {
    var step = tick(hi - lo, n);
    for (var v = Math.ceil(lo / step) * step; v <= hi; v += step) mark(v, String(Math.round(v)));
  }
  var chart = {};  // the scales of the chart drawn last
  // A test's flights come without the exact answer until the first hit: the
  // chart then draws no exact path, and its bounds are the flights' own.
  function drawChart() {
    var svg = byId('lab-chart'), i = flights[flights.length - 1].info, exact = i['exact'] !== undefined;
    var lo = exact ? -i['exact'] : 0, hi = 0, top = 0;
    flights.forEach(function (f) {
      top = Math.max(top, f.info['h']);
      f.rows.forEach(function (r) { lo = Math.min(lo, r[1] - f.info['s']); hi = Math.max(hi, r[1] - f.info['s']); });
    });
    hi += (hi - lo) * 0.05;
    top *= 1.05;
    var X = chart.X = function (x) { return PAD + (x - lo) / (hi - lo) * (W - PAD - 8); };
    var Y = chart.Y = function (y) { return H - 30 - y / top * (H - 40); };
    var d = function (pts) { return pts.map(function (p, k) { return (k ? 'L' : 'M') + X(p[0]).toFixed(1) + ' ' + Y(p[1]).toFixed(1); }).join(''); };
    while (svg.firstChild) svg.removeChild(svg.firstChild);
    // TRANSLATORS: web page: the lab's chart's title: what it plots. No room limit (web page).
    svg.appendChild(el('title', {}, T('Траектории бомбы: высота от расстояния до цели, м')));
    svg.appendChild(el('path', { 'class': 'axis', 'd': 'M' + PAD + ' 10V' + Y(0) + 'H' + (W - 4) }));
    ticks(lo, hi, 7, function (v, text) {
      svg.appendChild(el('path', { 'class': 'axis', 'd': 'M' + X(v).toFixed(1) + ' ' + Y(0) + 'v4' }));
      svg.appendChild(el('text', { 'x': X(v) - 3 * text.length, 'y': Y(0) + 14 }, text));
    });
    ticks(0, top, 4, function (v, text) {
      svg.appendChild(el('path', { 'class': 'axis', 'd': 'M' + (PAD - 4) + ' ' + Y(v).toFixed(1) + 'h4' }));
      svg.appendChild(el('text', { 'x': PAD - 6 - 6 * text.length, 'y': Y(v) + 4 }, text));
    });
    // TRANSLATORS: web page: the lab's chart's vertical axis title. No room limit (web page).
    svg.appendChild(el('text', { 'x': 2, 'y': 10 }, T('высота')));
    // TRANSLATORS: web page: the lab's chart's horizontal axis title. No room limit (web page).
    svg.appendChild(el('text', { 'x': W / 2 - 60, 'y': H - 2 }, T('расстояние до цели')));
    svg.appendChild(el('path', { 'class': 'target', 'd': 'M' + X(0) + ' ' + Y(0) + 'v-12' }));
    // TRANSLATORS: web page: the lab's chart's mark of the target. No room limit (web page).
    svg.appendChild(el('text', { 'x': X(0) - 12, 'y': Y(0) - 16 }, T('цель')));
    flights.forEach(function (f, k) {
      var color = COLORS[k % COLORS.length], pts = f.rows.map(function (r) { return [r[1] - f.info['s'], r[2]]; });
      svg.appendChild(el('path', { 'class': 'flight', 'stroke': color, 'd': d(pts) }));
      if (f.info['landing'] !== undefined)
        svg.appendChild(el('circle', { 'class': 'landing', 'fill': color, 'cx': X(f.info['miss']), 'cy': Y(0), 'r': 3 }));
      svg.appendChild(el('text', { 'class': 'legend', 'fill': color, 'x': W - 250, 'y': 14 + 13 * k }, f.legend));
    });
    // The exact path over the others, on a dark edge so that it shows on any of them.
    if (exact) {
      svg.appendChild(el('path', { 'class': 'under', 'd': d(exactPath(i)) }));
      svg.appendChild(el('path', { 'class': 'exact', 'd': d(exactPath(i)) }));
      // TRANSLATORS: web page: the lab's chart's legend of the exact path; %s is
      // the exact answer (metres, with the unit). No room limit (web page).
      svg.appendChild(el('text', { 'class': 'legend', 'x': W - 250, 'y': 14 + 13 * flights.length }, fill(T('точный ответ: s = %s'), m(i['exact']))));
    }
    if (probe.f >= 0) showProbe();
  }

  // The probe at flight f, row i: a ring on the chart, its numbers in the
  // live region, and the chosen flight's graphs.
  function showProbe() {
    var f = flights[probe.f], r = f.rows[probe.i], svg = byId('lab-chart');
    var ring = byId('lab-ring') || svg.appendChild(el('circle', { 'id': 'lab-ring', 'r': 5, 'fill': 'none', 'stroke': '#fff' }));
    ring.setAttribute('cx', chart.X(r[1] - f.info['s']));
    ring.setAttribute('cy', chart.Y(r[2]));
    // TRANSLATORS: web page: the lab's probe of a frame: the flight's number,
    // then t (seconds), x and y (metres), vx and vy (metres per second), each
    // with its unit. No room limit (web page).
    set('lab-probe', fill(T('Полёт %s: t = %s, x = %s, y = %s, vx = %s, vy = %s'), probe.f + 1,
      fill(T('%s с'), num(r[0], 2)), m(r[1]), m(r[2]), ms(r[3]), ms(r[4])));
    if (graphsOf !== probe.f) drawGraphs(f);
  }
  var graphsOf = -1;
  // x(t), y(t), vx(t) and vy(t) of the flight's bomb, small and side by side.
  function drawGraphs(f) {
    graphsOf = flights.indexOf(f);
    var box = byId('lab-graphs');
    while (box.firstChild) box.removeChild(box.firstChild);
    [
      // TRANSLATORS: web page: the lab's small graph of x over t, in metres. No room limit (web page).
      T('x(t), м'),
      // TRANSLATORS: web page: the lab's small graph of y over t, in metres. No room limit (web page).
      T('y(t), м'),
      // TRANSLATORS: web page: the lab's small graph of vx over t, in m/s. No room limit (web page).
      T('vx(t), м/с'),
      // TRANSLATORS: web page: the lab's small graph of vy over t, in m/s. No room limit (web page).
      T('vy(t), м/с')
    ].forEach(function (name, k) {
      var svg = el('svg', { 'viewBox': '0 0 150 96', 'role': 'img', 'aria-label': name, 'class': 'graph' });
      var ts = f.rows.map(function (r) { return r[0]; }), vs = f.rows.map(function (r) { return r[k + 1]; });
      var t0 = ts[0], t1 = ts[ts.length - 1], lo = Math.min.apply(null, vs), hi = Math.max.apply(null, vs);
      if (hi - lo < 1e-6) { lo -= 1; hi += 1; }
      svg.appendChild(el('path', { 'd': f.rows.map(function (r, j) {
        return (j ? 'L' : 'M') + (30 + (r[0] - t0) / (t1 - t0 || 1) * 115).toFixed(1) + ' ' + (84 - (r[k + 1] - lo) / (hi - lo) * 70).toFixed(1);
      }).join('') }));
      svg.appendChild(el('text', { 'x': 30, 'y': 9 }, name));
      svg.appendChild(el('text', { 'x': 0, 'y': 17 }, String(Math.round(hi))));
      svg.appendChild(el('text', { 'x': 0, 'y': 86 }, String(Math.round(lo))));
      svg.appendChild(el('text', { 'x': 30, 'y': 95 }, fill(T('%s с'), num(t0, 1))));
      svg.appendChild(el('text', { 'x': 118, 'y': 95 }, fill(T('%s с'), num(t1, 1))));
      box.appendChild(svg);
    });
  }
  // The probe at the row nearest a point of the chart, over every flight.
  byId('lab-chart').addEventListener('pointerdown', pointAt);
  byId('lab-chart').addEventListener('pointermove', function (e) { if (e.buttons || e.pointerType === 'mouse') pointAt(e); });
  function pointAt(e) {
    if (!flights.length) return;
    var svg = byId('lab-chart'), b = svg.getBoundingClientRect();
    var px = (e.clientX - b.left) / b.width * W, py = (e.clientY - b.top) / b.height * H, best = Infinity;
    flights.forEach(function (f, k) {
      f.rows.forEach(function (r, i) {
        var dx = chart.X(r[1] - f.info['s']) - px, dy = chart.Y(r[2]) - py;
        if (dx * dx + dy * dy < best) { best = dx * dx + dy * dy; probe.f = k; probe.i = i; }
      });
    });
    showProbe();
  }
  // From the keyboard: left and right along the frames, up and down through
  // the flights; the lesson does not hear these keys.
  byId('lab-chart').addEventListener('keydown', function (e) {
    var step = { 'ArrowLeft': [0, -1], 'ArrowRight': [0, 1], 'ArrowUp': [-1, 0], 'ArrowDown': [1, 0] }[e.key];
    if (!step || !flights.length) return;
    e.preventDefault();
    e.stopPropagation();
    if (probe.f < 0) probe.f = flights.length - 1;
    probe.f = Math.min(flights.length - 1, Math.max(0, probe.f + step[0]));
    probe.i = Math.min(flights[probe.f].rows.length - 1, Math.max(0, probe.i + step[1]));
    showProbe();
  });

  // "What if": the lesson again with other numbers (not in a test, where the
  // pupil's own numbers are the point).
  var whatIf = byId('lab-whatif');
  var search = new URLSearchParams(location.search);
  whatIf.addEventListener('keydown', function (e) { e.stopPropagation(); });
  whatIf.addEventListener('submit', function (e) {
    e.preventDefault();
    var q = new URLSearchParams();
    if (search.has('lang')) q.set('lang', search.get('lang'));
    q.set('h', byId('lab-in-h').value);
    q.set('v', byId('lab-in-v').value);
    q.set('a', byId('lab-in-a').value);
    location.search = q.toString();
  });

  page['translateLab']();

  page['labFlight'] = function (json, csv) {
    var info = JSON.parse(json), data = parse(csv, flights.length + 1);
    // TRANSLATORS: web page: the lab's result: the flight was cut short. No room limit (web page).
    var words = info['landing'] === undefined ? T('прерван') : gap(info);
    // TRANSLATORS: web page: the lab's chart's legend of a flight: its number,
    // s (metres, with the unit) and how far the bomb came down from the target.
    // No room limit (web page).
    flights.push({ info: info, rows: data.rows, legend: fill(T('%s: s = %s, %s'), flights.length + 1, m(info['s'], 0), words) });
    lab['csv'] = (lab['csv'] || 'flight,t_s,body,x_m,y_m,vx_ms,vy_ms\n') + data.lines.join('\n') + '\n';
    byId('lab-csv').disabled = false;
    // TRANSLATORS: web page: the lab's result, its start; %s is the flight's
    // number, then s in metres (with the unit). No room limit (web page).
    var text = fill(T('Полёт %s, s = %s: '), flights.length, m(info['s'], 0));
    if (info['landing'] === undefined) text += T('прерван');
    // TRANSLATORS: web page: the lab's result: a hit, then the gap. No room limit (web page).
    else if (info['outcome'] === 'hit') text += T('попадание, ') + words;
    // TRANSLATORS: web page: the lab's result: a miss, then the gap. No room limit (web page).
    else text += T('мимо, ') + words;
    var off = info['s'] - info['exact'];
    // TRANSLATORS: web page: the lab's result, its end; the first %s is the
    // exact answer, the second how far the pupil's s is below it (metres, with
    // the unit). No room limit (web page).
    var below = T('; точный ответ %s, ваш меньше на %s.');
    // TRANSLATORS: web page: as above, the pupil's s above the exact answer. No room limit (web page).
    var above = T('; точный ответ %s, ваш больше на %s.');
    // A test's flight before the first hit comes without the exact answer.
    set('lab-result', text + (info['exact'] === undefined ? '.'
      : fill(off < 0 ? below : above, m(info['exact']), m(Math.abs(off)))));
    probe.f = flights.length - 1;
    probe.i = data.rows.length - 1;
    drawChart();
    if (!search.has('exam') && whatIf.hidden) {
      byId('lab-in-h').value = info['h'];
      byId('lab-in-v').value = info['v'];
      byId('lab-in-a').value = info['a'];
      whatIf.hidden = false;
    }
  };

  // What the program sent before this script came: its flights, then its state.
  page['flights'].splice(0).forEach(function (f) { page['labFlight'](f[0], f[1]); });
  if (page['state']) page['labState'](page['state']);
})();
