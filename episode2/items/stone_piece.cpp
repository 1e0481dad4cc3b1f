// The stone piece: the bridge over the great crack.
#include "episode2/item_menu.h"

namespace ep2 {

// Returns at once when open_item_menu says no; otherwise item_key picks the answer.
void stone_piece_menu(Game& g) {
  if (!open_item_menu(g, 'k', "Mitäs teet kivenkappaleella?", {kExamine, kUse})) return;
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Kivenkappale on hieman yli metrin pituinen. Kivilajiltaan se",
                     "näyttäisi olevan graniittia."});
  }
  if (w.item_key == 'b') {
    if (w.location != place::great_crack)
      item_message(g, {"Tässä ruudussa et näe mitään mihin kiveä käyttää voisi."});
    // Only a stone still carried can be laid. bridge_laid is the state great_crack tests before it
    // lists D and again before it lets the player cross.
    if (w.location == place::great_crack && w.stone_piece == state::carried) {
      item_message(g, {"Hienoa! Asetat kiven sillaksi jäähalkeaman yli!"});
      w.stone_piece = state::bridge_laid;
    }
  }
}

}  // namespace ep2
