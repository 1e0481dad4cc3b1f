// The site's service worker: it keeps what each page that is opened needs
// (a game's page, script, program and manifest; the index and its
// manifest), and the parts only some players load (the reading view, the
// English) once a player has used them, and then serves those from its
// store, so a game once opened plays with no network. The other game is
// kept when it is opened; the single files are never kept. web/build.sh
// fills in each page's files and the build's stamp (the lists quoted here,
// so that the file as written is a script too); a new build is a new
// worker with a store of its own, which keeps again what the old one had
// kept, and the old store goes once the new one is in use. A page itself
// is asked of the server first, the store answering only when the server
// cannot be reached, and a worker whose own script the server no longer
// has leaves with its stores: another site may be served at the address
// now. All paths are relative to the worker, so the site works under any
// path it is published at.
const kPrefix = `vornula ${self.registration.scope} `;
const kStore = kPrefix + '@SITE_STAMP@';
const kNeeds = '@SITE_NEEDS@';
const kParts = '@SITE_PARTS@';

// What is kept comes from the server, never from the browser's HTTP cache:
// a file sent with a Last-Modified and no Cache-Control counts as fresh
// there for days, and a new build's store would keep the old build's
// files, its script and its program even from two builds.
const fromServer = (request) => new Request(request, { cache: 'reload' });

const keep = (page, used = []) => caches.open(kStore)
  .then((store) => store.addAll((kNeeds[page] || []).concat(used.filter((file) => kParts.includes(file))).map(fromServer)));

const ourStores = () => caches.keys().then((names) => names.filter((name) => name.startsWith(kPrefix)));

self.addEventListener('install', (event) => {
  event.waitUntil(ourStores()
    .then((names) => Promise.all(names.filter((name) => name !== kStore).map((name) => caches.open(name))))
    .then((olds) => Promise.all(Object.keys(kNeeds).map(async (page) => {
      for (const old of olds) if (await old.match(kNeeds[page][0], { ignoreSearch: true })) return keep(page);
      return null;
    })).then(() => Promise.all(kParts.map(async (part) => {
      for (const old of olds) if (await old.match(part)) return keep(null, [part]);
      return null;
    }))))
    .catch(() => {})
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(ourStores()
    .then((names) => Promise.all(names.filter((name) => name !== kStore).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A page asks for its files to be kept; the answer comes when they are.
self.addEventListener('message', (event) => {
  const answer = event.ports[0];
  const { keep: page, used } = event.data || {};
  event.waitUntil(keep(page, used || []).then(() => true, () => false).then((kept) => answer && answer.postMessage(kept)));
});

// The server answers 404 for this worker's script once the site is gone
// from the address: the worker unregisters and drops its stores, so the
// next visit is the new site's alone. The browser's own check of the
// script only fails then and keeps the worker. Unreachable, the server
// tells nothing.
const leaveIfGone = () => fetch(self.location.href, { cache: 'no-cache' })
  .then(async (answer) => {
    if (answer.status !== 404) return;
    await self.registration.unregister();
    await Promise.all((await ourStores()).map((name) => caches.delete(name)));
  }, () => {});

// A file of this build's store, if it has one; looking makes no store,
// which a worker that has left must not have again.
const inStore = (request) => caches.match(request, { cacheName: kStore, ignoreSearch: true });

// A page from the server while it answers, whatever it answers; from the
// store only when there is no answer.
const fromNetworkFirst = (request) => fetch(request)
  .catch(() => inStore(request).then((file) => file || Response.error()));

// Any other file from the store; a part fetched while the worker serves
// the page is kept as it comes.
const fromStoreFirst = async (request) => {
  const file = await inStore(request);
  if (file) return file;
  if (!kParts.includes(new URL(request.url).pathname.split('/').pop())) return fetch(request);
  const fetched = await fetch(fromServer(request));
  if (fetched.ok) await caches.open(kStore).then((store) => store.put(request, fetched.clone())).catch(() => {});
  return fetched;
};

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  if (event.request.mode !== 'navigate') {
    event.respondWith(fromStoreFirst(event.request));
    return;
  }
  event.respondWith(fromNetworkFirst(event.request));
  event.waitUntil(leaveIfGone());
});
