// The spade: it digs up the money and the flint.
#include "episode1/item_menu.h"

namespace ep1 {

// Digs in two places: the berry clearing yields the money and the house yard the flint, each once.
// The item's own state records whether its spot has been dug, so no separate flag is used here.
void spade_menu(Game& g) {
  if (!menu_opens(g, 'n')) return;
  g.con.write_lines({"Ja mitäs lapiolla?", "", "A) tutki", "B) käytä (kaiva)"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a'))
    item_message(g, {"Lapion varsi on puuta ja muut osat ovat (tietenkin) metallia."});
  if (chose(g, 'b')) {
    // Any state but not_found means dug, money_spent included. This test precedes the find, which
    // changes the state; otherwise one dig would show both messages.
    if (w.location == place::berry_clearing && w.money != state::not_found)
      item_message(g, {"Ei, ei täällä enää kannata kaivaa."});
    if (w.location == place::berry_clearing && w.money == state::not_found) {
      w.money = state::carried;
      item_message(g, {"Hyvä! Kaivat yhden marjapensaan ylös ja mitä löydätkään!", "- RAHAA!"});
    }
    if (w.location != place::house_yard && w.location != place::berry_clearing)
      item_message(g, {"Tästä ei auta kaivaa."});
    if (w.location == place::house_yard && w.flint != state::not_found)
      item_message(g, {"Ei, ei täällä enää kannata kaivaa."});
    if (w.location == place::house_yard && w.flint == state::not_found) {
      w.flint = state::carried;
      item_message(g, {"Hyvä! Kaivat maata hieman ja löydät pii-kiven."});
    }
  }
}

}  // namespace ep1
