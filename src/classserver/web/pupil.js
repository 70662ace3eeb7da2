// The class server's part of the lesson's page: the pupil who joined (else
// back to the entry page), each flown answer sent to the server in order and
// kept in the browser until the server has stored it, and a status line.
(function () {
  'use strict';
  var KEY = 'divebomb-class', QUEUE = 'divebomb-class-queue-';
  var texts = classPage.texts;
  var me = null;
  try { me = JSON.parse(localStorage.getItem(KEY) || 'null'); } catch (e) { me = null; }
  var query = new URLSearchParams(location.search);
  if (!me || !me.secret) {
    location.replace('./' + location.search);
    return;
  }
  if (query.get('variant') !== String(me.variant)) {
    location.replace(me.lesson);  // the server's variant for this pupil
    return;
  }
  QUEUE += me.secret;  // a queue per pupil: another class's answers never go with this key
  var queue = [];
  try { queue = JSON.parse(localStorage.getItem(QUEUE) || '[]'); } catch (e) { queue = []; }
  var sent = 0, refused = '', sending = false, delay = 1000;

  var status = document.createElement('span');
  status.id = 'class-status';
  status.setAttribute('role', 'status');
  var header = document.querySelector('header');
  if (header) header.appendChild(status);
  function show() {
    var text = me.name + ' · ' + texts.variant + ' ' + me.variant;
    if (sent) text += ' · ' + classPage.fill(texts.sent, sent);
    if (queue.length) text += ' · ' + classPage.fill(texts.waiting, queue.length);
    if (refused) text += ' · ' + refused;
    status.textContent = text;
    status.className = queue.length || refused ? 'trouble' : '';
  }
  function save() {
    try {
      localStorage.setItem(QUEUE, JSON.stringify(queue));
      localStorage.setItem(KEY, JSON.stringify(me));
    } catch (e) { /* kept in this page only */ }
  }

  // Sends the queue's first answer; on to the next once the server answered.
  function flush() {
    if (sending || !queue.length) return;
    sending = true;
    // The attempt's record as the lesson logged it, with the class's fields.
    var body = Object.assign({}, queue[0], { class: me.class, secret: me.secret });
    fetch('api/attempts', { method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(body) }).then(function (r) {
      return r.json().then(function (j) { return { status: r.status, j: j }; },
        function () { return { status: r.status, j: {} }; });
    }).then(function (r) {
      sending = false;
      if (r.j.reason === 'unknown-pupil' || r.j.reason === 'wrong-class') {
        // Another lesson on this server (a new store): this pupil joins it afresh.
        try { localStorage.removeItem(KEY); localStorage.removeItem(QUEUE); } catch (e) { }
        location.replace('./' + (query.get('lang') ? '?lang=' + query.get('lang') : ''));
        return;
      }
      if (r.status === 200 || (r.status >= 400 && r.status < 500 && r.status !== 409 && r.status !== 429)) {
        queue.shift();
        if (r.status === 200) sent++; else refused = classPage.refusal(r.j, r.status);
        delay = 1000;
        save();
        show();
        flush();
      } else {
        retry();
      }
    }, function () { sending = false; retry(); });
  }
  function retry() {
    show();
    setTimeout(flush, delay);
    delay = Math.min(delay * 2, 30000);
  }

  window.addEventListener('divebomb-attempt', function (e) {
    var line;
    try { line = JSON.parse(e.detail); } catch (x) { return; }
    if (!line || typeof line !== 'object') return;
    me.seq = (me.seq || 0) + 1;
    line.seq = me.seq;
    queue.push(line);
    save();
    show();
    flush();
  });
  window.addEventListener('online', flush);
  show();
  flush();
})();
