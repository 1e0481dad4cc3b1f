// The climbing gear: worn, it gets the player up the rock.
#include "episode1/item_menu.h"

namespace ep1 {

// Offers looking and using, and wearing while the gear is merely carried. Putting it on moves
// w.gear from carried to gear_worn, and both the menu and the description follow that state.
void gear_menu(Game& g) {
  if (!menu_opens(g, 'l')) return;
  World& w = g.world;
  g.con.write_lines(
      {"Mitä haluaisitkaan tehdä vuorikiipeilijän varusteille?", "", "A) tutki", "B) käytä"});
  if (w.gear == state::carried) g.con.write_line("C) pue ne päälle");
  read_choice(g);
  if (chose(g, 'a')) {
    common::leave_empty_row(g);
    g.con.write_lines({"Vuorikiipeilijän varusteet ovat juuri sinun kokoasi. Niihin kuuluu köysi,",
                       "jäähakku ja valjaat, joihin köysi on kiinnitetty."});
    if (w.gear == state::gear_worn) g.con.write_line("Varusteet ovat päälläsi.");
    wait(g);
  }
  if (chose(g, 'b')) item_message(g, {"Tässä ruudussa et keksi varusteille mitään käyttöä."});
  // The state is tested again because leaving out line C does not stop the key from being pressed.
  if (chose(g, 'c') && w.gear == state::carried) {
    w.gear = state::gear_worn;
    item_message(g, {"Nyt varusteet ovat päälläsi."});
  }
}

}  // namespace ep1
