// The reading view: on a phone held upright the game's screen is shown as
// text at a size a phone can be read at, made from the same screen the
// canvas shows (its rows and their colours), so it follows every screen.
// Rows written to fit 80 columns flow into paragraphs that wrap to the
// width; an option's row is a button that a tap chooses; the panel's name
// and place number stand on one line. Shading, blocks and frame lines are
// left out. Loaded by the page only where it is shown.
(window.vornulaParts = window.vornulaParts || {}).reading_view = ({ box, heap }) => {
  // How its text looks, with the page: only where it is loaded (the page
  // lays it out from its first paint).
  const style = document.createElement('style');
  style.textContent = `
#luku p { margin: 0 0 0.5rem; }
#luku button { display: block; width: 100%; min-height: 44px; margin: 0 0 0.3rem; text-align: left; white-space: normal; background: #000; }
/* The phone's keyboard is up for the name and takes half the view: the name's line and Enter stay in sight. */
@media (max-height: 600px) {
  .rivi.luku #nappainrivi button:not(.enter), .rivi.luku nav, .rivi.luku #ohjaimet, .rivi.luku details { display: none; }
}`;
  document.head.append(style);
  const view = document.createElement('div');
  view.id = 'luku';
  view.tabIndex = 0; // a long screen scrolls, also by the keyboard
  box.append(view);
  // The PC's text colours as black can carry them for any eye (the dark
  // ones lightened to a contrast of 4.5 or more); the rows' backgrounds
  // are left out, as some of the PC's pairs (light red on blue) are too
  // faint to read at a phone's size.
  const kColours = ['#777', '#88f', '#0a0', '#0aa', '#f55', '#f5f', '#d70', '#aaa', '#888', '#88f', '#5f5', '#5ff', '#f55', '#f5f', '#ff5', '#fff'];
  const kShading = /[░▒▓█▀▄▌▐■]/u;
  const kDrawing = /^[\s─━│┃┄-┋┌-╿\-=_]*$/u;
  const kOption = /^([A-Za-z])\) /;
  const kPanel = /^(NIMI|PAIKAN NUMERO|Paikka nro\.|NAME|PLACE)/i;
  const kWrapped = 60; // a row at least this long was broken for the width
  const element = (tag, props = {}) => Object.assign(document.createElement(tag), props);

  // A row's characters with their colours, shading left out and the
  // blanks at either end trimmed; null for a row of nothing but drawing.
  const cellsOf = (row, i, bytes, cells) => {
    const kept = [];
    [...row].forEach((ch, column) => {
      if (kShading.test(ch)) return;
      const at = cells + 3 * (i * 80 + column);
      kept.push({ ch, fg: bytes[at + 1] });
    });
    while (kept.length && kept[0].ch === ' ') kept.shift();
    while (kept.length && kept[kept.length - 1].ch === ' ') kept.pop();
    return kDrawing.test(kept.map((c) => c.ch).join('')) ? null : kept;
  };
  // The row as spans of its colours, in `into`, which is named by the
  // row's number on the screen.
  const paint = (into, kept, row) => {
    for (let from = 0; from < kept.length;) {
      const { fg } = kept[from];
      let to = from;
      while (to < kept.length && kept[to].fg === fg) ++to;
      const span = element('span', { textContent: kept.slice(from, to).map((c) => c.ch).join('') });
      span.style.color = kColours[fg];
      into.append(span);
      from = to;
    }
    into.dataset.row = row;
    return into;
  };

  const shown = {
    active: false,
    show(text, cells) {
      if (!this.active || !cells) return;
      const bytes = heap();
      const out = document.createDocumentFragment();
      let paragraph = null, panel = null, last = 0; // the last text row's length
      text.split('\n').forEach((row, i) => {
        const kept = cellsOf(row, i, bytes, cells);
        if (!kept || !kept.length) {
          paragraph = null;
          return;
        }
        const line = kept.map((c) => c.ch).join('');
        const option = kOption.exec(line);
        if (option) {
          out.append(paint(element('button', { type: 'button', className: 'valinta' }), kept, i));
          out.lastChild.dataset.key = option[1].toLowerCase();
          paragraph = null;
        } else if (kPanel.test(line)) {
          if (panel) panel.append(' · ');
          else out.append((panel = element('p', { className: 'paneeli' })));
          panel.append(paint(element('span'), kept, i));
          paragraph = null;
        } else {
          if (paragraph) paragraph.append(last >= kWrapped ? ' ' : element('br'));
          else out.append((paragraph = element('p')));
          paragraph.append(paint(element('span'), kept, i));
          last = row.length;
        }
      });
      view.replaceChildren(out); // the page places the reader in it
    },
  };
  return shown;
};
