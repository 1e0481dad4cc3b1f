// The page's side of the game, as Module.page: the program calls it to show
// the screen, to wait for a key or a delay and to sound the speaker; the
// page's controls (sound, full screen, the save file, a new game) live
// beside it. Every wait is a promise that an event resolves: nothing runs
// while the game waits for the player.
//
// The page is made of sides, each a script of its own that this one comes
// after: each is made in turn and added to the page, from which it takes
// those made before it as it is made, and any side when an event comes.
Module.page = (() => {
  const page = { shared: pageShared() };
  // What the tests and the page's figures read off the page, as
  // window.vornula: the page keeps it up to date, and fills a log once it
  // is set to [].
  page.hooks = {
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
    kept: null, // resolves when the worker has kept this game
    replayed: null, // ms the last replay took, from its start to the wait it reached
    // The game's load, as the program asks it, and the page's copy of a file.
    fileSize: (name) => page.files.fileSize(name),
    stored: (name) => page.files.stored(name),
    audioState: () => page.sound.audioState(),
  };
  page.language = pageLanguage(page);
  page.inPlay = pageInPlay(page);
  page.keys = pageKeys(page);
  pageTouch(page);
  page.canvas = pageCanvas(page);
  page.liveRegion = pageLiveRegion(page);
  page.waitTargets = pageWaitTargets();
  page.keyBar = pageKeyBar(page);
  page.readingPlace = pageReadingPlace();
  page.views = pageViews(page);
  page.sound = pageSound(page);
  page.session = pageSession(page);
  page.files = pageFiles(page);
  pageSaveFile(page);
  pageControls(page);
  pageOffline(page);

  page.views.layout();
  page.canvas.fit();
  page.sound.showSwitch();
  page.language.tellProgram();
  if (page.language.english()) page.language.use();
  if (window.vornulaEarly) page.session.startEarly(); // a tap before this script had come
  window.vornula = page.hooks; // for the tests and the figures

  const keys = page.keys, canvas = page.canvas, views = page.views;
  const sound = page.sound, session = page.session, files = page.files;
  return {
    show: canvas.show, mirror: views.mirror, typed: views.typed, say: page.liveRegion.say, readKey: keys.readKey,
    toneOn: sound.toneOn, toneOff: sound.toneOff, delay: sound.delay, soundSwitch: sound.soundSwitch,
    waitForStart: session.waitForStart, resume: session.resume, nextGame: session.nextGame,
    hasGameInPlay: page.inPlay.has, copyReplay: page.inPlay.copyKeys,
    openStore: files.openStore, storeFile: files.storeFile, fileSize: files.fileSize, copyFile: files.copyFile,
  };
})();
