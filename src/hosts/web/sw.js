// The page's offline cache: on the first visit it keeps the lesson's files and
// the visited language's pack, then answers from the cache, so the lesson runs
// with the network off. The build writes its version into the cache's name and
// its list of files; older caches are dropped.
'use strict';
var CACHE = 'divebomb-@VERSION@';
// The page itself is kept once, as index.html, whether it was opened as
// index.html or as its folder (./).
var FILES = [@FILES@];
var PACK = /^lang-[a-z]+\.bin$/;
// The files fetched when first needed (the build's list): kept when they come.
var LAZY = /^(@LAZY@)$/;

// Past the HTTP cache: each file is asked of the server again (a copy that
// is still current costs a "not modified"), so a new build's worker does not
// keep the old build's files that the browser's cache still holds.
function fresh(url) { return fetch(new Request(url, { cache: 'no-cache' })); }
function keep(c, name, url) {
  return fresh(url || name).then(function (r) {
    if (!r.ok) throw new Error(name + ': ' + r.status);
    return c.put(name, r);
  });
}
function nameOf(url) { return new URL(url).pathname.split('/').pop(); }

// The page as the visiting window opened it (its folder or index.html, which
// the browser's cache already holds), and the language packs and the lab
// panel's and flight sounds' scripts that an older build's cache kept, so the languages visited
// before still run offline.
self.addEventListener('install', function (e) {
  // Posts go to the network without the worker: a browser that sends them
  // through it loses a request that outlives its page (an xAPI statement sent
  // as the page is left).
  if (e.addRoutes) {
    e.waitUntil(e.addRoutes({ condition: { not: { requestMethod: 'GET' } }, source: 'network' })
      .catch(function () { }));
  }
  e.waitUntil(Promise.all([
    self.clients.matchAll({ type: 'window', includeUncontrolled: true }),
    caches.keys()
  ]).then(function (found) {
    var scope = self.registration.scope, page = 'index.html';
    found[0].forEach(function (w) {
      var u = w.url.split(/[?#]/)[0];
      if (u === scope || u === scope + 'index.html') page = w.url.split('#')[0];
    });
    var older = found[1].filter(function (n) { return n.indexOf('divebomb-') === 0 && n !== CACHE; });
    return Promise.all(older.map(function (n) {
      return caches.open(n).then(function (c) { return c.keys(); });
    })).then(function (lists) {
      var extra = [];
      lists.forEach(function (l) {
        l.forEach(function (r) {
          var n = nameOf(r.url);
          if (LAZY.test(n) && extra.indexOf(n) < 0) extra.push(n);
        });
      });
      return caches.open(CACHE).then(function (c) {
        return Promise.all([keep(c, 'index.html', page)].concat(FILES.map(function (f) {
          return keep(c, f);
        }), extra.map(function (f) {
          return keep(c, f).catch(function () { });
        })));
      });
    });
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) {
      return n.indexOf('divebomb-') === 0 && n !== CACHE;
    }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page names its language's pack once the worker runs: the first visit's
// page fetched it before there was a worker (the browser's cache holds it).
self.addEventListener('message', function (e) {
  var name = String(e.data && e.data['pack']);
  if (!PACK.test(name)) return;
  e.waitUntil(caches.open(CACHE).then(function (c) {
    return c.match(name).then(function (hit) { return hit || c.add(name); });
  }).catch(function () { }));
});

// The lesson's own files from the cache (its address's query, ?b or
// ?variant=N, does not change the file; its folder is index.html); anything
// else from the network. A language pack chosen later, the lab panel's script
// and its overlay's code, the flight sounds' and the xAPI statements' (fetched
// when first needed) are kept when they come.
self.addEventListener('fetch', function (e) {
  var url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== location.origin) return;
  var name = url.href.split(/[?#]/)[0] === self.registration.scope ? 'index.html' : e.request;
  e.respondWith(caches.open(CACHE).then(function (c) {
    return c.match(name, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(e.request).then(function (r) {
        if (r.ok && LAZY.test(nameOf(url.href))) c.put(nameOf(url.href), r.clone());
        return r;
      });
    });
  }));
});
