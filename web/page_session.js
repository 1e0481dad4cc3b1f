// The game's start and end. Until the first screen (a slow line) a key or
// a tap is kept: the game starts as soon as it has loaded. A game that has
// ended waits for its "Pelaa uudelleen". A game kept in play goes on with
// no tap; "Uusi peli" begins a game anew, and the language switch has the
// game played again to the same wait, in the other language.
const pageSession = (page) => {
  const { $, touchScreen, notice } = page.shared;
  const hooks = page.hooks;
  const { t } = page.language;
  const inPlay = page.inPlay;
  let loading = true, early = false;
  const kEarly = 'Peli alkaa, kun se on latautunut.';
  const kStart = 0, kStartScreenAgain = 1; // the start screen's answers
  let starting = null; // resolves the start screen's wait
  let playing = false;
  let ended = false; // the game has ended; its last screen stays
  let replayNext = false; // the game the page cut short is played again, not begun anew
  const againButton = $('uudelleen'), newGame = $('uusi');

  // Back to the game after a control. A game that has ended leaves the
  // focus on its "Pelaa uudelleen".
  const backToGame = () => {
    if (ended) againButton.focus();
    else if (touchScreen && document.activeElement) document.activeElement.blur();
    if (!ended) page.keys.focusGame();
  };
  const startEarly = () => {
    if (early) return;
    early = true;
    page.sound.startAudio();
    notice(t(kEarly));
  };
  const play = () => {
    playing = true;
    newGame.hidden = false;
    backToGame();
  };
  const start = () => {
    const resolve = starting;
    starting = null;
    if (!page.sound.started()) page.sound.startAudio(); // within the player's gesture, so sound may start
    inPlay.begin();
    play();
    resolve(kStart);
  };
  // A tap before the game plays starts it; false once it plays.
  const tapStarts = () => {
    if (loading) startEarly();
    else if (starting) start();
    else return false;
    return true;
  };
  // The notice that told of the wait goes; one of the store's stays.
  const endEarly = () => {
    if ([kEarly, t(kEarly)].includes($('ilmoitus').textContent)) notice('');
  };
  const waitForStart = () => new Promise((resolve) => {
    loading = false;
    starting = resolve;
    page.language.tellProgram();
    if (early) {
      endEarly();
      start();
    }
  });
  // The game is played again once the game's English, where it is
  // chosen and has been asked for, has come (or cannot come).
  const ready = async () => {
    if (Module.vornulaEnglishFetch) await Module.vornulaEnglishFetch;
    page.language.tellProgram();
  };
  // Reopened with a game in play: it goes on with no tap. Sound may start
  // only with the player's gesture: the first key or touch starts it.
  const resume = async () => {
    loading = false;
    endEarly();
    await ready();
    inPlay.takeUp();
    inPlay.playAgain();
    const wake = () => {
      removeEventListener('keydown', wake, true);
      removeEventListener('pointerdown', wake, true);
      if (!page.sound.started()) page.sound.startAudio();
    };
    addEventListener('keydown', wake, true);
    addEventListener('pointerdown', wake, true);
    play();
  };
  const end = (over) => {
    ended = over;
    hooks.ended = over;
  };
  const waitForEnd = () => {
    playing = false;
    newGame.hidden = true;
    end(true);
    againButton.hidden = false;
    againButton.focus();
    return new Promise((resolve) => {
      againButton.onclick = () => {
        againButton.hidden = true;
        end(false);
        page.keys.clear();
        page.sound.newGame();
        inPlay.begin();
        play();
        resolve();
      };
    });
  };
  // The game that follows one: the same played again, or a new one.
  const nextGame = async (cutShort) => {
    if (!cutShort) {
      inPlay.forget();
      await waitForEnd();
      return false;
    }
    if (!replayNext) {
      inPlay.begin();
      return false;
    }
    replayNext = false;
    await ready();
    inPlay.playAgain();
    return true;
  };
  // Ends the game at its wait, to be played again or begun anew.
  const cut = (playAgain) => {
    replayNext = playAgain;
    page.keys.cut();
  };
  newGame.addEventListener('click', () => {
    if (!playing) return;
    if (!page.sound.started()) page.sound.startAudio();
    page.sound.newGame();
    cut(false);
    backToGame();
  });
  // The screen in the page's new language: the start screen again, or
  // the game played again to where the player is.
  const languageChanged = () => {
    if (starting) {
      const resolve = starting;
      starting = null;
      resolve(kStartScreenAgain);
    } else if (playing) {
      cut(true);
    }
  };
  return {
    waitForStart, resume, nextGame, startEarly, start, tapStarts, backToGame, languageChanged,
    loading: () => loading,
    starting: () => starting !== null,
    playing: () => playing,
  };
};
