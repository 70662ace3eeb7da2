// The page's side of its offline worker (sw.js): registered once the program
// has loaded, told the language pack the page took, and a new build's worker
// taking over said in one line: it shows from the next load on.
// divebombOffline(pack, notice, stats): pack is the page's lang-CODE.bin (or
// null), notice the line's text in the page's language.
function divebombOffline(pack, notice, stats) {
  var sw = navigator.serviceWorker;
  var had = !!sw.controller;
  sw.addEventListener('controllerchange', function () {
    if (!had) { had = true; return; }
    var line = document.getElementById('update');
    line.textContent = notice;
    line.hidden = false;
    stats['updated'] = true;
  });
  sw.register('sw.js').then(function (r) {
    stats['worker'] = !!r;
    if (pack) sw.ready.then(function (w) { w.active.postMessage({ 'pack': pack }); });
  }, function (e) { console.warn('offline cache: ' + e); });
}
