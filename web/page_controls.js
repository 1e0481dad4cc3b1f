// The page's controls beside the game: the sound, full screen, the view
// and the language ("Uusi peli" is the session's). Each hands the keys
// back to the game.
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
    backToGame();
  });
  document.addEventListener('fullscreenchange', page.canvas.fit);
  // A browser without full screen for pages (an iPhone's) shows no button for it.
  if (!frame.requestFullscreen) $('koko').hidden = true;
  $('nakyma').addEventListener('click', () => {
    page.views.togglePcScreen();
    page.canvas.fit();
    backToGame();
  });
  $('kieli').addEventListener('click', async () => {
    page.language.toggle();
    await page.language.use();
    page.language.tellProgram();
    page.session.languageChanged();
    backToGame();
  });
};
