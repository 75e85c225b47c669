// Keeps the game's files so that it starts without a network after its first visit. The page
// itself comes from the network while there is one, so a new build is seen at the next start;
// its files, named by their content's hash, are fetched once and kept. A new build's worker
// takes over from the next start on, and drops the files of the builds before it.
// web/site.py writes the build's version and its files in place of the two marks below.
var kVersion = '/*VERSION*/';
var kFiles = /*FILES*/[];
var kCache = 'torquetrail-' + kVersion;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) { return cache.addAll(kFiles); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('torquetrail-') === 0 && name !== kCache;
    }).map(function (name) { return caches.delete(name); }));
  }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(function () {
      return caches.match('./', { cacheName: kCache }).then(function (page) {
        return page || caches.match('./');
      });
    }));
    return;
  }
  event.respondWith(caches.match(request).then(function (kept) { return kept || fetch(request); }));
});
