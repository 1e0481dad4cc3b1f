// The page's language: Finnish unless the player chose English (the
// button, or a link of the index with ?lang=en), whatever the browser's
// own language: the page's words follow at once, the game's from the next
// text it writes. The English words are a part of their own, loaded only
// for English.
const pageLanguage = (page) => {
  const { part } = page.shared;
  // The page's own words in the player's language: Finnish as written
  // here, or the English part's word for it (there from the first paint
  // where the page opened in English).
  const first = window.vornulaFirstPaint;
  let english = first.english;
  let words = window.vornulaParts.page_en || null;
  const t = (text) => (english && words && words[text]) || text;
  const reword = () => first.reword(words, english);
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
    reword();
    page.sound.showSwitch();
    page.views.layout();
  };
  const toggle = () => {
    english = !english;
    first.choose(english);
  };
  return { t, english: () => english, tellProgram, use, toggle };
};
