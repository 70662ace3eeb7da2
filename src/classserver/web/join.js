// The class server's entry page: a pupil who has joined this class goes
// straight on to the lesson; else the name (and the class code, and a card's
// number) are asked once, sent, and the reply kept in the browser.
(function () {
  'use strict';
  var KEY = 'divebomb-class';
  var byId = function (id) { return document.getElementById(id); };
  var query = new URLSearchParams(location.search);
  var stored = null;
  try { stored = JSON.parse(localStorage.getItem(KEY) || 'null'); } catch (e) { stored = null; }
  var code = (query.get('class') || (stored && stored.class) || '').toUpperCase();
  var texts = classPage.texts;
  document.title = byId('title').textContent = texts.title;
  byId('name-label').textContent = texts.name;
  byId('code-label').textContent = texts.code;
  byId('card-label').textContent = texts.card;
  byId('join').textContent = texts.join;

  function showForm(message) {
    byId('join-form').hidden = false;
    byId('code-row').hidden = !!code && !message;
    byId('code').value = code;
    if (stored && stored.name) byId('name').value = stored.name;
    var card = query.get('variant');
    if (card && /^\d{1,3}$/.test(card)) byId('card').value = card;
    byId('error').textContent = message || '';
    byId(byId('name').value ? 'join' : 'name').focus();
  }

  // Sends the join; a kept secret gets the same pupil back.
  function join(body) {
    return fetch('api/join', {
      method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body)
    }).then(function (r) {
      return r.json().then(function (j) { return { ok: r.ok, status: r.status, j: j }; },
        function () { return { ok: false, status: r.status, j: {} }; });
    });
  }
  function enter(j) {
    var seq = stored && stored.secret === j.secret ? stored.seq || 0 : 0;
    var me = { class: code, pupil: j.pupil, name: j.name, secret: j.secret, variant: j.variant,
      lesson: j.lesson, seq: seq };
    try { localStorage.setItem(KEY, JSON.stringify(me)); } catch (e) { /* the lesson still runs */ }
    location.replace(j.lesson);
  }

  byId('join-form').addEventListener('submit', function (e) {
    e.preventDefault();
    code = byId('code').value.trim().toUpperCase();
    var card = byId('card').value.trim();
    if (card && !/^\d{1,3}$/.test(card)) {
      byId('error').textContent = texts.cardNumber;
      return;
    }
    byId('join').disabled = true;
    join({ class: code, name: byId('name').value, card: card ? Number(card) : null })
      .then(function (r) {
        byId('join').disabled = false;
        if (r.ok) return enter(r.j);
        byId('code-row').hidden = r.status !== 403;
        byId('error').textContent = classPage.refusal(r.j, r.status);
      }, function () {
        byId('join').disabled = false;
        byId('error').textContent = texts.noServer;
      });
  });

  if (stored && stored.secret && stored.class === code) {
    join({ class: code, secret: stored.secret }).then(function (r) {
      if (r.ok) return enter(r.j);
      stored.secret = '';
      showForm('');
    }, function () { showForm(texts.noServer); });
  } else {
    showForm('');
  }
})();
