// The site's service worker: it keeps what each page that is opened needs
// (a game's page, script, program and manifest; the index and its
// manifest), and the parts only some players load (the reading view, the
// English) once a player has used them, and then serves those from its
// store, so a game once opened plays with no network. The other game is
// kept when it is opened; the single files are never kept. web/build.sh
// fills in each page's files and the build's stamp (the lists quoted here,
// so that the file as written is a script too); a new build is a new
// worker with a store of its own, which keeps again what the old one had
// kept, and the old store goes once the new one is in use. All paths are
// relative to the worker, so the site works under any path it is
// published at.
const kPrefix = `vornula ${self.registration.scope} `;
const kStore = kPrefix + '@SITE_STAMP@';
const kNeeds = '@SITE_NEEDS@';
const kParts = '@SITE_PARTS@';

const keep = (page, used = []) => caches.open(kStore)
  .then((store) => store.addAll((kNeeds[page] || []).concat(used.filter((file) => kParts.includes(file)))));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kStore).map((name) => caches.open(name))))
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
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(kPrefix) && name !== kStore).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A page asks for its files to be kept; the answer comes when they are.
self.addEventListener('message', (event) => {
  const answer = event.ports[0];
  const { keep: page, used } = event.data || {};
  event.waitUntil(keep(page, used || []).then(() => true, () => false).then((kept) => answer && answer.postMessage(kept)));
});

// A part fetched while the worker serves the page is kept as it comes.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kStore).then(async (store) => {
    const kept = await store.match(event.request, { ignoreSearch: true });
    if (kept) return kept;
    const fetched = await fetch(event.request);
    const file = new URL(event.request.url).pathname.split('/').pop();
    if (fetched.ok && kParts.includes(file)) await store.put(event.request, fetched.clone()).catch(() => {});
    return fetched;
  }));
});
