// The page's controls beside the game: the sound, full screen, the view
// and the language. Each hands the keys back to the game.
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
  $('kieli').addEventListener('click', async () => {
    page.language.toggle();
    await page.language.use();
    page.language.tellProgram();
    backToGame();
  });
};
