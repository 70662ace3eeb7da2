// The lesson's xAPI statements to a learning record store, as the xAPI launch
// names it in the page's address; page.js fetches this script only then.
//
// The address: endpoint (the LRS, its statements resource below it), auth (the
// Authorization header's value), actor (JSON; the launch's arrays of the older
// form are read too), registration (a UUID; else one for the visit) and
// activity_id (the lesson's IRI; else DEFAULT_ACTIVITY). Sent: "initialized"
// at the start, "answered" for each flown answer, "passed" at the first hit,
// "terminated" when the page is left. A statement goes once the one before it
// has gone; one the LRS cannot take now (no network, 5xx, 429) waits in
// localStorage and goes again after a pause that doubles, or on the next load.
// 413 and 400 (a statement the LRS will never take) drop it.
(function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var endpoint = query.get('endpoint');
  if (!endpoint) return;
  if (!/\/$/.test(endpoint)) endpoint += '/';
  var auth = query.get('auth') || '';
  var test = window['divebombTest'] || {};
  var DEFAULT_ACTIVITY = 'https://divebomb.invalid/xapi/lesson';
  var VERBS = 'http://adlnet.gov/expapi/verbs/';
  var NAMES = { 'initialized': 'initialized', 'answered': 'answered', 'passed': 'passed',
    'terminated': 'terminated' };
  var lesson = query.get('activity_id') || DEFAULT_ACTIVITY;
  // The score of a hit as the SCORM adapter gives it: 100 at the first flight,
  // MISS_COST less for each miss before it, never below the passing score.
  var MISS_COST = 20;
  var lms = window['DIVEBOMB_LMS'];
  var mastery = lms && typeof lms['mastery'] === 'number' ? lms['mastery'] : 60;
  var QUEUE = 'divebomb-xapi-queue ' + endpoint;
  var FIRST_DELAY_MS = test['xapiRetryMs'] || 1000, LONGEST_DELAY_MS = 60000;
  var UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[1-5][0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/i;

  // A version 4 UUID from the browser's random source (crypto.randomUUID is
  // there only for pages of a secure origin; a class server's need not be).
  function uuid() {
    var b = crypto.getRandomValues(new Uint8Array(16));
    b[6] = (b[6] & 0x0f) | 0x40;
    b[8] = (b[8] & 0x3f) | 0x80;
    var h = Array.prototype.map.call(b, function (x) { return (x + 0x100).toString(16).slice(1); }).join('');
    return h.slice(0, 8) + '-' + h.slice(8, 12) + '-' + h.slice(12, 16) + '-' + h.slice(16, 20) + '-' + h.slice(20);
  }
  var store = function (kind, key, value) {
    try {
      if (value === undefined) return window[kind].getItem(key);
      window[kind].setItem(key, value);
    } catch (e) { /* no storage: the page alone keeps it */ }
    return null;
  };

  // The actor: the launch's agent, its older form's one-element arrays and
  // account fields made the current form's.
  function actorOf(text) {
    var a = null;
    try { a = JSON.parse(text); } catch (e) { a = null; }
    if (!a || typeof a !== 'object' || Array.isArray(a)) return null;
    var first = function (v) { return Array.isArray(v) ? v[0] : v; };
    var out = { 'objectType': 'Agent' };
    if (first(a['name'])) out['name'] = String(first(a['name']));
    var account = first(a['account']);
    if (first(a['mbox'])) {
      var mbox = String(first(a['mbox']));
      out['mbox'] = /^mailto:/.test(mbox) ? mbox : 'mailto:' + mbox;
    } else if (first(a['mbox_sha1sum'])) {
      out['mbox_sha1sum'] = String(first(a['mbox_sha1sum']));
    } else if (first(a['openid'])) {
      out['openid'] = String(first(a['openid']));
    } else if (account && typeof account === 'object') {
      out['account'] = { 'homePage': String(account['homePage'] || account['accountServiceHomePage'] || ''),
        'name': String(account['name'] || account['accountName'] || '') };
    } else {
      return null;
    }
    return out;
  }
  // Without an actor the visitor is an account of this browser's at the lesson.
  var actor = actorOf(query.get('actor'));
  if (!actor) {
    var visitor = store('localStorage', 'divebomb-xapi-visitor');
    if (!visitor) store('localStorage', 'divebomb-xapi-visitor', visitor = uuid());
    actor = { 'objectType': 'Agent', 'account': { 'homePage': lesson, 'name': visitor } };
  }
  var registration = query.get('registration');
  if (!UUID.test(registration || '')) {
    registration = store('sessionStorage', 'divebomb-xapi-registration');
    if (!UUID.test(registration || '')) store('sessionStorage', 'divebomb-xapi-registration', registration = uuid());
  }

  var started = Date.now(), misses = 0, passed = false;
  // ISO 8601 duration of ms, to the hundredth of a second.
  var duration = function (ms) { return 'PT' + (Math.round(ms / 10) / 100) + 'S'; };
  function statement(verb, object, result) {
    var s = {
      'id': uuid(),
      'actor': actor,
      'verb': { 'id': VERBS + verb, 'display': { 'en-US': NAMES[verb] } },
      'object': object,
      'context': { 'registration': registration, 'platform': 'divebomb web page',
        'language': document.documentElement.lang || 'ru' },
      'timestamp': new Date().toISOString()
    };
    if (object['id'] !== lesson) s['context']['contextActivities'] = { 'parent': [{ 'id': lesson }] };
    if (result) s['result'] = result;
    return s;
  }
  var lessonObject = { 'objectType': 'Activity', 'id': lesson, 'definition': {
    'type': 'http://adlnet.gov/expapi/activities/lesson', 'name': { 'en-US': 'Dive bomber' } } };
  var answerObject = { 'objectType': 'Activity', 'id': lesson + '/distance', 'definition': {
    'type': 'http://adlnet.gov/expapi/activities/cmi.interaction', 'interactionType': 'numeric',
    'name': { 'en-US': 'The distance s at which the bomb is released' } } };

  // ---- The queue, kept in localStorage across loads.
  var queue = [];
  try { queue = JSON.parse(store('localStorage', QUEUE) || '[]'); } catch (e) { queue = []; }
  if (!Array.isArray(queue)) queue = [];
  var sending = false, delay = FIRST_DELAY_MS, timer = 0, refused = false;
  var stats = window['divebombXapi'] = { 'sent': 0, 'queued': function () { return queue.length; } };
  var save = function () { store('localStorage', QUEUE, JSON.stringify(queue)); };
  function post(s) {
    var headers = { 'Content-Type': 'application/json', 'X-Experience-API-Version': '1.0.3' };
    if (auth) headers['Authorization'] = auth;
    return fetch(endpoint + 'statements', { method: 'POST', headers: headers, body: JSON.stringify(s),
      credentials: 'omit' });
  }
  function flush() {
    if (sending || refused || !queue.length) return;
    sending = true;
    var s = queue[0];
    post(s).then(function (r) {
      sending = false;
      // 409: the LRS has a statement of this id, this one sent before.
      if (r.ok || r.status === 409) {
        drop(s);
        stats['sent']++;
      } else if (r.status === 400 || r.status === 413) {
        // A statement the LRS will never take: it would hold up the rest.
        console.warn('xAPI: the LRS refused a statement (' + r.status + ')');
        drop(s);
      } else if (r.status === 401 || r.status === 403) {
        // Credentials the LRS does not take: kept for a load with others.
        console.warn('xAPI: the LRS refused the credentials (' + r.status + ')');
        refused = true;
        return;
      } else {
        return retry();
      }
      delay = FIRST_DELAY_MS;
      flush();
    }, function () { sending = false; retry(); });
  }
  function drop(s) {
    queue = queue.filter(function (q) { return q['id'] !== s['id']; });
    save();
  }
  function retry() {
    clearTimeout(timer);
    timer = setTimeout(flush, delay);
    delay = Math.min(delay * 2, LONGEST_DELAY_MS);
  }
  function send(s) {
    queue.push(s);
    save();
    flush();
  }
  window.addEventListener('online', function () { clearTimeout(timer); delay = FIRST_DELAY_MS; flush(); });

  // ---- The lesson's events.
  send(statement('initialized', lessonObject));
  window.addEventListener('divebomb-attempt', function (e) {
    var line;
    try { line = JSON.parse(e['detail']); } catch (x) { return; }
    var hit = line['outcome'] === 'hit';
    var ext = {};
    if (line['variant'] !== null) ext[lesson + '/variant'] = line['variant'];
    ext[lesson + '/h'] = line['h_m'];
    ext[lesson + '/v'] = line['v_ms'];
    ext[lesson + '/alpha'] = line['alpha_deg'];
    // The miss distance, metres: positive short of the target; none when a key
    // ended the flight before the bomb came down.
    if (line['off_m'] !== null) ext[lesson + '/miss'] = line['off_m'];
    send(statement('answered', answerObject,
      { 'response': String(line['s_m']), 'success': hit, 'extensions': ext }));
    if (hit && !passed) {
      passed = true;
      var raw = Math.max(100 - MISS_COST * misses, Math.min(100, mastery));
      send(statement('passed', lessonObject, { 'score': { 'scaled': raw / 100, 'raw': raw, 'min': 0, 'max': 100 },
        'success': true, 'completion': true, 'duration': duration(Date.now() - started) }));
    } else if (line['outcome'] === 'miss' && !passed) {
      misses++;
    }
  });
  // Left: "terminated" joins the queue, and the queue goes out with requests
  // that outlive the page. Their answers the page never hears: all stays
  // queued for the next load, and the LRS knows a statement sent twice by its id.
  // A request that outlives the page (sendBeacon) cannot ask first whether
  // it may carry the xAPI headers (a CORS preflight): the statement goes in
  // xAPI's alternate request syntax, a form with the headers among its fields.
  function putForm(s) {
    var form = new URLSearchParams();
    form.append('statementId', s['id']);
    form.append('content', JSON.stringify(s));
    form.append('Content-Type', 'application/json');
    form.append('X-Experience-API-Version', '1.0.3');
    if (auth) form.append('Authorization', auth);
    // false: over the browser's quota for such requests; kept for the next load.
    return navigator.sendBeacon(endpoint + 'statements?method=PUT', form);
  }
  window.addEventListener('pagehide', function () {
    queue.push(statement('terminated', lessonObject, { 'duration': duration(Date.now() - started) }));
    save();
    if (!refused && navigator.sendBeacon) queue.forEach(putForm);
  });
})();
