// What the game's wait takes, read from the screen it shows, so that a
// touch screen can offer a tap for each key: a place's options ("A) …"),
// an inventory's use letters ("(käytä: K)"), a question's yes and no
// ("(Y/N)"), a message's "PAINA ENTER" and the commands the screen lists
// ("(P) =…", "(T/L) =…"). Only the game's own texts are read, in either
// language, so the games need tell the page nothing of their waits.
//
// The wait is
//   'message'  a message waits for its Enter: any key only closes it, so
//              the place's options and commands are not to be tapped;
//   'question' a yes or a no (y, any other key no);
//   'turn'     options, items or commands to choose from;
//   'text'     nothing but text (a story's page, a conversation): any key
//              goes on.
// rows[i] is what row i is: { role: 'option' | 'item', key }, or
// { role: 'message', length } (of its "PAINA ENTER", which ends it) or
// { role: 'question' }. Made once, as page.waitTargets; what it gives is
// not to be changed.
const pageWaitTargets = () => {
  const kShading = /[░▒▓█▀▄▌▐■]/gu;
  const kOption = /^([A-Za-z])\) /;
  const kItem = /\((?:käytä|use): "?([A-Z])"? ?\)$/;
  const kMessage = /(PAINA ENTER|PRESS ENTER)$/;
  const kQuestion = /\(Y\/N\)$/;
  const kCommand = /\(([A-Z](?:\/[A-Z])*)\) *=/g;
  // The page and the reading view both ask of each screen: it is read once.
  let lastText = null, last = null;
  return (text) => {
    if (text === lastText) return last;
    const rows = [];
    const commands = [];
    let message = false, question = false, choices = false;
    text.split('\n').forEach((row, i) => {
      const line = row.replace(kShading, '').trim();
      const option = kOption.exec(line), item = kItem.exec(line), ends = kMessage.exec(line);
      if (option) rows[i] = { role: 'option', key: option[1].toLowerCase() };
      else if (item) rows[i] = { role: 'item', key: item[1].toLowerCase() };
      else if (ends) rows[i] = { role: 'message', length: ends[0].length };
      else if (kQuestion.test(line)) rows[i] = { role: 'question' };
      for (const command of line.matchAll(kCommand)) commands.push(...command[1].toLowerCase().split('/'));
      if (ends) message = true;
      if (kQuestion.test(line)) question = true;
      if (option || item) choices = true;
    });
    // A question once answered stays on the screen above the message
    // that follows: the message is the wait.
    let wait = 'text';
    if (message) wait = 'message';
    else if (question) wait = 'question';
    else if (choices || commands.length) wait = 'turn';
    lastText = text;
    last = { wait, rows, commands };
    return last;
  };
};
