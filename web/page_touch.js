// The touch screen's keys: while the game reads a line a tap on the
// screen focuses a field over it, and what the field would receive
// becomes keys instead; the bar of keys under the screen and the reading
// view's targets are keys of their own.
const pageTouch = (page) => {
  const { $, screenBox, touchKeys } = page.shared;
  const keys = page.keys;
  // The key of a tapped key or option (its label's colours are spans in it).
  const keyOf = (e) => { const keyed = e.target.closest && e.target.closest('[data-key]'); return keyed && keyed.dataset.key; };
  screenBox.addEventListener('pointerdown', (e) => {
    if (keyOf(e)) return; // an option of the reading view
    if (!page.session.tapStarts() && keys.why() !== 0) touchKeys.focus({ preventScroll: true });
  });
  touchKeys.addEventListener('beforeinput', (e) => {
    // A composition's text comes with its events, below; it cannot be
    // cancelled, and the field is emptied when it ends.
    if (e.isComposing || e.inputType === 'insertCompositionText') return;
    e.preventDefault();
    if (!page.session.playing()) return;
    if (e.inputType === 'deleteContentBackward') keys.push([8]);
    else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') keys.push([13]);
    else keys.pushText(e.data || (e.dataTransfer && e.dataTransfer.getData('text/plain')) || ''); // a paste's or a drop's in its data
  });
  // A keyboard that composes (a phone's, an input method) shows the word
  // it is making at every step: the game gets each character once, as soon
  // as it appears, and a Backspace for each one the keyboard takes back.
  let composed = ''; // the characters of this composition the game has got
  const compose = (text) => {
    let kept = '';
    for (const ch of text) if (keys.codeOfCharacter(ch) >= 0) kept += ch;
    const was = [...composed], now = [...kept];
    let same = 0;
    while (same < was.length && same < now.length && was[same] === now[same]) ++same;
    if (page.session.playing()) {
      for (let i = same; i < was.length; ++i) keys.push([8]);
      keys.pushText(now.slice(same).join(''));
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
  // Text that came with no beforeinput to take it (some keyboards and
  // editing commands give only the input) is in the field: it is the game's.
  touchKeys.addEventListener('input', (e) => {
    if (e.isComposing) return;
    if (touchKeys.value && page.session.playing()) keys.pushText(touchKeys.value);
    touchKeys.value = '';
  });
  // q by touch asks first: beside Enter, one slip would end the game.
  // Only the answer yes is the game's q; the keyboard's q is the game's
  // as it is.
  const quitQuestion = $('lopetus');
  const askToQuit = () => {
    if (!quitQuestion.open) quitQuestion.showModal();
  };
  $('lopeta').addEventListener('click', () => {
    quitQuestion.close();
    if (page.session.playing()) keys.push([keys.codeOfCharacter('q')]);
  });
  $('jatka').addEventListener('click', () => quitQuestion.close());
  quitQuestion.addEventListener('close', () => page.session.backToGame());

  // The bar of keys under the screen on a touch screen: a tap is the key,
  // and the focus stays where it was, so no system keyboard opens.
  // The reading view's targets are keys the same way.
  const bar = $('nappainrivi');
  const tapKey = (e) => {
    const key = keyOf(e);
    if (!key || page.session.tapStarts() || !page.session.playing()) return;
    if (key === 'q' && e.target.closest('.komento')) askToQuit(); // not an item's q
    else keys.push(key === 'Enter' ? [13] : [keys.codeOfCharacter(key)]);
  };
  for (const keyed of [bar, screenBox]) {
    keyed.addEventListener('pointerdown', (e) => { if (keyOf(e)) e.preventDefault(); });
    keyed.addEventListener('click', tapKey);
  }
};
