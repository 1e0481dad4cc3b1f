// What a screen reader hears: the program's narration gives the words
// that are new at each wait (the same words the terminal and the window
// say), and the live region is given them. Ctrl+R gives it the whole
// screen's words again.
const pageLiveRegion = (page) => {
  const hooks = page.hooks;
  const reader = page.shared.$('peliteksti');
  let again = 0; // the pending renewal of a repeat
  const say = (words) => {
    clearTimeout(again);
    if (hooks.said) hooks.said.push(words);
    reader.textContent = words;
  };
  // The region emptied first and given the words a moment later, so that
  // a reader hears them even where they are the words it holds.
  const sayWhole = () => {
    if (Module.vornulaBackend === undefined) return;
    const words = UTF8ToString(Module._vornula_whole_words(Module.vornulaBackend));
    reader.textContent = '';
    clearTimeout(again);
    again = setTimeout(() => say(words), 50);
  };
  return { say, sayWhole };
};
