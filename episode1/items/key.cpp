// The key: it opens the door of Pauli's house.
#include "episode1/item_menu.h"

namespace ep1 {

// Unlocks the house door when used in the yard, by moving w.key from carried to door_unlocked, the
// state house_yard tests before letting the player in.
void key_menu(Game& g) {
  if (!menu_opens(g, 'u')) return;
  g.con.write_lines({"Mitäs teet avaimelle?", "", "A) tutki", "B) käytä"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a')) item_message(g, {"Avain on noin 5 cm pitkä ja tehty kuparista."});
  if (chose(g, 'b')) {
    // Tested before the unlocking below; in the reverse order one use would open the door and also
    // say it was open already.
    if (w.location == place::house_yard && w.key == state::door_unlocked)
      item_message(g, {"Ovi on jo auki."});
    if (w.location == place::house_yard && w.key == state::carried) {
      w.key = state::door_unlocked;
      item_message(g, {"Hienoa. Avaat oven avaimella."});
    }
    if (w.location != place::house_yard)
      item_message(g, {"Ei tässä ruudussa ole mitään käyttöä avaimelle."});
  }
}

}  // namespace ep1
