// The bottle of stinking liquid: poured over the player, the smell keeps
// the bees away.
#include "episode2/item_menu.h"

namespace ep2 {

void stinking_liquid_menu(Game& g) {
  if (!open_item_menu(g, 'u', "Mitäs teetkään pullolla löyhkäävää nestettä?",
                      {kExamine, kUse, "C) kaada neste päällesi"})) {
    return;
  }
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Pullossasi oleva neste haisee niin pahalta, että pelkkä pullon",
                     "avaaminen saa sinut pitämään nenästäsi kiinni."});
  }
  if (w.item_key == 'b') {
    item_message(g, {"Tässä ruudussa et näe mitään mihin pahanhajuista nestettä käyttää voisi."});
  }
  if (w.item_key == 'c') {
    item_message(g, {"Kaadat koko pullollisen pahanhajuista nestettä päällesi. Jos sokea nyt",
                     "tapaisi sinut, hän tuskin erottaisi sinua haisunäädästä."});
    w.stinking_liquid = state::liquid_poured;
  }
}

}  // namespace ep2
