// Keeps the game's own files (the page, the program, its package, the icons) for an offline
// start; the content document, the ads and their pictures always go to the network, so a
// start without one shows the game's offline notice. scripts/web writes the build's version
// in place of the marker below, so a new build replaces the kept files.
'use strict';
const VERSION = '@ZK_VERSION@';
const CACHE = 'zuiketsu-' + VERSION;
const FILES = ['./', 'index.html', 'shell.js', 'zuiketsu.js', 'zuiketsu.wasm', 'zuiketsu.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('zuiketsu-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (name === null || !(name === '' || FILES.includes(name))) return;
  // The game's files: the kept copy, else the network (the page opened before the first install).
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(name === '' ? './' : name).then((hit) => hit || fetch(event.request))));
});
