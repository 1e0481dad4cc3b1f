// The honey: the bait that goes into the box.
#include "episode2/item_menu.h"

namespace ep2 {

void honey_menu(Game& g) {
  if (!open_item_menu(g, 't', "Mitäs teetkään hunajalla?", {kExamine, kUse})) return;
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g,
                 {"Hunajaa ei ole paljon, vain noin 200 grammaa. Hunaja kuului",
                  "hyvin todennäköisesti sille, joka sen jääluolan kuoppaan piilotti,",
                  "etkä voi epäillä ketään muuta kuin sitä paulia,", "jolta sait moottorikelkan."});
  }
  // The honey's own use never spends it: it goes into the box from the box.
  if (w.item_key == 'b') {
    constexpr std::string_view kNothing =
        "Tässä ruudussa et vielä ole nähnyt mitään mihin hunajaa käyttää voisi.";
    if (w.location != place::highest_summit) item_message(g, {kNothing});
    if (w.location == place::highest_summit && w.seen_bee_nest == 0) item_message(g, {kNothing});
    if (w.location == place::highest_summit && w.seen_bee_nest == 1) {
      item_message(g, {"Et halua uhrata hunajaasi mehiläisille ainakaan tällätavalla."});
    }
  }
}

}  // namespace ep2
