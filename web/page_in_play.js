// The game in play, kept in the browser's storage at each of its waits:
// the keys the game has read since it began, what each of its loads gave
// (the save's bytes as they were then) and each of its saves, and the
// sound switch's answers that the page's button had turned. Both games
// are deterministic, so the game played again with these comes to the
// same wait: reopening the page (a reload, a tab the phone discarded, the
// next day) goes on there, and the language switch shows it in the other
// language. Played again, the game's loads and saves are answered from
// here and the store is not touched.
//
// Each game keeps its own. The tab that began or took up the game last
// keeps it; an older tab of the same game is told, and keeps no more.
const pageInPlay = (page) => {
  const { notice } = page.shared;
  const { t } = page.language;
  const kKept = 'vornula-peli-' + document.documentElement.dataset.game;
  const kTakenOver = 'Toinen välilehti jatkaa nyt tätä peliä: tämän välilehden peliä ei enää säilytetä.';
  const tab = `${Date.now().toString(36)}.${Math.random().toString(36).slice(2)}`;
  const owned = `{"tab":"${tab}"`; // how this tab's record begins
  // Bytes as a string of the characters 0–255, as the record keeps them.
  const asText = (bytes) => String.fromCharCode(...bytes);
  const asBytes = (text) => Uint8Array.from(text, (ch) => ch.charCodeAt(0));
  let keys = ''; // the codes read, a character each
  let files = []; // each load {size, bytes} and each save {kept}, in turn
  let turned = []; // the sound switch's calls whose answer the button had turned
  let switches = 0; // the sound switch's calls so far
  let keeping = false; // this tab's game is the one kept
  let again = null; // while the game is played again: {file} where it is in `files`

  const stored = () => {
    try {
      return localStorage.getItem(kKept);
    } catch (error) {
      return null;
    }
  };
  const forgetStored = () => {
    try {
      localStorage.removeItem(kKept);
    } catch (error) { /* nothing was kept */ }
  };
  // A load or a save as the record holds it; one that is neither throws.
  const fileOf = (f) => {
    if ('kept' in f) return { kept: f.kept ? 1 : 0 };
    if (!Number.isInteger(f.size)) throw new TypeError('not a load');
    if (f.size < 0) return { size: f.size, bytes: null };
    const bytes = asBytes(f.bytes);
    return { size: bytes.length, bytes };
  };
  // The stored game, or null where there is none or it cannot be read
  // (whatever else the site's storage holds there).
  const read = () => {
    try {
      const record = JSON.parse(stored());
      if (typeof record.keys !== 'string' || !Array.isArray(record.turned)) return null;
      return {
        keys: record.keys,
        files: record.files.map(fileOf),
        turned: record.turned.filter(Number.isInteger),
      };
    } catch (error) {
      return null;
    }
  };
  const takenOver = () => {
    keeping = false;
    notice(t(kTakenOver));
  };
  // The record written over the stored one, unless another tab has taken
  // the game since (or, `claiming`, whatever the stored one is). A browser
  // that keeps nothing (a private window, a full storage) only loses the
  // going on.
  const keep = (claiming = false) => {
    if (!keeping) return;
    const now = claiming ? null : stored();
    if (now !== null && !now.startsWith(owned)) {
      takenOver();
      return;
    }
    const record = {
      tab, keys,
      files: files.map((f) => ('kept' in f ? f : { size: f.size, bytes: f.bytes && asText(f.bytes) })),
      turned,
    };
    try {
      localStorage.setItem(kKept, JSON.stringify(record));
    } catch (error) { /* not kept */ }
  };
  window.addEventListener('storage', (e) => {
    if (keeping && e.key === kKept && e.newValue !== null && !e.newValue.startsWith(owned)) takenOver();
  });

  // A game begun: nothing read yet, and this tab's to keep.
  const begin = () => {
    keys = '';
    files = [];
    turned = [];
    switches = 0;
    again = null;
    keeping = true;
    keep(true);
  };
  // The stored game taken up in this tab, to be played again; one gone
  // meanwhile (another tab's game has ended) leaves a game begun anew.
  const takeUp = () => {
    const record = read();
    if (!record) {
      begin();
      return;
    }
    ({ keys, files, turned } = record);
    keeping = true;
    keep(true);
  };
  // The game played again from its start with what it has read so far.
  const playAgain = () => {
    switches = 0;
    again = { file: 0, since: performance.now() };
  };
  // The keys for the program's replay: how many, or -1 when they are more
  // than `room`, and the game begins anew.
  const copyKeys = (into, room) => {
    if (keys.length > room) {
      begin();
      return -1;
    }
    for (let i = 0; i < keys.length; ++i) HEAPU8[into + i] = keys.charCodeAt(i);
    return keys.length;
  };
  // The next answer of the game's files while it is played again, if it
  // is the kind asked for.
  const fileAgain = (kind) => {
    const f = again && files[again.file];
    if (!f || ('kept' in f) !== (kind === 'kept')) return null;
    again.file++;
    return f;
  };
  return {
    has: () => read() !== null,
    begin, takeUp, playAgain, copyKeys,
    // The game has ended by itself: nothing to go on with.
    forget: () => {
      if (keeping) forgetStored();
      keeping = false;
    },
    // The first wait of the player's own: the replay is over.
    live: () => {
      if (again) page.hooks.replayed = performance.now() - again.since;
      again = null;
    },
    // A wait: the game as it is now is kept.
    keep: () => keep(),
    keyRead: (code) => { keys += String.fromCharCode(code); },
    // A load: what it gave when played, or null to read the store.
    loadAgain: () => fileAgain('load'),
    loaded: (size, bytes) => { if (!again) files.push({ size, bytes: size >= 0 ? bytes : null }); },
    saveAgain: () => fileAgain('kept'),
    saved: (kept) => { if (!again) files.push({ kept }); },
    // The sound switch's answer: played again, the one it gave then.
    switched: (gameOn, on) => {
      const n = switches++;
      if (again) return turned.includes(n) ? !gameOn : gameOn;
      if (on !== gameOn) turned.push(n);
      return on;
    },
  };
};
