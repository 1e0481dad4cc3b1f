// Keys, as the PC's keyboard gives them, into the game's keyboard buffer.
// Tab and Shift+Tab are the browser's, to leave the game for the page's
// controls and come back (the games use neither); so are F5 (reload) and
// F11 (full screen). Ctrl+R, the browser's reload elsewhere, says the
// screen again to a screen reader.
const pageKeys = (page) => {
  const { frame, screenBox, touchKeys, touchScreen } = page.shared;
  const hooks = page.hooks;
  const kPlainKeys = { Enter: 13, Backspace: 8, Escape: 27 };
  const kScanCodes = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
    F1: 59, F2: 60, F3: 61, F4: 62, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  };
  const kBufferSize = 512; // the keyboard buffer of the game's own reader
  const keys = [];
  let wake = null; // resolves the key wait
  let why = 0; // of the last key wait: 0 a key, 1 a line's first key, 2 its next
  let keyAt = 0; // when the key that the game reads next was pressed
  let cutting = false; // the next key wait ends the game before its end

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
    const target = why === 0 ? screenBox : touchKeys;
    if (touchScreen) {
      if (target === touchKeys) touchKeys.focus({ preventScroll: true });
      else if (document.activeElement === touchKeys) touchKeys.blur();
    } else if (document.activeElement !== target) target.focus({ preventScroll: true });
  };
  document.addEventListener('keydown', (e) => {
    // A key that composes (an input method, a dead key) is the field's
    // until the composition gives its characters.
    if (e.isComposing || e.keyCode === 229) return;
    if (e.ctrlKey && !e.altKey && !e.metaKey && (e.key === 'r' || e.key === 'R')) {
      e.preventDefault();
      page.liveRegion.sayWhole();
      return;
    }
    if (!gameFocused()) return;
    const session = page.session;
    if (session.loading()) {
      if (e.ctrlKey || e.altKey || e.metaKey || e.key.length > 1 && e.key !== 'Enter') return;
      e.preventDefault();
      session.startEarly();
      return;
    }
    if (session.starting()) {
      if (e.ctrlKey || e.altKey || e.metaKey || !codesOf(e)) return;
      e.preventDefault();
      session.start();
      return;
    }
    if (!session.playing()) return;
    const codes = codesOf(e);
    if (!codes) return;
    e.preventDefault();
    push(codes, e.timeStamp);
  });
  document.addEventListener('keyup', (e) => {
    if (page.session.playing() && gameFocused() && codesOf(e)) e.preventDefault();
  });

  // The game's key, or -1 when the page ends the game here.
  const readKey = async (kind) => {
    const inPlay = page.inPlay;
    inPlay.live();
    why = kind;
    hooks.why = kind;
    page.views.readsLine(kind !== 0);
    if (page.session.playing() && gameFocused()) focusGame();
    hooks.waits++;
    hooks.waiting = true;
    if (keys.length === 0 && !cutting) inPlay.keep();
    while (keys.length === 0 && !cutting) await new Promise((resolve) => { wake = resolve; });
    wake = null;
    hooks.waiting = false;
    if (cutting) {
      cutting = false;
      keys.length = 0;
      return -1;
    }
    page.sound.keyRead();
    if (hooks.timings) hooks.timings.pressed = keyAt;
    keyAt = performance.now();
    const code = keys.shift();
    inPlay.keyRead(code);
    return code;
  };
  // The game ends at its next key wait, or at this one.
  const cut = () => {
    cutting = true;
    keys.length = 0;
    if (wake) wake();
  };
  return {
    readKey, push, pushText, codeOfCharacter, focusGame, cut,
    why: () => why,
    clear: () => { keys.length = 0; },
  };
};
