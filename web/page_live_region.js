// What a screen reader hears: the live region hears what is new since it
// last spoke, each text once until the next key: a title's texts once, a
// turn's new lines and not the whole screen. A row that changed says
// itself and the rows of its block after it (a new place says all its
// options, also those that stand where the last place had the same; a
// block's rows stand at most one blank row apart); a message gone with
// nothing in its place is told as closed. Rows of only shading, blocks
// and frame lines say nothing.
const pageLiveRegion = (page) => {
  const hooks = page.hooks;
  const kDrawing = /^[\s░▒▓█▀▄▌▐■─━│┃┄-┋┌-╿\-=_]*$/u;
  const lines = { rows: [], said: new Set() };
  const reader = page.shared.$('peliteksti');
  const hear = (text, keyWait) => {
    const rows = text.split('\n');
    const news = [];
    let block = false, gone = false, blanks = 0;
    rows.forEach((row, i) => {
      const line = row.trim();
      if (!line) {
        if (row !== lines.rows[i] && !kDrawing.test(lines.rows[i] || '')) gone = true;
        if (++blanks > 1) block = false;
        return;
      }
      blanks = 0;
      block = !kDrawing.test(line) && (block || row !== lines.rows[i]);
      if (!block || lines.said.has(line)) return;
      lines.said.add(line);
      news.push(line);
    });
    lines.rows = rows;
    if (news.length === 0 && gone && keyWait) news.push(page.language.t('Viesti suljettu.'));
    if (news.length === 0) return;
    const words = news.join('\n');
    if (hooks.said) hooks.said.push(words);
    reader.textContent = words;
  };
  // After a key, a text may be said again.
  return { hear, keyRead: () => lines.said.clear() };
};
