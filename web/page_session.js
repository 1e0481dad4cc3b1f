// The game's start and end. Until the first screen (a slow line) a key or
// a tap is kept: the game starts as soon as it has loaded. A game that has
// ended waits for its "Pelaa uudelleen".
const pageSession = (page) => {
  const { $, touchScreen, notice } = page.shared;
  const hooks = page.hooks;
  const { t } = page.language;
  let loading = true, early = false;
  const kEarly = 'Peli alkaa, kun se on latautunut.';
  let starting = null; // resolves the start screen's wait
  let playing = false;
  let ended = false; // the game has ended; its last screen stays
  const again = $('uudelleen');

  // Back to the game after a control. A game that has ended leaves the
  // focus on its "Pelaa uudelleen".
  const backToGame = () => {
    if (ended) again.focus();
    else if (touchScreen && document.activeElement) document.activeElement.blur();
    if (!ended) page.keys.focusGame();
  };
  const startEarly = () => {
    if (early) return;
    early = true;
    page.sound.startAudio();
    notice(t(kEarly));
  };
  const start = () => {
    const resolve = starting;
    starting = null;
    if (!page.sound.started()) page.sound.startAudio(); // within the player's gesture, so sound may start
    playing = true;
    backToGame();
    resolve();
  };
  // A tap before the game plays starts it; false once it plays.
  const tapStarts = () => {
    if (loading) startEarly();
    else if (starting) start();
    else return false;
    return true;
  };
  const waitForStart = () => new Promise((resolve) => {
    loading = false;
    starting = resolve;
    page.language.tellProgram();
    if (early) {
      // The notice that told of the wait goes; one of the store's stays.
      if ([kEarly, t(kEarly)].includes($('ilmoitus').textContent)) notice('');
      start();
    }
  });
  const end = (over) => {
    ended = over;
    hooks.ended = over;
  };
  const waitForNewGame = () => {
    playing = false;
    end(true);
    again.hidden = false;
    again.focus();
    return new Promise((resolve) => {
      again.onclick = () => {
        again.hidden = true;
        end(false);
        page.keys.clear();
        page.sound.newGame();
        playing = true;
        backToGame();
        resolve();
      };
    });
  };
  return {
    waitForStart, waitForNewGame, startEarly, start, tapStarts, backToGame,
    loading: () => loading,
    starting: () => starting !== null,
    playing: () => playing,
  };
};
