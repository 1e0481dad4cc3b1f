// What the page's sides share, as page.shared: its elements, the choices
// the browser keeps for the player, the parts loaded when first wanted and
// the notice line.
const pageShared = () => {
  const $ = (id) => document.getElementById(id);
  // What a browser may refuse (a private window): the choice is then
  // this page's only.
  const remembered = window.vornulaFirstPaint.remembered;
  // The page's parts that only some players need, each its own script
  // beside the page (inlined in the single file): loaded when first wanted.
  const parts = (window.vornulaParts = window.vornulaParts || {});
  const part = (name) => parts[name] ? Promise.resolve(parts[name]) : new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = name + '.js';
    script.onload = () => resolve(parts[name]);
    script.onerror = reject;
    document.head.append(script);
  });
  return {
    $,
    frame: $('kehys'), // the screen and the controls: what full screen shows
    screenBox: $('ruutu'),
    touchKeys: $('nappaimisto'), // the field a touch screen's keyboard types into
    root: document.documentElement,
    touchScreen: window.vornulaFirstPaint.touchScreen,
    remembered,
    part,
    notice: (text) => { $('ilmoitus').textContent = text; },
  };
};
