// The site's service worker: it keeps what each page that is opened needs
// (a game's page, script, program and manifest, the parts of the page it
// may load; the index and its manifest) and then serves those from its
// store, so a game once opened plays with no network. The other game is
// kept when it is opened; the single files are never kept. web/build.sh
// fills in each page's files and the build's stamp; a new build is a new
// worker with a store of its own, which keeps again what the old one had
// kept, and the old store goes once the new one is in use. All paths are
// relative to the worker, so the site works under any path it is
// published at.
const kPrefix = `vornula ${self.registration.scope} `;
const kStore = kPrefix + '@SITE_STAMP@';
const kNeeds = @SITE_NEEDS@;

const keep = (page) => caches.open(kStore).then((store) => store.addAll(kNeeds[page] || []));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kStore).map((name) => caches.open(name))))
    .then((olds) => Promise.all(Object.keys(kNeeds).map(async (page) => {
      for (const old of olds) if (await old.match(kNeeds[page][0], { ignoreSearch: true })) return keep(page);
      return null;
    })))
    .catch(() => {})
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kStore).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A page asks for its files to be kept; the answer comes when they are.
self.addEventListener('message', (event) => {
  const answer = event.ports[0];
  event.waitUntil(keep(event.data && event.data.keep).then(() => true, () => false).then((kept) => answer && answer.postMessage(kept)));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kStore)
    .then((store) => store.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
