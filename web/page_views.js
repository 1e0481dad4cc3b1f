// The screen as the player sees it: the PC screen, or on a phone the
// reading view, which shows the screen as text (upright unless the player
// chose the PC screen, on its side where they chose it), with a phone's
// menu in its place while it is open; and the screen's text, for the
// reading view, the live region and the tests.
const pageViews = (page) => {
  const { $, root, screenBox, touchKeys, part } = page.shared;
  const hooks = page.hooks;
  const { t } = page.language;
  let view = null; // the reading view, where it is shown
  // The screen last given, to show it again; whether the game waits at it.
  const latest = { text: '', cells: 0, keyWait: false };
  const readingPlace = page.readingPlace;
  const showInView = (text, cells, keyWait) => {
    page.keyBar.offer(text, root.classList.contains('luku'));
    if (!view) return;
    view.show(text, cells, keyWait);
    readingPlace.place(text, root.classList.contains('rivi'));
  };
  const mirror = (text, keyWait, cells) => {
    Object.assign(latest, { text, cells, keyWait: Boolean(keyWait) });
    if (keyWait) {
      hooks.screenText = text;
      if (hooks.screens) hooks.screens.push(text);
    }
    showInView(text, cells, latest.keyWait);
  };
  // The line as it is typed: the screen as it is, and the reading view
  // shows it; the reader hears the line once it has been typed.
  const typed = (text, cells) => {
    hooks.screenText = text;
    Object.assign(latest, { text, cells, keyWait: true });
    showInView(text, cells, true);
  };
  // The screen was given before its wait: the reading view, which keeps a
  // typed line in sight, shows it again where the kind of wait has changed.
  const readsLine = (line) => {
    if (root.classList.contains('rivi') === line) return;
    root.classList.toggle('rivi', line);
    showInView(latest.text, latest.cells, latest.keyWait);
  };

  // How the phone is held and the view chosen for it, as the page has
  // shown them from its first paint; and a phone's menu, which shows the
  // page's controls in the game's place.
  const first = window.vornulaFirstPaint;
  let menuOpen = false;
  const viewButton = $('nakyma'), menuButton = $('valikko');
  const layout = () => {
    const { upright, sideways, reading } = first.hold(document.activeElement === touchKeys);
    root.classList.toggle('valikossa', menuOpen && (upright || sideways));
    menuButton.textContent = t(menuOpen ? 'Takaisin peliin' : 'Valikko');
    menuButton.setAttribute('aria-expanded', String(menuOpen));
    viewButton.textContent = t(reading ? 'PC-ruutu' : 'Lukunäkymä');
    viewButton.setAttribute('aria-pressed', String(!reading));
    if (reading && !view) {
      part('reading_view').then((make) => {
        if (!view) {
          view = make({ box: screenBox, t, heap: () => HEAPU8, waitTargets: page.waitTargets });
          readingPlace.follow($('luku'));
        }
        layout();
      }).catch(() => {});
    }
    if (view) view.active = reading;
    showInView(latest.text, latest.cells, latest.keyWait);
  };
  const togglePcScreen = () => {
    first.toggleView();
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
