// The game's files, in the browser's IndexedDB. The page keeps a copy of
// every stored file, read when the page opens and again whenever the game
// or the player reads one (another tab may have stored it since); a file
// stored is written through to IndexedDB before the game goes on, so a
// save outlasts the page. Each tab knows the save it last read or wrote,
// and tells the player when another tab's save has taken its place; a
// save is told to the other tabs.
const pageFiles = (page) => {
  const { $, notice } = page.shared;
  const { t } = page.language;
  const kDatabase = 'vornula', kFiles = 'files';
  const kSaveFile = 'vornula2.sav';
  // Where the page's earlier build kept the save (Emscripten's IDBFS
  // mounted at /tallennus): a player's save is taken over from there once.
  const kOldDatabase = '/tallennus', kOldFiles = 'FILE_DATA';
  const files = new Map(); // name → bytes
  // The names whose stored value is not a file's bytes (other code of the
  // site may put anything there): each reads as a file that cannot be read.
  const unreadable = new Set();
  const known = new Map(); // name → the bytes this tab last read or wrote
  let database = null; // null where the browser keeps nothing: files last as long as the page
  let persistAsked = false;
  const tabs = window.BroadcastChannel ? new BroadcastChannel('vornula') : null;
  const requested = (request) => new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = (e) => { e.preventDefault(); reject(request.error); };
  });
  const completed = (transaction) => new Promise((resolve, reject) => {
    transaction.oncomplete = () => resolve();
    transaction.onabort = () => reject(transaction.error);
  });
  // Opens a database; without `create`, one that does not exist is not
  // made (its first version is refused) and the promise rejects.
  const openDatabase = (name, create) => {
    const request = indexedDB.open(name);
    request.onupgradeneeded = () => (create ? create(request.result) : request.transaction.abort());
    return requested(request);
  };
  // The page's copy of a stored value: bytes are the file, nothing is no
  // file, and anything else a file that exists but cannot be read.
  const keep = (name, value) => {
    const bytes = value instanceof Uint8Array;
    if (bytes) files.set(name, value);
    else files.delete(name);
    if (bytes || value === undefined) unreadable.delete(name);
    else unreadable.add(name);
  };
  const same = (a, b) => a === b || (a && b && a.length === b.length && a.every((byte, i) => byte === b[i]));
  // The stored file as it is now; a store that cannot be read leaves the
  // page's copy as it was.
  const reread = async (name) => {
    if (!database) return;
    try {
      keep(name, await requested(database.transaction(kFiles).objectStore(kFiles).get(name)));
    } catch (error) { /* the copy stays */ }
  };
  // Whether another tab's file has replaced the one this tab knew.
  const replaced = (name) => known.has(name) && !same(known.get(name) || null, files.get(name) || null);
  // Stores a file in IndexedDB and then in the page's copy; true when it
  // is kept. A write IndexedDB refuses leaves both as they were, so the
  // game reports the save as failed and the old one stays. Without any
  // store the page's copy is all there is, and it keeps the save for
  // this page and its download; each save says so.
  const write = async (name, bytes) => {
    if (!database) {
      keep(name, bytes);
      notice(t('Tallennus säilyy vain, kunnes suljet sivun: selain ei salli tallentamista.'));
      return true;
    }
    await reread(name);
    const overOthers = replaced(name);
    try {
      const transaction = database.transaction(kFiles, 'readwrite', { durability: 'strict' });
      transaction.objectStore(kFiles).put(bytes, name);
      await completed(transaction);
    } catch (error) {
      return false;
    }
    keep(name, bytes);
    known.set(name, bytes);
    if (tabs) tabs.postMessage(name);
    if (overOthers) notice(t('Tallennus korvasi toisessa välilehdessä tehdyn tallennuksen.'));
    // A browser short of room may evict a site's storage unless asked to keep it.
    if (!persistAsked && navigator.storage && navigator.storage.persist) {
      persistAsked = true;
      navigator.storage.persist().catch(() => {});
    }
    return true;
  };
  if (tabs) {
    tabs.onmessage = async (e) => {
      await reread(e.data);
      if (files.has(e.data) && replaced(e.data)) notice(t('Toinen välilehti tallensi pelin: lataus antaa sen tallennuksen.'));
    };
  }
  const takeOverOldSave = async () => {
    let old;
    try {
      old = await openDatabase(kOldDatabase, null);
    } catch (error) {
      return; // there was never one
    }
    try {
      if (!old.objectStoreNames.contains(kOldFiles)) return;
      const entry = await requested(old.transaction(kOldFiles).objectStore(kOldFiles).get(kOldDatabase + '/' + kSaveFile));
      if (entry && entry.contents) await write(kSaveFile, new Uint8Array(entry.contents));
    } catch (error) {
      // An old store that cannot be read has no save to give.
    } finally {
      old.close();
    }
  };
  const openStore = async () => {
    let empty = false;
    try {
      database = await openDatabase(kDatabase, (db) => db.createObjectStore(kFiles));
      const store = database.transaction(kFiles).objectStore(kFiles);
      const [names, contents] = await Promise.all([requested(store.getAllKeys()), requested(store.getAll())]);
      names.forEach((name, i) => keep(name, contents[i]));
      empty = names.length === 0;
    } catch (error) {
      database = null;
      notice(t('Selain ei salli tallentamista: tallennus katoaa, kun suljet sivun.'));
    }
    if (database && empty) await takeOverOldSave();
    known.set(kSaveFile, files.get(kSaveFile) || null);
    $('tallennus').hidden = false;
  };
  let loaded = null; // the bytes the game's load reads
  // The game's load: the file as stored now, its length, or -1 when there
  // is none, -2 when what is stored cannot be read and -3 when it is longer
  // than `longest` (than any file the game reads). Only a file read is
  // another tab's save loaded. Played again, a load gives what it gave
  // then, and the store is not read.
  const fileSize = async (name, longest = Infinity) => {
    const then = page.inPlay.loadAgain();
    if (then) {
      loaded = then.bytes;
      return then.size;
    }
    await reread(name);
    const size = unreadable.has(name) ? -2 : !files.has(name) ? -1 : files.get(name).length > longest ? -3 : files.get(name).length;
    if (size >= 0 && replaced(name)) notice(t('Toinen välilehti oli tallentanut pelin: ladattiin sen tallennus.'));
    known.set(name, files.get(name) || null);
    loaded = files.get(name) || null;
    page.inPlay.loaded(size, loaded);
    return size;
  };
  const copyFile = (name, at, into, room) => {
    const part = loaded.subarray(at, at + room);
    HEAPU8.set(part, into);
    return part.length;
  };
  return {
    saveFile: kSaveFile,
    openStore, fileSize, copyFile, write, reread,
    // Played again, a save is answered as it was then, and nothing is written.
    storeFile: async (name, bytes) => {
      const then = page.inPlay.saveAgain();
      if (then) return then.kept;
      const kept = (await write(name, bytes)) ? 1 : 0;
      page.inPlay.saved(kept);
      return kept;
    },
    stored: (name) => files.get(name), // the page's copy
  };
};
