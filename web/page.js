// The page's side of the game, as Module.page: the program calls it to show
// the screen, to wait for a key or a delay and to sound the speaker; the
// page's controls (sound, full screen, the save file, a new game) live here
// too. Every wait is a promise that an event resolves: nothing runs while
// the game waits for the player.
Module.page = (() => {
  const $ = (id) => document.getElementById(id);
  const frame = $('kehys'); // the screen and the controls: what full screen shows
  const screenBox = $('ruutu');
  const canvas = $('kuva');
  const touchKeys = $('nappaimisto');
  const context = canvas.getContext('2d', { alpha: false });
  const root = document.documentElement;
  // What a browser may refuse (a private window): the choice is then
  // this page's only.
  const remembered = (key, value) => {
    try {
      if (value === undefined) return localStorage.getItem(key);
      localStorage.setItem(key, value);
    } catch (error) { /* not kept */ }
    return null;
  };
  // The page's parts that only some players need, each its own script
  // beside the page (inlined in the single file): loaded when first wanted.
  const parts = (window.vornulaParts = window.vornulaParts || {});
  const part = (name) => parts[name] ? Promise.resolve(parts[name]) : new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = name + '.js';
    script.onload = () => resolve(parts[name]);
    script.onerror = reject;
    document.head.append(script);
  });
  // The page's own words in the player's language: Finnish as written
  // here, or the English part's word for it.
  let words = null;
  const t = (text) => (words && words[text]) || text;
  const page = {
    waiting: false, // the game waits for a key
    waits: 0, // key waits so far
    why: 0, // of the last: 0 a key, 1 a line's first key, 2 its next
    screenText: '',
    screens: null, // set to [] to keep every screen the reader is given
    ended: false, // the game has ended; its last screen stays
    tones: null, // set to [] to log the tones on the game's clock
    said: null, // set to [] to keep every text given to the live region
    // Set to {drawn: [], shown: []} to time keys to what the player sees:
    // ms from the key event to the drawing of the first change of a row
    // after it, and to the frame that presents that change (the callbacks
    // of the first frame after the drawing).
    timings: null,
  };

  // ---- Keys, as the PC's keyboard gives them --------------------------
  // Tab and Shift+Tab are the browser's, to leave the game for the page's
  // controls and come back (the games use neither); so are F5 (reload) and
  // F11 (full screen).
  const kPlainKeys = { Enter: 13, Backspace: 8, Escape: 27 };
  const kScanCodes = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  };
  const kBufferSize = 512; // the keyboard buffer of the game's own reader
  const keys = [];
  let wake = null; // resolves the key wait
  let playing = false;
  let keyAt = 0; // when the key that the game reads next was pressed
  const touchScreen = window.matchMedia('(pointer: coarse)').matches;

  const codeOfCharacter = (ch) => {
    const cp = ch.codePointAt(0);
    return cp < 128 ? (cp >= 32 && cp < 127 ? cp : -1) : _web_key_code(cp);
  };
  // The codes of a key event, or null when the game takes no such key.
  const codesOf = (e) => {
    const altGr = e.getModifierState && e.getModifierState('AltGraph');
    if ((e.ctrlKey || e.altKey || e.metaKey) && !altGr) return null;
    if (e.key in kPlainKeys) return [kPlainKeys[e.key]];
    if (e.key in kScanCodes) return [0, kScanCodes[e.key]];
    if ([...e.key].length !== 1) return null;
    const code = codeOfCharacter(e.key);
    return code < 0 ? null : [code];
  };
  const push = (codes, at = performance.now()) => {
    if (keys.length + codes.length > kBufferSize) return; // a full buffer drops the key
    if (keys.length === 0) keyAt = at;
    keys.push(...codes);
    if (wake) wake();
  };
  const pushText = (text) => {
    for (const ch of text) {
      const code = codeOfCharacter(ch);
      if (code >= 0) push([code]);
    }
  };
  // Keys go to the game while the focus is on it (or on nothing); on a
  // button, a link or the key table they are that control's.
  const gameFocused = () => {
    const at = document.activeElement;
    return !at || at === document.body || at === frame || (screenBox.contains(at) && at.tagName !== 'BUTTON');
  };
  // Where the game's keys land: the text field while the game reads a
  // line, so that an input method can compose the name there, and the
  // screen otherwise (a text field's blinking caret would keep the page
  // busy while it waits). On a touch screen the field has the focus only
  // while the game reads a line (the name), so that the system keyboard
  // is up only for it.
  const focusGame = () => {
    const target = page.why === 0 ? screenBox : touchKeys;
    if (touchScreen) {
      if (target === touchKeys) touchKeys.focus({ preventScroll: true });
      else if (document.activeElement === touchKeys) touchKeys.blur();
    } else if (document.activeElement !== target) target.focus({ preventScroll: true });
  };
  // Back to the game after a control. A game that has ended leaves the
  // focus on its "Pelaa uudelleen".
  const backToGame = () => {
    if (page.ended) $('uudelleen').focus();
    else if (touchScreen && document.activeElement) document.activeElement.blur();
    if (!page.ended) focusGame();
  };
  document.addEventListener('keydown', (e) => {
    // A key that composes (an input method, a dead key) is the field's
    // until the composition gives its characters.
    if (e.isComposing || e.keyCode === 229 || !gameFocused()) return;
    if (loading) {
      if (e.ctrlKey || e.altKey || e.metaKey || e.key.length > 1 && e.key !== 'Enter') return;
      e.preventDefault();
      startEarly();
      return;
    }
    if (starting) {
      if (e.ctrlKey || e.altKey || e.metaKey || !codesOf(e)) return;
      e.preventDefault();
      start();
      return;
    }
    if (!playing) return;
    const codes = codesOf(e);
    if (!codes) return;
    e.preventDefault();
    push(codes, e.timeStamp);
  });
  document.addEventListener('keyup', (e) => {
    if (playing && gameFocused() && codesOf(e)) e.preventDefault();
  });
  // The touch screen's keyboard: while the game reads a line a tap on the
  // screen focuses a field over it; what the field would receive becomes
  // keys instead.
  // The key of a tapped key or option (its label's colours are spans in it).
  const keyOf = (e) => { const keyed = e.target.closest && e.target.closest('[data-key]'); return keyed && keyed.dataset.key; };
  screenBox.addEventListener('pointerdown', (e) => {
    if (keyOf(e)) return; // an option of the reading view
    if (loading) startEarly();
    else if (starting) start();
    else if (page.why !== 0) touchKeys.focus({ preventScroll: true });
  });
  touchKeys.addEventListener('beforeinput', (e) => {
    // A composition's text comes with its events, below; it cannot be
    // cancelled, and the field is emptied when it ends.
    if (e.isComposing || e.inputType === 'insertCompositionText') return;
    e.preventDefault();
    if (!playing) return;
    if (e.inputType === 'deleteContentBackward') push([8]);
    else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') push([13]);
    else if (e.data) pushText(e.data);
  });
  // A keyboard that composes (a phone's, an input method) shows the word
  // it is making at every step: the game gets each character once, as soon
  // as it appears, and a Backspace for each one the keyboard takes back.
  let composed = ''; // the characters of this composition the game has got
  const compose = (text) => {
    let kept = '';
    for (const ch of text) if (codeOfCharacter(ch) >= 0) kept += ch;
    const was = [...composed], now = [...kept];
    let same = 0;
    while (same < was.length && same < now.length && was[same] === now[same]) ++same;
    if (playing) {
      for (let i = same; i < was.length; ++i) push([8]);
      pushText(now.slice(same).join(''));
    }
    composed = kept;
  };
  touchKeys.addEventListener('compositionstart', () => { composed = ''; });
  touchKeys.addEventListener('compositionupdate', (e) => compose(e.data || ''));
  touchKeys.addEventListener('compositionend', (e) => {
    compose(e.data || '');
    composed = '';
    touchKeys.value = '';
  });
  touchKeys.addEventListener('input', (e) => { if (!e.isComposing) touchKeys.value = ''; });
  // The bar of keys under the screen on a touch screen: a tap is the key,
  // and the focus stays where it was, so no system keyboard opens.
  // The reading view's options are keys the same way.
  const tapKey = (e) => {
    const key = keyOf(e);
    if (!key) return;
    if (loading) startEarly();
    else if (starting) start();
    else if (playing) push(key === 'Enter' ? [13] : [codeOfCharacter(key)]);
  };
  for (const keyed of [$('nappainrivi'), screenBox]) {
    keyed.addEventListener('pointerdown', (e) => { if (keyOf(e)) e.preventDefault(); });
    keyed.addEventListener('click', tapKey);
  }

  page.readKey = async (why) => {
    page.why = why;
    // The screen was given before its wait: the reading view, which keeps a
    // typed line in sight and reads any other screen from its top, shows it
    // again where the kind of wait has changed.
    const line = why !== 0;
    if (root.classList.contains('rivi') !== line) {
      root.classList.toggle('rivi', line);
      if (view) view.show(latest.text, latest.cells);
    }
    if (playing && gameFocused()) focusGame();
    page.waits++;
    page.waiting = true;
    while (keys.length === 0) await new Promise((resolve) => { wake = resolve; });
    wake = null;
    page.waiting = false;
    clockStale = true;
    lines.said.clear();
    if (page.timings) page.timings.pressed = keyAt;
    keyAt = performance.now();
    return keys.shift();
  };

  // ---- The screen -------------------------------------------------------
  const kWidth = 720, kHeight = 400, kCellWidth = 9, kCellHeight = 16;
  let picture = null; // the program's pixels, seen in place
  page.show = (pixels, spans) => {
    if (!picture) {
      picture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, kWidth * kHeight * 4), kWidth, kHeight);
      $('lataus').remove();
      screenBox.removeAttribute('aria-busy');
    }
    let changed = false;
    for (let row = 0; row < 25; ++row) {
      const first = HEAP32[(spans >> 2) + 2 * row], last = HEAP32[(spans >> 2) + 2 * row + 1];
      if (last < first) continue;
      changed = true;
      context.putImageData(picture, 0, 0, first * kCellWidth, row * kCellHeight, (last - first + 1) * kCellWidth, kCellHeight);
    }
    const t = page.timings;
    if (t && t.pressed !== undefined && changed) {
      const pressed = t.pressed;
      t.pressed = undefined;
      t.drawn.push(performance.now() - pressed);
      requestAnimationFrame(() => t.shown.push(performance.now() - pressed));
    }
  };
  // The live region hears what is new since it last spoke, each text
  // once until the next key: a title's texts once, a turn's new lines
  // and not the whole screen. A row that changed says itself and the
  // rows of its block after it (a new place says all its options, also
  // those that stand where the last place had the same; a block's rows
  // stand at most one blank row apart); a message gone
  // with nothing in its place is told as closed. Rows of only shading,
  // blocks and frame lines say nothing.
  const kDrawing = /^[\s░▒▓█▀▄▌▐■─━│┃┄-┋┌-╿\-=_]*$/u;
  const lines = { rows: [], said: new Set() };
  const reader = $('peliteksti');
  let view = null; // the reading view, where it is shown
  const latest = { text: '', cells: 0 }; // the screen last given, to show it again
  page.mirror = (text, keyWait, cells) => {
    Object.assign(latest, { text, cells });
    if (keyWait) {
      page.screenText = text;
      if (page.screens) page.screens.push(text);
    }
    if (view) view.show(text, cells);
    const rows = text.split('\n');
    const news = [];
    let block = false, gone = false, blanks = 0;
    rows.forEach((row, i) => {
      const line = row.trim();
      if (!line) {
        if (row !== lines.rows[i] && !kDrawing.test(lines.rows[i] || '')) gone = true;
        if (++blanks > 1) block = false;
        return;
      }
      blanks = 0;
      block = !kDrawing.test(line) && (block || row !== lines.rows[i]);
      if (!block || lines.said.has(line)) return;
      lines.said.add(line);
      news.push(line);
    });
    lines.rows = rows;
    if (news.length === 0 && gone && keyWait) news.push(t('Viesti suljettu.'));
    if (news.length === 0) return;
    const words = news.join('\n');
    if (page.said) page.said.push(words);
    reader.textContent = words;
  };
  // The line as it is typed: the screen as it is, and the reading view
  // shows it; the reader hears the line once it has been typed.
  page.typed = (text, cells) => {
    page.screenText = text;
    Object.assign(latest, { text, cells });
    if (view) view.show(text, cells);
  };
  // How the phone is held, told by the page's size: upright when it is
  // narrow and taller than wide, and still upright while the system
  // keyboard is up for the name and takes half the height (the width
  // stays); on its side when it is low. Upright, the reading view shows
  // the screen as text unless the player chose the PC screen.
  let upright = false, lastWidth = 0;
  const kReadingView = 'vornula-nakyma';
  let pcScreen = remembered(kReadingView) === 'pc';
  const viewButton = $('nakyma');
  const layout = () => {
    const w = innerWidth, h = innerHeight;
    const typing = document.activeElement === touchKeys && w === lastWidth;
    upright = touchScreen && w < 720 && (h >= w || (typing && upright));
    lastWidth = w;
    root.classList.toggle('pysty', upright);
    root.classList.toggle('vaaka', touchScreen && !upright && h <= 500);
    const reading = upright && !pcScreen;
    root.classList.toggle('luku', reading);
    viewButton.textContent = t(reading ? 'PC-ruutu' : 'Lukunäkymä');
    viewButton.setAttribute('aria-pressed', String(!reading));
    if (reading && !view) {
      part('reading_view').then((make) => {
        view = view || make({ box: screenBox, t, heap: () => HEAPU8 });
        layout();
      }).catch(() => {});
    }
    if (view) view.active = reading;
    if (reading && view) view.show(latest.text, latest.cells);
  };
  viewButton.addEventListener('click', () => {
    pcScreen = !pcScreen;
    remembered(kReadingView, pcScreen ? 'pc' : 'luku');
    layout();
    fit();
    backToGame();
  });
  // The largest whole scale that fits, in the display's own pixels; a
  // screen narrower than the picture (a phone) is filled, smoothly where
  // the device has fewer pixels than the picture. It is fitted again
  // whenever its room changes (the key table opened, the page turned).
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(screenBox.clientWidth / kWidth, screenBox.clientHeight / kHeight);
    const wide = upright && !root.classList.contains('luku');
    // Upright, the screen takes the width and its own height.
    const scale = wide ? screenBox.clientWidth / kWidth : room >= 1 ? Math.floor(room * ratio) / ratio : room;
    canvas.style.width = kWidth * scale + 'px';
    canvas.style.height = kHeight * scale + 'px';
    canvas.classList.toggle('pehmea', scale * ratio < 1);
    screenBox.style.height = wide ? kHeight * scale + 'px' : '';
  };
  window.addEventListener('resize', () => { layout(); fit(); });
  if (window.ResizeObserver) new ResizeObserver(fit).observe(screenBox);
  layout();
  fit();

  // ---- The speaker --------------------------------------------------------
  // The game's clock: a delay adds to it and then waits until the page's
  // clock reaches it, so a late timer never makes a tone longer or a pause
  // drift. Only a wait for the player sets it to the page's clock again.
  // Sound is scheduled on the audio clock a little ahead, at the game
  // clock's times, and never before the audio clock's present: a game
  // clock behind it (late timers, an audio clock that stands still) only
  // makes the sound late. Audio that never starts, or fails in any way,
  // leaves the game silent and its timing as it was.
  // s of scheduling ahead: a timer of the game's this late still has its
  // switching fall on the game clock's moment, so a tone's length does not
  // depend on the machine's load.
  const kAhead = 0.1;
  const kVolume = 0.08;
  const kIdleAudio = 1000; // ms without a tone before the audio sleeps
  let clock = 0;
  let clockStale = true;
  let audio = null, oscillator, gain, master, audioBase = 0, clockBase = 0, idleTimer = 0;
  let toneHz = 0;
  const catchUp = () => {
    if (!clockStale) return;
    clockStale = false;
    clock = performance.now();
  };
  const audioTime = (t) => Math.max(audio.currentTime, audioBase + (t - clockBase) / 1000 + kAhead);
  const rebase = () => {
    audioBase = audio.currentTime;
    clockBase = performance.now();
  };
  const silently = (work) => {
    try {
      work();
    } catch (error) {
      // Sound is the page's extra: the game goes on without it.
    }
  };
  const startAudio = () => silently(() => {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const made = new Context();
    master = made.createGain();
    master.gain.value = soundOn ? 1 : 0;
    master.connect(made.destination);
    gain = made.createGain();
    gain.gain.value = 0;
    gain.connect(master);
    oscillator = made.createOscillator();
    oscillator.type = 'square';
    oscillator.connect(gain);
    oscillator.start();
    audio = made;
    rebase();
    idleTimer = setTimeout(sleepAudio, kIdleAudio);
  });
  const sleepAudio = () => {
    idleTimer = 0;
    silently(() => {
      if (audio && !toneHz && audio.state === 'running') audio.suspend().catch(() => {});
    });
  };
  const wakeAudio = () => {
    clearTimeout(idleTimer);
    idleTimer = 0;
    if (audio.state !== 'suspended') return;
    // The audio clock stands still until the audio runs again, so tying it
    // to the page's clock now keeps every tone's length: the sound only
    // starts the resumption's few milliseconds later.
    Promise.resolve(audio.resume()).catch(() => {});
    rebase();
  };
  const endTone = () => { const tone = page.tones[page.tones.length - 1]; if (tone) tone.length = clock - tone.start; };
  page.audioState = () => (audio ? audio.state : 'none');
  page.toneOn = (hz) => {
    catchUp();
    if (page.tones) {
      // A new pitch while a tone sounds ends that tone.
      if (toneHz) endTone();
      page.tones.push({ hz, start: clock, length: null });
    }
    toneHz = hz;
    if (!audio) return;
    silently(() => {
      wakeAudio();
      const at = audioTime(clock);
      oscillator.frequency.setValueAtTime(hz, at);
      gain.gain.setValueAtTime(kVolume, at);
    });
  };
  page.toneOff = () => {
    if (!toneHz) return;
    catchUp();
    toneHz = 0;
    if (page.tones) endTone();
    if (!audio) return;
    silently(() => gain.gain.setValueAtTime(0, audioTime(clock)));
    idleTimer = setTimeout(sleepAudio, kIdleAudio);
  };
  page.delay = async (ms) => {
    catchUp();
    clock += ms;
    const wait = clock - performance.now();
    if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
  };

  // One sound switch: the page's button and the game's s. The game tells
  // its state whenever it plays a sound or turns the switch; a state other
  // than the one it was last given is its own turning, which the button
  // follows. Otherwise the switch's state, perhaps the button's, is the
  // game's. Every game starts with sounds on, so the player's choice on
  // the button carries over to the next game.
  const soundButton = $('aani');
  let soundOn = true;
  let gameSoundOn = true; // what the game was last given
  const showSound = () => {
    soundButton.textContent = t(soundOn ? 'Äänet: päällä' : 'Äänet: pois');
    soundButton.setAttribute('aria-pressed', String(soundOn));
    if (master) silently(() => { master.gain.value = soundOn ? 1 : 0; });
  };
  page.soundSwitch = (gameOn) => {
    if (gameOn !== gameSoundOn) soundOn = gameOn;
    gameSoundOn = soundOn;
    showSound();
    return soundOn;
  };
  showSound();
  soundButton.addEventListener('click', () => {
    soundOn = !soundOn;
    showSound();
    backToGame();
  });
  // Full screen shows the screen with the page's controls under it, at the
  // largest whole scale that fits.
  $('koko').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else if (frame.requestFullscreen) frame.requestFullscreen().catch(() => {});
    backToGame();
  });
  document.addEventListener('fullscreenchange', fit);
  // A browser without full screen for pages (an iPhone's) shows no button for it.
  if (!frame.requestFullscreen) $('koko').hidden = true;

  // ---- Starting and ending ------------------------------------------------
  // Until the first screen (a slow line) a key or a tap is kept: the game
  // starts as soon as it has loaded.
  let loading = true, early = false;
  const kEarly = 'Peli alkaa, kun se on latautunut.';
  let starting = null; // resolves the start screen's wait
  const startEarly = () => {
    if (early) return;
    early = true;
    startAudio();
    notice(t(kEarly));
  };
  const start = () => {
    const resolve = starting;
    starting = null;
    if (!audio) startAudio(); // within the player's gesture, so sound may start
    playing = true;
    backToGame();
    resolve();
  };
  page.waitForStart = () => new Promise((resolve) => {
    loading = false;
    starting = resolve;
    setLanguage();
    if (early) {
      // The notice that told of the wait goes; one of the store's stays.
      if ([kEarly, t(kEarly)].includes($('ilmoitus').textContent)) notice('');
      start();
    }
  });
  page.waitForNewGame = () => {
    playing = false;
    page.ended = true;
    const again = $('uudelleen');
    again.hidden = false;
    again.focus();
    return new Promise((resolve) => {
      again.onclick = () => {
        again.hidden = true;
        page.ended = false;
        keys.length = 0;
        gameSoundOn = true;
        playing = true;
        backToGame();
        resolve();
      };
    });
  };

  // ---- The game's files, in the browser's IndexedDB ------------------------
  // The page keeps a copy of every stored file, read when the page opens
  // and again whenever the game or the player reads one (another tab may
  // have stored it since); a file stored is written through to IndexedDB
  // before the game goes on, so a save outlasts the page. Each tab knows
  // the save it last read or wrote, and tells the player when another
  // tab's save has taken its place; a save is told to the other tabs.
  const kDatabase = 'vornula', kFiles = 'files';
  const kSaveFile = 'vornula2.sav';
  // Where the page's earlier build kept the save (Emscripten's IDBFS
  // mounted at /tallennus): a player's save is taken over from there once.
  const kOldDatabase = '/tallennus', kOldFiles = 'FILE_DATA';
  const files = new Map(); // name → bytes
  const known = new Map(); // name → the bytes this tab last read or wrote
  let database = null; // null where the browser keeps nothing: files last as long as the page
  let persistAsked = false;
  const tabs = window.BroadcastChannel ? new BroadcastChannel('vornula') : null;
  const notice = (text) => { $('ilmoitus').textContent = text; };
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
  const same = (a, b) => a === b || (a && b && a.length === b.length && a.every((byte, i) => byte === b[i]));
  // The stored file as it is now; a store that cannot be read leaves the
  // page's copy as it was.
  const reread = async (name) => {
    if (!database) return;
    try {
      const bytes = await requested(database.transaction(kFiles).objectStore(kFiles).get(name));
      if (bytes) files.set(name, bytes);
      else files.delete(name);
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
      files.set(name, bytes);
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
    files.set(name, bytes);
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
      if (replaced(e.data)) notice(t('Toinen välilehti tallensi pelin: lataus antaa sen tallennuksen.'));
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
  page.openStore = async () => {
    try {
      database = await openDatabase(kDatabase, (db) => db.createObjectStore(kFiles));
      const store = database.transaction(kFiles).objectStore(kFiles);
      const [names, contents] = await Promise.all([requested(store.getAllKeys()), requested(store.getAll())]);
      names.forEach((name, i) => files.set(name, contents[i]));
    } catch (error) {
      database = null;
      notice(t('Selain ei salli tallentamista: tallennus katoaa, kun suljet sivun.'));
    }
    if (database && files.size === 0) await takeOverOldSave();
    known.set(kSaveFile, files.get(kSaveFile) || null);
    $('tallennus').hidden = false;
  };
  page.storeFile = async (name, bytes) => ((await write(name, bytes)) ? 1 : 0);
  // The game's load: the file as stored now.
  page.fileSize = async (name) => {
    await reread(name);
    if (replaced(name)) notice(t('Toinen välilehti oli tallentanut pelin: ladattiin sen tallennus.'));
    known.set(name, files.get(name) || null);
    return files.has(name) ? files.get(name).length : -1;
  };
  page.stored = (name) => files.get(name); // the page's copy, for the tests
  page.copyFile = (name, at, into, room) => {
    const part = files.get(name).subarray(at, at + room);
    HEAPU8.set(part, into);
    return part.length;
  };
  $('vie').addEventListener('click', async () => {
    backToGame();
    await reread(kSaveFile);
    const bytes = files.get(kSaveFile);
    if (!bytes) {
      notice(t('Tallennusta ei löydy.'));
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = kSaveFile;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  // A save the player brings replaces the stored one only when the game's
  // own reader accepts it; a bad one leaves the stored save as it was. Its
  // size is known before it is read: a file too long for a save is not read.
  const kLongestSave = 1 << 20; // the longest file the game reads (kLongestFile)
  const refused = (why) => {
    notice(t('Tuonti epäonnistui: ' + why));
    return false;
  };
  page.bringSave = async (bytes) => {
    if (bytes.length > kLongestSave) return refused('tiedosto on liian suuri tallennukseksi.');
    const at = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, at);
    const valid = _web_save_is_valid(at, bytes.length) === 1;
    _free(at);
    if (!valid) return refused('tiedosto ei ole kelvollinen tallennus.');
    if (!(await write(kSaveFile, bytes))) return refused('selain ei säilyttänyt tallennusta.');
    notice(t('Tallennus tuotu: lataa se pelissä (l, sitten y).'));
    return true;
  };
  // The button opens the file chooser of the hidden input.
  $('tuonappi').addEventListener('click', () => $('tuo').click());
  $('tuo').addEventListener('change', async (e) => {
    const file = e.target.files[0];
    e.target.value = '';
    backToGame();
    if (!file) return;
    if (file.size > kLongestSave) return refused('tiedosto on liian suuri tallennukseksi.');
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      // Gone, moved or not ours to read: the stored save stays.
      return refused('tiedostoa ei voi lukea.');
    }
    await page.bringSave(bytes);
  });

  // ---- The page's language ------------------------------------------------
  // Finnish unless the player chose English (the button, or a link of the
  // index with ?lang=en), whatever the browser's own language: the page's
  // words follow at once, the game's from the next text it writes. The
  // English words are a part of their own, loaded only for English.
  const kLanguage = 'vornula-kieli';
  const asked = new URLSearchParams(location.search).get('lang');
  if (asked === 'en' || asked === 'fi') remembered(kLanguage, asked);
  let english = (asked || remembered(kLanguage)) === 'en';
  const finnish = new Map(); // a text node or an attribute's element → its Finnish
  const kWorded = ['aria-label', 'title'];
  const kOwnWords = ['peliteksti', 'luku', 'ilmoitus', 'ohje', 'kieli'];
  const reword = () => {
    const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT, {
      // The game's words, the notices, the help (swapped whole) and the button itself keep theirs.
      acceptNode: (node) => (kOwnWords.includes(node.id) || node.tagName === 'SCRIPT' ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT),
    });
    for (let node = walk.currentNode; node; node = walk.nextNode()) {
      if (node.nodeType === Node.TEXT_NODE) {
        if (!finnish.has(node)) finnish.set(node, node.data);
        node.data = t(finnish.get(node));
        continue;
      }
      for (const name of kWorded) {
        if (!node.hasAttribute(name)) continue;
        const key = node.id + ' ' + name;
        if (!finnish.has(key)) finnish.set(key, node.getAttribute(name));
        node.setAttribute(name, t(finnish.get(key)));
      }
    }
    root.lang = english ? 'en' : 'fi';
    const button = $('kieli');
    button.textContent = english ? 'Suomeksi' : 'In English';
    button.lang = english ? 'fi' : 'en';
    if (words && words.help) $('ohje').innerHTML = english ? words.help : finnish.get('ohje');
  };
  // The program's own language hook; before the program has come, the
  // choice its start screen and its fetch of the game's English read.
  const setLanguage = () => {
    if (typeof Module._vornula_set_language === 'function') Module._vornula_set_language(english ? 1 : 0);
    else Module.vornulaLanguage = english ? 1 : 0;
  };
  const useLanguage = async () => {
    if (english && !words) {
      try {
        words = await part('page_en');
      } catch (error) {
        english = false; // offline before it was ever loaded: the page stays Finnish
      }
    }
    if (!english) words = null;
    if (words && !finnish.has('ohje')) finnish.set('ohje', $('ohje').innerHTML);
    reword();
    showSound();
    layout();
  };
  $('kieli').addEventListener('click', async () => {
    english = !english;
    remembered(kLanguage, english ? 'en' : 'fi');
    await useLanguage();
    setLanguage();
    backToGame();
  });
  setLanguage();
  if (english) useLanguage();

  // A served page that links its manifest keeps its game for offline play:
  // the worker keeps what this game needs and the parts this player has
  // used (the reading view, the English), and another game's files when
  // that one is opened. The single file, opened from the disk, has no
  // worker to register.
  page.kept = null; // resolves when the worker has kept this game
  if (document.querySelector('link[rel=manifest]') && navigator.serviceWorker) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch(() => {});
      page.kept = navigator.serviceWorker.ready.then((worker) => new Promise((resolve) => {
        const answer = new MessageChannel();
        answer.port1.onmessage = () => resolve(true);
        const used = [...document.scripts].map((s) => s.src.split('/').pop()).concat(english ? [Module.vornulaEnglishFile] : []);
        worker.active.postMessage({ keep: location.pathname.split('/').pop() || 'index.html', used }, [answer.port2]);
      }));
    });
  }

  if (window.vornulaEarly) startEarly(); // a tap before this script had come
  window.vornula = page; // for the tests and the figures
  return page;
})();
