// The screen as the player sees it: the PC screen, or on a phone held
// upright the reading view, which shows the screen as text; and the
// screen's text, for the reading view, the live region and the tests.
const pageViews = (page) => {
  const { $, root, screenBox, touchKeys, touchScreen, remembered, part } = page.shared;
  const hooks = page.hooks;
  const { t } = page.language;
  let view = null; // the reading view, where it is shown
  const latest = { text: '', cells: 0 }; // the screen last given, to show it again
  const readingPlace = page.readingPlace;
  const showInView = (text, cells) => {
    if (!view) return;
    view.show(text, cells);
    readingPlace.place(text, root.classList.contains('rivi'));
  };
  const mirror = (text, keyWait, cells) => {
    Object.assign(latest, { text, cells });
    if (keyWait) {
      hooks.screenText = text;
      if (hooks.screens) hooks.screens.push(text);
    }
    showInView(text, cells);
    page.liveRegion.hear(text, keyWait);
  };
  // The line as it is typed: the screen as it is, and the reading view
  // shows it; the reader hears the line once it has been typed.
  const typed = (text, cells) => {
    hooks.screenText = text;
    Object.assign(latest, { text, cells });
    showInView(text, cells);
  };
  // The screen was given before its wait: the reading view, which keeps a
  // typed line in sight and reads any other screen from its top, shows it
  // again where the kind of wait has changed.
  const readsLine = (line) => {
    if (root.classList.contains('rivi') === line) return;
    root.classList.toggle('rivi', line);
    showInView(latest.text, latest.cells);
  };

  // How the phone is held, told by the page's size: upright when it is
  // narrow and taller than wide, and still upright while the system
  // keyboard is up for the name and takes half the height (the width
  // stays); on its side when it is low. Upright, the reading view shows
  // the screen as text unless the player chose the PC screen; on its side
  // the PC screen, unless the player chose the reading view there too.
  let upright = false, sideways = false, lastWidth = 0;
  const kReadingView = 'vornula-nakyma', kSidewaysView = 'vornula-nakyma-vaaka';
  let pcScreen = remembered(kReadingView) === 'pc';
  let readingSideways = remembered(kSidewaysView) === 'luku';
  let menuOpen = false; // a phone's menu: the page's controls in the game's place
  const viewButton = $('nakyma'), menuButton = $('valikko');
  const layout = () => {
    const w = innerWidth, h = innerHeight;
    const typing = document.activeElement === touchKeys && w === lastWidth;
    upright = touchScreen && w < 720 && (h >= w || (typing && upright));
    sideways = touchScreen && !upright && h <= 500;
    lastWidth = w;
    root.classList.toggle('pysty', upright);
    root.classList.toggle('vaaka', sideways);
    root.classList.toggle('valikossa', menuOpen && (upright || sideways));
    menuButton.textContent = t(menuOpen ? 'Takaisin peliin' : 'Valikko');
    menuButton.setAttribute('aria-expanded', String(menuOpen));
    const reading = upright ? !pcScreen : sideways && readingSideways;
    root.classList.toggle('luku', reading);
    viewButton.textContent = t(reading ? 'PC-ruutu' : 'Lukunäkymä');
    viewButton.setAttribute('aria-pressed', String(!reading));
    if (reading && !view) {
      part('reading_view').then((make) => {
        if (!view) {
          view = make({ box: screenBox, t, heap: () => HEAPU8 });
          readingPlace.follow($('luku'));
        }
        layout();
      }).catch(() => {});
    }
    if (view) view.active = reading;
    if (reading) showInView(latest.text, latest.cells);
  };
  // The view chosen for the way the phone is held now.
  const togglePcScreen = () => {
    if (upright) {
      pcScreen = !pcScreen;
      remembered(kReadingView, pcScreen ? 'pc' : 'luku');
    } else {
      readingSideways = !readingSideways;
      remembered(kSidewaysView, readingSideways ? 'luku' : 'pc');
    }
    layout();
  };
  const toggleMenu = (open = !menuOpen) => {
    menuOpen = open;
    layout();
    page.canvas.fit();
  };
  window.addEventListener('resize', () => { layout(); page.canvas.fit(); });
  return { mirror, typed, readsLine, layout, togglePcScreen, toggleMenu };
};
