// The site's service worker: every file of the site is stored when the
// worker installs, and then served from the store, so both games play
// with no network. web/build.sh fills in the list and the build's stamp;
// a new build is a new worker with a store of its own, and the old store
// goes once the new one is in use. All paths are relative to the worker,
// so the site works under any path it is published at.
const kPrefix = `vornula ${self.registration.scope} `;
const kStore = kPrefix + '@SITE_STAMP@';
const kFiles = [@SITE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kStore).then((store) => store.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kStore).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kStore)
    .then((store) => store.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
