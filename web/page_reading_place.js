// Where the reading view is read from as one screen follows another. A
// screen that keeps its top (a message under the place, a conversation's
// next lines, also where the screen scrolled up to make room for them)
// leaves the reader where they were and brings its new rows into sight;
// any other screen (a new place) is read from its top. Shown again with
// the same screen (the phone turned and the text wrapped anew, the view
// hidden for a while), the row at the view's top stays there.
const pageReadingPlace = () => {
  let before = null; // the rows the view last showed
  let anchor = null; // the row at the view's top: its number, and how far into it the view begins
  let placed = null; // where the reader was last placed: the view's size and scroll
  const sizeOf = (view) => `${view.clientWidth}x${view.clientHeight}`;
  const viewOf = () => document.getElementById('luku');
  const rowsOf = (view) => view.querySelectorAll('[data-row]');
  const seen = (view) => view.clientHeight > 0;
  // A row's top and bottom in the view's scrolled content.
  const extent = (view, row) => {
    const from = view.getBoundingClientRect().top - view.scrollTop, box = row.getBoundingClientRect();
    return { top: box.top - from, bottom: box.bottom - from };
  };
  const keepAnchor = (view) => {
    if (!seen(view)) return;
    const row = [...rowsOf(view)].find((r) => extent(view, r).bottom > view.scrollTop);
    anchor = row ? { row: Number(row.dataset.row), into: view.scrollTop - extent(view, row).top } : null;
  };
  // The anchor's row, `shift` rows higher now, back at the view's top;
  // false where it is gone.
  const backToAnchor = (view, shift) => {
    const row = anchor && view.querySelector(`[data-row="${anchor.row - shift}"]`);
    if (row) view.scrollTop = extent(view, row).top + anchor.into;
    return Boolean(row);
  };

  // The rows of `rows` that are new against `old`: the first and the last
  // that changed, and by how many rows the screen scrolled up; null for a
  // screen whose first text row is not the old one's.
  const kScrollSlack = 2; // the rows at the bottom that a scrolled screen writes anew
  const newRows = (old, rows) => {
    const top = rows.findIndex((row) => row.trim());
    if (!old || top < 0) return null;
    for (let shift = 0; shift < rows.length; ++shift) {
      const same = (i) => rows[i] === old[i + shift];
      let first = 0;
      while (first < rows.length && same(first)) ++first;
      if (first <= top || (shift > 0 && first < rows.length - shift - kScrollSlack)) continue;
      let last = rows.length - 1;
      while (last >= first && same(last)) --last;
      return { shift, first, last };
    }
    return null;
  };
  // The rows from `first` to `last` into sight, as many as fit, the first
  // of them foremost, with a little room under the last.
  const kRoom = 8;
  const bringIntoSight = (view, first, last) => {
    const fresh = [...rowsOf(view)].filter((r) => r.dataset.row >= first && r.dataset.row <= last);
    if (!fresh.length) return;
    const top = extent(view, fresh[0]).top, bottom = extent(view, fresh[fresh.length - 1]).bottom + kRoom;
    const height = view.clientHeight;
    if (top < view.scrollTop || bottom - top > height) view.scrollTop = top;
    else if (bottom > view.scrollTop + height) view.scrollTop = bottom - height;
  };

  // The view just drawn `text`: where it is read from. While a line is
  // typed (the name), the line stays in sight above the phone's keyboard.
  const place = (text, typing) => {
    const view = viewOf();
    if (!view || !seen(view)) return;
    const rows = text.split('\n');
    // The same screen keeps its anchor, also where the view is too short
    // for the anchor's row to stand at its top: turned back, it stands there.
    const same = !typing && before && text === before.join('\n');
    if (typing && view.lastChild) view.lastChild.scrollIntoView({ block: 'nearest' });
    else if (same) backToAnchor(view, 0);
    else {
      const fresh = newRows(before, rows);
      if (!fresh) view.scrollTop = 0;
      else {
        backToAnchor(view, fresh.shift);
        bringIntoSight(view, fresh.first, fresh.last);
      }
    }
    before = typing ? null : rows; // the screen after the line is read from its top
    if (!same) keepAnchor(view);
    placed = { size: sizeOf(view), top: view.scrollTop };
  };
  // The reader's own scrolling moves the anchor. The placing's own scroll
  // does not, nor one where the view has another size than it was placed
  // in (hidden, or turned and not yet placed again): that is the browser's,
  // fitting the text to it.
  const follow = (view) => view.addEventListener('scroll', () => {
    if (placed && sizeOf(view) === placed.size && view.scrollTop !== placed.top) keepAnchor(view);
  }, { passive: true });
  return { place, follow };
};
