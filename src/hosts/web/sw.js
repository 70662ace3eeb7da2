// The page's offline cache: on the first visit it keeps every file the lesson
// needs, then answers from the cache, so the lesson runs with the network off.
// The build writes its version into the cache's name; older caches are dropped.
'use strict';
var CACHE = 'divebomb-@VERSION@';
// Every language pack is kept, so any language runs offline after one visit.
var FILES = ['./', 'index.html', 'index.js', 'index.lzma.bin',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png'@PACKS@];

self.addEventListener('install', function (e) {
  // Posts go to the network without the worker: a browser that sends them
  // through it loses a request that outlives its page (an xAPI statement sent
  // as the page is left).
  var routes = e.addRoutes ? e.addRoutes({ condition: { not: { requestMethod: 'GET' } }, source: 'network' })
    .catch(function () {}) : null;
  e.waitUntil(Promise.all([routes, caches.open(CACHE).then(function (c) { return c.addAll(FILES); })])
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) {
      return n.indexOf('divebomb-') === 0 && n !== CACHE;
    }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The lesson's own files from the cache (its address's query, ?b or
// ?variant=N, does not change the file); anything else from the network. The
// lab panel's script, fetched when the panel first opens, and the xAPI
// statements' script, fetched on an xAPI launch, are kept then.
self.addEventListener('fetch', function (e) {
  if (e.request.method !== 'GET' || new URL(e.request.url).origin !== location.origin) return;
  e.respondWith(caches.open(CACHE).then(function (c) {
    return c.match(e.request, { ignoreSearch: true }).then(function (hit) {
      return hit || fetch(e.request).then(function (r) {
        if (r.ok && /\/(lab_panel|lms_xapi)\.js$/.test(new URL(e.request.url).pathname)) c.put(e.request, r.clone());
        return r;
      });
    });
  }));
});
