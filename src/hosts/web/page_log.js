// The attempt log on the page (a part of the page's script, after page_end.js):
// one JSON line per flown answer, kept across visits, downloaded and sent on.
var LOG_KEY = 'divebomb-log';
// The program's call for each line.
function logAttempt(line) {
  // For a script of the page's host (the class server's) that sends it on.
  window.dispatchEvent(new CustomEvent('divebomb-attempt', { 'detail': line }));
  try {
    window.localStorage.setItem(LOG_KEY, (window.localStorage.getItem(LOG_KEY) || '') + line + '\n');
  } catch (e) { /* no storage (private mode, disk full): the lesson goes on */ }
  byId('download-log').hidden = false;
}
byId('download-log').addEventListener('click', function () {
  var text = '';
  try { text = window.localStorage.getItem(LOG_KEY) || ''; } catch (e) { }
  var a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([text], { type: 'application/x-ndjson' }));
  a.download = 'divebomb-log.jsonl';
  a.click();
  setTimeout(function () { URL.revokeObjectURL(a.href); }, 1000);
});
try { if (window.localStorage.getItem(LOG_KEY)) byId('download-log').hidden = false; } catch (e) { }
// An xAPI launch (?endpoint=...): lms_xapi.js sends the lesson's statements.
if (/[?&]endpoint=/.test(location.search)) {
  var xapi = document.createElement('script');
  xapi.src = 'lms_xapi.js';
  document.body.appendChild(xapi);
}
