// The reading view: on a phone held upright the game's screen is shown as
// text at a size a phone can be read at, made from the same screen the
// canvas shows (its rows and their colours), so it follows every screen.
// Rows written to fit 80 columns flow into paragraphs that wrap to the
// width; the panel's name and place number stand on one line. Shading,
// blocks and frame lines are left out. Every key the wait takes has a
// target to tap, as the page reads them from the screen: an option's or
// an item's row is a button, a question has its yes and no, a message's
// "PAINA ENTER" is its continue button (and a tap on its text goes on
// too, while the options wait disabled); the page's bar of keys under the
// view keeps only the commands and Enter. Loaded by the page only where it is shown.
(window.vornulaParts = window.vornulaParts || {}).reading_view = ({ box, t, heap, waitTargets }) => {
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
  // row's number on the screen unless that is null.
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
    if (row !== null) into.dataset.row = row;
    return into;
  };
  // A message's row, its "PAINA ENTER" (from `from` on) the button that
  // closes the message.
  const messageRow = (kept, from, i) => {
    const row = paint(element('span'), kept.slice(0, from), i);
    const button = paint(element('button', { type: 'button', className: 'jatka' }), kept.slice(from), null);
    button.dataset.key = 'Enter';
    row.append(button);
    return row;
  };

  // The targets of a wait that the screen shows no letter for: a
  // question's yes and no.
  const answers = () => {
    const pair = element('div', { className: 'vastaus' });
    for (const [key, word] of [['y', 'Kyllä'], ['n', 'Ei']]) {
      pair.append(element('button', { type: 'button', textContent: t(word) }));
      pair.lastChild.dataset.key = key;
    }
    return pair;
  };
  let active = false;
  const shown = {
    get active() { return active; },
    set active(on) { active = on; },
    show(text, cells, keyWait = true) {
      if (!active || !cells) return;
      const bytes = heap();
      const { wait, rows } = waitTargets(text);
      // A message takes any key only to close it, a question any key but
      // y as its no: the options and commands wait disabled meanwhile.
      const closed = wait === 'message' || wait === 'question';
      const out = document.createDocumentFragment();
      let paragraph = null, panel = null, last = 0; // the last text row's length
      text.split('\n').forEach((row, i) => {
        const kept = cellsOf(row, i, bytes, cells);
        if (!kept || !kept.length) {
          paragraph = null;
          return;
        }
        const line = kept.map((c) => c.ch).join('');
        const role = rows[i] || {};
        if (role.role === 'option' || role.role === 'item') {
          out.append(paint(element('button', { type: 'button', className: 'valinta', disabled: closed }), kept, i));
          out.lastChild.dataset.key = role.key;
          paragraph = null;
        } else if (kPanel.test(line)) {
          if (panel) panel.append(' · ');
          else out.append((panel = element('p', { className: 'paneeli' })));
          panel.append(paint(element('span'), kept, i));
          paragraph = null;
        } else {
          if (paragraph) paragraph.append(last >= kWrapped ? ' ' : element('br'));
          else out.append((paragraph = element('p')));
          if (role.role === 'message' && wait === 'message') {
            // The row's "PAINA ENTER" is the button that closes the message.
            paragraph.append(messageRow(kept, kept.length - role.length, i));
          } else paragraph.append(paint(element('span'), kept, i));
          last = row.length;
          if (role.role === 'question' && wait === 'question') {
            out.append(answers());
            paragraph = null;
          }
        }
      });
      view.replaceChildren(out); // the page places the reader in it
      // A message, or a page of nothing but text, goes on with a tap
      // anywhere on it; while a line is read, a tap opens the keyboard.
      const typing = document.documentElement.classList.contains('rivi');
      if (keyWait && !typing && (closed || wait === 'text')) view.dataset.key = 'Enter';
      else delete view.dataset.key;
    },
  };
  return shown;
};
