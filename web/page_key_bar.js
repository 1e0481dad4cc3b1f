// The bar of keys on a touch screen: the keys the current wait takes, as
// page.waitTargets reads them from the screen. Beside the PC screen (on
// its side, or upright where the player chose it) the bar is the only
// target to tap: it offers the options' and items' letters, a question's
// yes and no, the commands the screen lists and Enter. The reading view
// has the options and answers on its text, so the bar beside it keeps
// only the commands and Enter. While a message or a question waits, any
// key only closes it: the commands are there, disabled, so that the bar
// keeps its shape. Enter is always there (the name, the inventory's way
// back); on its side it stands at the column's top and the wait's own
// keys follow it, so both are in sight however long the column.
const pageKeyBar = (page) => {
  const { $ } = page.shared;
  const { t } = page.language;
  const bar = $('nappainrivi');
  const button = (key, label, className = '') => {
    const made = Object.assign(document.createElement('button'), { type: 'button', textContent: label, className });
    made.dataset.key = key;
    return made;
  };
  const enter = bar.querySelector('.enter');
  // The keys offered last, so that a screen that takes the same keys
  // leaves the bar as it is.
  let offered = '';
  const offer = (text, reading) => {
    const { wait, rows, commands } = page.waitTargets(text);
    const closed = wait === 'message' || wait === 'question';
    const own = [];
    if (!reading && wait === 'question') own.push(['y', t('Kyllä'), 'vastaus'], ['n', t('Ei'), 'vastaus']);
    if (!reading && wait === 'turn') {
      for (const row of rows) if (row && (row.role === 'option' || row.role === 'item')) own.push([row.key, row.key]);
    }
    // A command's letter that is also an option's or an item's is that one.
    const listed = [...new Set(commands)].filter((key) => !own.some(([ownKey]) => ownKey === key));
    const kept = JSON.stringify([own, listed, closed]);
    if (kept === offered) return;
    offered = kept;
    const keys = own.map(([key, label, className]) => button(key, label, className));
    for (const key of listed) {
      const command = button(key, key, 'komento');
      command.disabled = closed;
      keys.push(command);
    }
    bar.replaceChildren(...keys, enter);
  };
  return { offer };
};
