// The page's language: Finnish unless the player chose English (the
// button, or a link of the index with ?lang=en), whatever the browser's
// own language: the page's words follow at once, the game's from the next
// text it writes. The English words are a part of their own, loaded only
// for English.
const pageLanguage = (page) => {
  const { $, root, remembered, part } = page.shared;
  // The page's own words in the player's language: Finnish as written
  // here, or the English part's word for it.
  let words = null;
  const t = (text) => (words && words[text]) || text;

  const kLanguage = 'vornula-kieli';
  // A link's choice holds from now on; a value the page has no language
  // for leaves the player's own.
  let asked = new URLSearchParams(location.search).get('lang');
  if (asked !== 'en' && asked !== 'fi') asked = null;
  if (asked) remembered(kLanguage, asked);
  let english = (asked || remembered(kLanguage)) === 'en';
  const finnish = new Map(); // a text node or an attribute's element → its Finnish
  const kWorded = ['aria-label', 'title'];
  const kOwnWords = ['peliteksti', 'luku', 'ilmoitus', 'ohje', 'kieli'];
  const reword = () => {
    const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_ELEMENT, {
      // The game's words, the notices, the help (swapped whole) and the button itself keep theirs.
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
    root.lang = english ? 'en' : 'fi';
    const button = $('kieli');
    button.textContent = english ? 'Suomeksi' : 'In English';
    button.lang = english ? 'fi' : 'en';
    if (words && words.help) $('ohje').innerHTML = english ? words.help : finnish.get('ohje');
  };
  // The program's own language hook; before the program has come, the
  // choice its start screen and its fetch of the game's English read.
  const tellProgram = () => {
    if (typeof Module._vornula_set_language === 'function') Module._vornula_set_language(english ? 1 : 0);
    else Module.vornulaLanguage = english ? 1 : 0;
  };
  // The page in its language: its words, and the labels the other sides
  // word by their state.
  const use = async () => {
    if (english && !words) {
      try {
        words = await part('page_en');
      } catch (error) {
        english = false; // offline before it was ever loaded: the page stays Finnish
      }
    }
    if (!english) words = null;
    if (words && !finnish.has('ohje')) finnish.set('ohje', $('ohje').innerHTML);
    reword();
    page.sound.showSwitch();
    page.views.layout();
  };
  const toggle = () => {
    english = !english;
    remembered(kLanguage, english ? 'en' : 'fi');
  };
  return { t, english: () => english, tellProgram, use, toggle };
};
