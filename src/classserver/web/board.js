// The teacher's board: the token from the address (then kept in this tab and
// taken out of the address bar), a snapshot, then the server's live events;
// the lesson's settings and the CSV.
(function () {
  'use strict';
  var byId = function (id) { return document.getElementById(id); };
  var texts = classPage.texts;
  document.title = byId('title').textContent = texts.board;
  [['from-label', 'from'], ['to-label', 'to'], ['exam-label', 'exam'], ['apply', 'apply'],
    ['csv', 'csv'], ['h-name', 'colName'], ['h-variant', 'colVariant'], ['h-attempts', 'colAttempts'],
    ['h-hit', 'colHit'], ['h-first', 'colFirst'], ['h-closest', 'colClosest'], ['h-off', 'colOff'],
    ['h-seen', 'colSeen']].forEach(function (p) { byId(p[0]).textContent = texts[p[1]]; });
  var decimal = function (v) { return classPage.lang === 'en' ? v : v.replace('.', ','); };
  var token = new URLSearchParams(location.search).get('token');
  try {
    if (token) sessionStorage.setItem('divebomb-board', token);
    else token = sessionStorage.getItem('divebomb-board');
  } catch (e) { /* the address keeps it */ }
  if (token) {
    var rest = new URLSearchParams(location.search);
    rest.delete('token');
    history.replaceState(null, '', location.pathname + (String(rest) ? '?' + rest : ''));
  }
  var auth = { 'Authorization': 'Bearer ' + token };
  var rows = {};   // by pupil id
  var order = [];  // ids in the order the pupils joined

  function cell(tr, text, cls) {
    var td = document.createElement('td');
    td.textContent = text;
    if (cls) td.className = cls;
    tr.appendChild(td);
  }
  function time(iso) { return iso ? iso.slice(11, 19) : ''; }
  function render() {
    var body = document.querySelector('#pupils tbody');
    body.textContent = '';
    var attempts = 0, hit = 0;
    order.forEach(function (id) {
      var p = rows[id], tr = document.createElement('tr');
      tr.dataset.pupil = id;
      attempts += p.attempts;
      if (p.hit) hit++;
      cell(tr, p.name);
      cell(tr, String(p.variant));
      cell(tr, String(p.attempts));
      cell(tr, p.hit ? texts.yes : texts.no, p.hit ? 'hit' : 'miss');
      cell(tr, p.first_hit ? String(p.first_hit) : '–');
      cell(tr, p.closest_s_m === null ? '–' : String(p.closest_s_m));
      cell(tr, p.closest_off_m === null ? '–' : decimal(p.closest_off_m.toFixed(1)));
      cell(tr, time(p.last_seen));
      var td = document.createElement('td');
      if (p.released) {
        td.textContent = texts.released;
      } else {
        var b = document.createElement('button');
        b.type = 'button';
        b.className = 'release';
        b.textContent = texts.release;
        b.title = texts.releaseTip;
        b.addEventListener('click', function () { release(id); });
        td.appendChild(b);
      }
      tr.appendChild(td);
      body.appendChild(tr);
    });
    byId('totals').textContent = classPage.fill(texts.totals, order.length, hit, attempts);
  }
  function takeRow(p) {
    if (!rows[p.id]) order.push(p.id);
    rows[p.id] = p;
  }
  function takeBoard(b) {
    rows = {};
    order = [];
    b.pupils.forEach(takeRow);
    byId('from').value = b.settings.from;
    byId('to').value = b.settings.to;
    byId('exam').checked = b.settings.exam;
    render();
  }

  function listen() {
    var es = new EventSource('api/board/events?token=' + encodeURIComponent(token));
    es.addEventListener('board', function (e) { takeBoard(JSON.parse(e.data)); });
    es.addEventListener('settings', function (e) { takeBoard(JSON.parse(e.data)); });
    es.addEventListener('pupil', function (e) { takeRow(JSON.parse(e.data)); render(); });
    es.onopen = function () { byId('live').textContent = texts.live; byId('error').textContent = ''; };
    es.onerror = function () { byId('live').textContent = texts.lost; };
  }

  function answer(r) {
    return r.json().then(function (j) {
      if (!r.ok) throw new Error(classPage.refusal(j, r.status));
      return j;
    });
  }
  byId('settings').addEventListener('submit', function (e) {
    e.preventDefault();
    fetch('api/lesson', { method: 'POST', headers: Object.assign({ 'Content-Type': 'application/json' }, auth),
      body: JSON.stringify({ from: Number(byId('from').value), to: Number(byId('to').value),
        exam: byId('exam').checked }) })
      .then(answer).then(takeBoard, function (err) { byId('error').textContent = err.message; });
  });
  function release(id) {
    fetch('api/release', { method: 'POST', headers: Object.assign({ 'Content-Type': 'application/json' }, auth),
      body: JSON.stringify({ pupil: id }) })
      .then(answer).then(takeBoard, function (err) { byId('error').textContent = err.message; });
  }
  byId('csv').addEventListener('click', function () {
    fetch('api/board.csv', { headers: auth }).then(function (r) {
      if (!r.ok) throw new Error(String(r.status));
      return r.blob();
    }).then(function (b) {
      var a = document.createElement('a');
      a.href = URL.createObjectURL(b);
      a.download = 'divebomb-class.csv';
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(a.href); }, 1000);
    }, function (err) { byId('error').textContent = err.message; });
  });

  fetch('api/board', { headers: auth }).then(answer).then(function (b) {
    takeBoard(b);
    listen();
  }, function (err) { byId('error').textContent = err.message; });
})();
