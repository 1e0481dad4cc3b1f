// What the page shows from its first paint, before the game's script has
// come (on a slow line, seconds later): the layout for the way the phone
// is held, with the view chosen for it, and the page's own words in the
// player's language. Written into the page at the top of its body, where
// it sets the layout and has the English words fetched before the body is
// shown; the end of the body puts the words in place. The page's script
// takes it over as window.vornulaFirstPaint.
window.vornulaFirstPaint = (() => {
  const root = document.documentElement;
  const parts = (window.vornulaParts = window.vornulaParts || {});
  // What a browser may refuse (a private window): the choice is then
  // this page's only.
  const remembered = (key, value) => {
    try {
      if (value === undefined) return localStorage.getItem(key);
      localStorage.setItem(key, value);
    } catch (error) { /* not kept */ }
    return null;
  };

  // Finnish unless the player chose English, by the button or by a link
  // of the index (?lang=en), whose choice holds from now on; a value the
  // page has no language for leaves the player's own.
  const kLanguage = 'vornula-kieli';
  let asked = new URLSearchParams(location.search).get('lang');
  if (asked !== 'en' && asked !== 'fi') asked = null;
  if (asked) remembered(kLanguage, asked);
  const english = (asked || remembered(kLanguage)) === 'en';
  const choose = (inEnglish) => remembered(kLanguage, inEnglish ? 'en' : 'fi');
  // The English words, a part of their own: written in above where the
  // page is one file, else fetched now, and the body waits for them.
  if (english && !parts.page_en) document.write('<script src="page_en.js"></' + 'script>');
  // A body that a browser shows as it comes (a slow line) is not seen
  // until it has come whole and has its words: its first sight is final.
  root.classList.add('kesken');

  // The page's own words in a language: each text node, aria-label and
  // title put back from its Finnish, or the English for it; the key help
  // is swapped whole. The game's words, the notices and the language
  // button keep theirs.
  const finnish = new Map(); // a text node or an attribute's element → its Finnish
  const kWorded = ['aria-label', 'title'];
  const kOwnWords = ['peliteksti', 'luku', 'ilmoitus', 'ohje', 'kieli'];
  const reword = (words, inEnglish) => {
    const t = (text) => (inEnglish && words && words[text]) || text;
    const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT, {
      acceptNode: (node) => (kOwnWords.includes(node.id) || node.tagName === 'SCRIPT' ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT),
    });
    for (let node = walk.currentNode; node; node = walk.nextNode()) {
      if (node.nodeType === Node.TEXT_NODE) {
        if (!finnish.has(node)) finnish.set(node, node.data);
        node.data = t(finnish.get(node));
        continue;
      }
      for (const name of kWorded) {
        if (!node.hasAttribute(name)) continue;
        const key = node.id + ' ' + name;
        if (!finnish.has(key)) finnish.set(key, node.getAttribute(name));
        node.setAttribute(name, t(finnish.get(key)));
      }
    }
    root.lang = inEnglish ? 'en' : 'fi';
    const button = document.getElementById('kieli');
    button.textContent = inEnglish ? 'Suomeksi' : 'In English';
    button.lang = inEnglish ? 'fi' : 'en';
    const help = document.getElementById('ohje');
    if (!finnish.has('ohje')) finnish.set('ohje', help.innerHTML);
    if (words && words.help) help.innerHTML = inEnglish ? words.help : finnish.get('ohje');
  };
  // The body's words in the player's language, at its end, where it is shown.
  const wordBody = () => {
    if (english && parts.page_en) reword(parts.page_en, true);
    root.classList.remove('kesken');
  };
  const t = (text) => (english && parts.page_en && parts.page_en[text]) || text;

  // How the phone is held, told by the page's size: upright when it is
  // narrow and taller than wide, and still upright while the system
  // keyboard is up for the name and takes half the height (the width
  // stays); on its side when it is low. Upright, the reading view shows
  // the screen as text unless the player chose the PC screen; on its side
  // the PC screen, unless the player chose the reading view there too.
  // The classes of html say which: pysty, vaaka and luku.
  const touchScreen = window.matchMedia('(pointer: coarse)').matches;
  const kReadingView = 'vornula-nakyma', kSidewaysView = 'vornula-nakyma-vaaka';
  let pcUpright = remembered(kReadingView) === 'pc';
  let readingSideways = remembered(kSidewaysView) === 'luku';
  let upright = false, lastWidth = 0;
  const hold = (typing = false) => {
    const w = innerWidth, h = innerHeight;
    upright = touchScreen && w < 720 && (h >= w || (typing && w === lastWidth && upright));
    lastWidth = w;
    const sideways = touchScreen && !upright && h <= 500;
    const reading = upright ? !pcUpright : sideways && readingSideways;
    root.classList.toggle('pysty', upright);
    root.classList.toggle('vaaka', sideways);
    root.classList.toggle('luku', reading);
    return { upright, sideways, reading };
  };
  // The other view for the way the phone is held now, remembered.
  const toggleView = () => {
    if (upright) {
      pcUpright = !pcUpright;
      remembered(kReadingView, pcUpright ? 'pc' : 'luku');
    } else {
      readingSideways = !readingSideways;
      remembered(kSidewaysView, readingSideways ? 'luku' : 'pc');
    }
  };
  hold();
  return { remembered, english, choose, reword, wordBody, t, touchScreen, hold, toggleView };
})();
