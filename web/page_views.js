// The screen as the player sees it: the PC screen, or on a phone held
// upright the reading view, which shows the screen as text; and the
// screen's text, for the reading view and the tests.
const pageViews = (page) => {
  const { $, root, screenBox, touchKeys, touchScreen, remembered, part } = page.shared;
  const hooks = page.hooks;
  const { t } = page.language;
  let view = null; // the reading view, where it is shown
  // The screen last given, to show it again; whether the game waits at it.
  const latest = { text: '', cells: 0, keyWait: false };
  const mirror = (text, keyWait, cells) => {
    Object.assign(latest, { text, cells, keyWait: Boolean(keyWait) });
    if (keyWait) {
      hooks.screenText = text;
      if (hooks.screens) hooks.screens.push(text);
    }
    if (view) view.show(text, cells, latest.keyWait);
  };
  // The line as it is typed: the screen as it is, and the reading view
  // shows it; the reader hears the line once it has been typed.
  const typed = (text, cells) => {
    hooks.screenText = text;
    Object.assign(latest, { text, cells, keyWait: true });
    if (view) view.show(text, cells, true);
  };
  // The screen was given before its wait: the reading view, which keeps a
  // typed line in sight and reads any other screen from its top, shows it
  // again where the kind of wait has changed.
  const readsLine = (line) => {
    if (root.classList.contains('rivi') === line) return;
    root.classList.toggle('rivi', line);
    if (view) view.show(latest.text, latest.cells, latest.keyWait);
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
        view = view || make({ box: screenBox, t, heap: () => HEAPU8, waitTargets: page.waitTargets });
        layout();
      }).catch(() => {});
    }
    if (view) view.active = reading;
    if (reading && view) view.show(latest.text, latest.cells, latest.keyWait);
  };
  const togglePcScreen = () => {
    pcScreen = !pcScreen;
    remembered(kReadingView, pcScreen ? 'pc' : 'luku');
    layout();
  };
  window.addEventListener('resize', () => { layout(); page.canvas.fit(); });
  return { mirror, typed, readsLine, layout, togglePcScreen };
};
