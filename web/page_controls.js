// The page's controls beside the game: the sound, full screen, the view,
// a phone's menu and the language, and the notice line ("Uusi peli" is the
// session's). Each control hands the keys back to the game.
const pageControls = (page) => {
  const { $, frame } = page.shared;
  const backToGame = () => page.session.backToGame();
  $('aani').addEventListener('click', () => {
    page.sound.toggle();
    backToGame();
  });
  // Full screen shows the screen with the page's controls under it, at the
  // largest whole scale that fits.
  $('koko').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else if (frame.requestFullscreen) frame.requestFullscreen().catch(() => {});
    page.views.toggleMenu(false);
    backToGame();
  });
  document.addEventListener('fullscreenchange', page.canvas.fit);
  // A browser without full screen for pages (an iPhone's) shows no button for it.
  if (!frame.requestFullscreen) $('koko').hidden = true;
  // A phone's menu holds the controls in the game's place; a control that
  // shows the game (the view, full screen) closes it.
  $('valikko').addEventListener('click', () => {
    page.views.toggleMenu();
    backToGame();
  });
  $('nakyma').addEventListener('click', () => {
    page.views.togglePcScreen();
    page.views.toggleMenu(false);
    backToGame();
  });
  // A notice tells what has just happened: it lasts until the player's
  // next key for the game, or a while in sight, so it shortens the view no
  // longer; a tab out of sight keeps it for when the player comes back.
  const kNoticeMs = 15000;
  const notice = $('ilmoitus');
  let noticeTimer = 0;
  const clearNotice = () => {
    clearTimeout(noticeTimer);
    if (notice.textContent && page.session.playing()) notice.textContent = '';
  };
  const timeNotice = () => {
    clearTimeout(noticeTimer);
    if (notice.textContent && document.visibilityState === 'visible') noticeTimer = setTimeout(clearNotice, kNoticeMs);
  };
  new MutationObserver(timeNotice).observe(notice, { childList: true, characterData: true, subtree: true });
  document.addEventListener('visibilitychange', timeNotice);
  document.addEventListener('keydown', (e) => { if (!(e.target.closest && e.target.closest('button, a, summary'))) clearNotice(); }, true);
  for (const keyed of [$('ruutu'), $('nappainrivi')]) keyed.addEventListener('pointerdown', clearNotice, true);
  $('kieli').addEventListener('click', async () => {
    page.language.toggle();
    await page.language.use();
    page.language.tellProgram();
    page.session.languageChanged();
    backToGame();
  });
};
