// The rope: tied to the stone bridge, the way down into the crack.
#include "episode2/item_menu.h"

namespace ep2 {

void rope_menu(Game& g) {
  if (!open_item_menu(g, 'l', "Mitäs teetkään köydellä?", {kExamine, kUse})) return;
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Lumiukosta löytämäsi köysi on todella pitkä, ehkä jopa 30 metriä.",
                     "Se kuului hyvin todennäköisesti sille, joka lumiukon rakensi.",
                     "Köysi on noin 5 senttiä paksu, joten se kestää painosi helposti."});
  }
  if (w.item_key == 'b') {
    if (w.location != place::great_crack)
      item_message(g, {"Tässä ruudussa et näe mitään mihin köyttä käyttää voisi."});
    // The rope lies beyond the bridge, so the stone is always in place here.
    if (w.location == place::great_crack && w.rope == state::carried) {
      item_message(g, {"Sidot köyden halkeaman yli asettamaasi kiveen."});
      w.rope = state::rope_tied;
    }
  }
}

}  // namespace ep2
