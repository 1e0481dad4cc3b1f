// The branch: dried with the hand dryer, it makes a torch.
#include "episode1/item_menu.h"

namespace ep1 {

// Looking comes before using, so a 'b' typed at the pause after the description goes on to use the
// branch in the same call.
void branch_menu(Game& g) {
  if (!menu_opens(g, 'm')) return;
  g.con.write_lines({"Mitäs teet oksalla?", "", "A) tutki", "B) käytä"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a')) {
    common::leave_empty_row(g);
    g.con.write_lines({"Oksanpätkä on noin metrin mittainen.", "Puu on luultavasti mäntyä."});
    // The burning torch is recorded in the flint's state, not in the branch's.
    if (w.flint == state::torch_lit)
      g.con.write_line("Oksa palaa parhaillaan soihtuna, koska sytytit sen.");
    wait(g);
  }
  if (chose(g, 'b')) {
    if (w.location != place::public_toilet)
      item_message(g, {"Tässä ruudussa et näe mitään johon oksaa käyttää voisi."});
    if (w.location == place::public_toilet && w.seen_hand_dryer == 0)
      item_message(g, {"Tässä ruudussa et näe mitään johon oksaa käyttää voisi."});
    // This must stand before the drying below, which sets branch_dried; otherwise the first drying
    // would at once be followed by this reproach.
    if (w.location == place::public_toilet && w.branch == state::branch_dried)
      item_message(g, {"Miksi sinä nyt ENÄÄ sitä oksaa kuivaisit?"});
    if (w.location == place::public_toilet && w.seen_hand_dryer == 1 &&
        w.branch == state::carried) {
      w.branch = state::branch_dried;
      item_message(g, {"Hyvä keksintö! Kuivaat oksan käsienkuivauslaitteella!"});
    }
  }
}

}  // namespace ep1
