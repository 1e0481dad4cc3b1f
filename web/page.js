// The page's side of the game, as Module.page: the program calls it to show
// the screen, to wait for a key or a delay and to sound the speaker; the
// page's controls (sound, full screen, the save file, a new game) live here
// too. Every wait is a promise that an event resolves: nothing runs while
// the game waits for the player.
Module.page = (() => {
  const $ = (id) => document.getElementById(id);
  const screenBox = $('ruutu');
  const canvas = $('kuva');
  const touchKeys = $('nappaimisto');
  const context = canvas.getContext('2d', { alpha: false });
  const page = {
    waiting: false, // the game waits for a key
    waits: 0, // key waits so far
    why: 0, // of the last: 0 a key, 1 a line's first key, 2 its next
    screenText: '',
    screens: null, // set to [] to keep every screen the reader is given
    ended: false, // the game has ended; its last screen stays
    tones: null, // set to [] to log the tones on the game's clock
    // Set to {drawn: [], shown: [], firstFrame: [], beforeStart: []} to time
    // keys to frames: ms from the key to the drawing's end and to the
    // callbacks of the frame that shows it; whether that frame was the first
    // the page rendered after the key; whether the drawing had ended before
    // that frame's start time (rAF's timestamp).
    timings: null,
  };

  // ---- Keys, as the PC's keyboard gives them --------------------------
  const kPlainKeys = { Enter: 13, Backspace: 8, Tab: 9, Escape: 27 };
  const kScanCodes = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  };
  const kBufferSize = 512; // the keyboard buffer of the game's own reader
  const keys = [];
  let wake = null; // resolves the key wait
  let playing = false;
  let keyAt = 0; // when the key that the game reads next was pressed
  // The first frame rendered after that key: its start time, once its
  // callbacks run.
  let keyFrame = null;
  const nextFrame = () => {
    const frame = { start: undefined };
    requestAnimationFrame((start) => { frame.start = start; });
    return frame;
  };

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
    if (keys.length === 0) {
      keyAt = at;
      if (page.timings) keyFrame = nextFrame();
    }
    keys.push(...codes);
    if (wake) wake();
  };
  document.addEventListener('keydown', (e) => {
    if (e.target && e.target.type === 'file') return;
    if (starting) {
      if (e.ctrlKey || e.altKey || e.metaKey) return;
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
    if (playing && codesOf(e)) e.preventDefault();
  });
  // The touch screen's keyboard: a tap on the screen focuses a field over
  // it; what the field would receive becomes keys instead.
  screenBox.addEventListener('pointerdown', () => {
    if (starting) start();
    touchKeys.focus({ preventScroll: true });
  });
  touchKeys.addEventListener('beforeinput', (e) => {
    if (!playing) return;
    if (e.inputType === 'deleteContentBackward') push([8]);
    else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') push([13]);
    else if (e.data) for (const ch of e.data) { const code = codeOfCharacter(ch); if (code >= 0) push([code]); }
    e.preventDefault();
  });

  page.readKey = async (why) => {
    page.why = why;
    page.waits++;
    page.waiting = true;
    while (keys.length === 0) await new Promise((resolve) => { wake = resolve; });
    wake = null;
    page.waiting = false;
    clockStale = true;
    if (page.timings) Object.assign(page.timings, { pressed: keyAt, frame: keyFrame });
    keyAt = performance.now();
    if (page.timings && keys.length > 1) keyFrame = nextFrame();
    return keys.shift();
  };

  // ---- The screen -------------------------------------------------------
  const kWidth = 720, kHeight = 400, kCellWidth = 9, kCellHeight = 16;
  let picture = null; // the program's pixels, seen in place
  page.show = (pixels, spans) => {
    if (!picture) picture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, kWidth * kHeight * 4), kWidth, kHeight);
    for (let row = 0; row < 25; ++row) {
      const first = HEAP32[(spans >> 2) + 2 * row], last = HEAP32[(spans >> 2) + 2 * row + 1];
      if (last >= first)
        context.putImageData(picture, 0, 0, first * kCellWidth, row * kCellHeight, (last - first + 1) * kCellWidth, kCellHeight);
    }
    const t = page.timings;
    if (t && t.pressed !== undefined) {
      const pressed = t.pressed, frame = t.frame, drawnAt = performance.now();
      t.pressed = undefined;
      t.drawn.push(drawnAt - pressed);
      // The frame this drawing is in: the first whose callbacks run after
      // it. The browser renders a frame after the task that changed the
      // canvas, so a frame whose start time falls within the drawing still
      // shows it; one rendered between the key and the drawing would not.
      requestAnimationFrame((start) => {
        t.shown.push(performance.now() - pressed);
        t.firstFrame.push(start === frame.start);
        t.beforeStart.push(drawnAt <= start);
      });
    }
  };
  page.mirror = (text) => {
    page.screenText = text;
    if (page.screens) page.screens.push(text);
    $('peliteksti').textContent = text;
  };
  // The largest whole scale that fits, in the display's own pixels.
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min((screenBox.clientWidth * ratio) / kWidth, (screenBox.clientHeight * ratio) / kHeight);
    const scale = room >= 1 ? Math.floor(room) : room;
    canvas.style.width = (kWidth * scale) / ratio + 'px';
    canvas.style.height = (kHeight * scale) / ratio + 'px';
  };
  window.addEventListener('resize', fit);
  fit();

  // ---- The speaker --------------------------------------------------------
  // The game's clock: a delay adds to it and then waits until the page's
  // clock reaches it, so a late timer never makes a tone longer or a pause
  // drift. Only a wait for the player sets it to the page's clock again.
  // Sound is scheduled on the audio clock a little ahead, at the game
  // clock's times.
  const kAhead = 0.025; // s of scheduling ahead
  const kVolume = 0.08;
  const kIdleAudio = 1000; // ms without a tone before the audio sleeps
  let clock = 0;
  let clockStale = true;
  let audio = null, oscillator, gain, master, audioBase = 0, clockBase = 0, idleTimer = 0;
  let soundOn = true, toneHz = 0;
  const catchUp = () => {
    if (!clockStale) return;
    clockStale = false;
    clock = performance.now();
  };
  const audioTime = (t) => audioBase + (t - clockBase) / 1000 + kAhead;
  const rebase = () => {
    audioBase = audio.currentTime;
    clockBase = performance.now();
  };
  const startAudio = () => {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context();
    master = audio.createGain();
    master.gain.value = soundOn ? 1 : 0;
    master.connect(audio.destination);
    gain = audio.createGain();
    gain.gain.value = 0;
    gain.connect(master);
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.connect(gain);
    oscillator.start();
    rebase();
    idleTimer = setTimeout(sleepAudio, kIdleAudio);
  };
  const sleepAudio = () => {
    idleTimer = 0;
    if (audio && !toneHz && audio.state === 'running') audio.suspend().catch(() => {});
  };
  const wakeAudio = () => {
    clearTimeout(idleTimer);
    idleTimer = 0;
    if (audio.state !== 'suspended') return;
    // The audio clock stands still until the audio runs again, so tying it
    // to the page's clock now keeps every tone's length: the sound only
    // starts the resumption's few milliseconds later.
    audio.resume().catch(() => {});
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
    wakeAudio();
    oscillator.frequency.setValueAtTime(hz, audioTime(clock));
    gain.gain.setValueAtTime(kVolume, audioTime(clock));
  };
  page.toneOff = () => {
    if (!toneHz) return;
    catchUp();
    toneHz = 0;
    if (page.tones) endTone();
    if (!audio) return;
    gain.gain.setValueAtTime(0, audioTime(clock));
    idleTimer = setTimeout(sleepAudio, kIdleAudio);
  };
  page.delay = async (ms) => {
    catchUp();
    clock += ms;
    const wait = clock - performance.now();
    if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
  };
  $('aani').addEventListener('click', (e) => {
    soundOn = !soundOn;
    e.target.textContent = soundOn ? 'Ääni: päällä' : 'Ääni: pois';
    if (master) master.gain.value = soundOn ? 1 : 0;
    e.target.blur();
  });
  $('koko').addEventListener('click', (e) => {
    e.target.blur();
    if (document.fullscreenElement) document.exitFullscreen();
    else if (screenBox.requestFullscreen) screenBox.requestFullscreen().catch(() => {});
  });

  // ---- Starting and ending ------------------------------------------------
  let starting = null; // resolves the start screen's wait
  const start = () => {
    const resolve = starting;
    starting = null;
    startAudio(); // within the player's gesture, so sound may start
    playing = true;
    resolve();
  };
  page.waitForStart = () => new Promise((resolve) => { starting = resolve; });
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
        playing = true;
        resolve();
      };
    });
  };

  // ---- The game's files, in the browser's IndexedDB ------------------------
  // The page keeps a copy of every stored file, read when the page opens;
  // a file stored is written through to IndexedDB before the game goes on,
  // so a save outlasts the page.
  const kDatabase = 'vornula', kFiles = 'files';
  const kSaveFile = 'vornula2.sav';
  // Where the page's earlier build kept the save (Emscripten's IDBFS
  // mounted at /tallennus): a player's save is taken over from there once.
  const kOldDatabase = '/tallennus', kOldFiles = 'FILE_DATA';
  const files = new Map(); // name → bytes
  let database = null; // null where the browser keeps nothing: files last as long as the page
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
  // Stores a file in IndexedDB and then in the page's copy; true when it
  // is kept. A write IndexedDB refuses leaves both as they were, so the
  // game reports the save as failed and the old one stays. Without any
  // store (the player was told when the page opened) the page's copy is
  // all there is, and it keeps the save for this page and its download.
  const write = async (name, bytes) => {
    if (database) {
      try {
        const transaction = database.transaction(kFiles, 'readwrite', { durability: 'strict' });
        transaction.objectStore(kFiles).put(bytes, name);
        await completed(transaction);
      } catch (error) {
        return false;
      }
    }
    files.set(name, bytes);
    return true;
  };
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
      notice('Selain ei anna tallentaa: tallennus ei säily sivun sulkemisen yli.');
    }
    if (database && files.size === 0) await takeOverOldSave();
    $('tallennus').hidden = false;
  };
  page.storeFile = async (name, bytes) => ((await write(name, bytes)) ? 1 : 0);
  page.fileSize = (name) => (files.has(name) ? files.get(name).length : -1);
  page.copyFile = (name, at, into, room) => {
    const part = files.get(name).subarray(at, at + room);
    HEAPU8.set(part, into);
    return part.length;
  };
  $('vie').addEventListener('click', (e) => {
    e.target.blur();
    const bytes = files.get(kSaveFile);
    if (!bytes) {
      notice('Tallennusta ei löydy.');
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = kSaveFile;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  });
  // A save the player brings replaces the stored one only when the game's
  // own reader accepts it; a bad one leaves the stored save as it was.
  const kLongestSave = 1 << 20; // the longest file the game reads (kLongestFile)
  page.bringSave = async (bytes) => {
    let valid = false;
    if (bytes.length <= kLongestSave) {
      const at = _malloc(Math.max(bytes.length, 1));
      HEAPU8.set(bytes, at);
      valid = _web_save_is_valid(at, bytes.length) === 1;
      _free(at);
    }
    if (!valid) {
      notice('Lataus epäonnistui: tallennus on viallinen');
      return false;
    }
    if (!(await write(kSaveFile, bytes))) {
      notice('Tuonti epäonnistui: selain ei säilyttänyt tallennusta.');
      return false;
    }
    notice('Tallennus tuotu: lataa se pelissä (l, sitten y).');
    return true;
  };
  $('tuo').addEventListener('change', async (e) => {
    const file = e.target.files[0];
    e.target.value = '';
    if (file) await page.bringSave(new Uint8Array(await file.arrayBuffer()));
  });

  window.vornula = page; // for the tests and the figures
  return page;
})();
