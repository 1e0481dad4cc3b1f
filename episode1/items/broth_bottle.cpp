// The bottle of broth: deadly as it is found, a strength potion once the
// berries are in it.
#include "episode1/item_menu.h"

namespace ep1 {

// Offers looking, using and drinking, and lets w.berries decide the answer to looking and
// drinking; using gets one fixed refusal. Drinking either ends in die or swaps this item for the
// empty bottle.
void broth_bottle_menu(Game& g) {
  if (!menu_opens(g, 'j')) return;
  g.con.write_lines({"Haluatko tutkia pulloa vai käyttää sitä ehkä johonkin tai juoda siitä?", "",
                     "A) tutki", "B) käytä", "C) juo"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a')) {
    if (w.berries == state::not_found || w.berries == state::carried)
      item_message(g, {"Pullossa oleva liemi on väritöntä, ja koska se kuplii, se näyttää",
                       "joltakin taikajuomalta."});
    if (w.berries == state::berries_in_bottle)
      item_message(g, {"Pullossa oleva liemi on nyt violettia.", "Kuplinta on selvästi lakannut."});
  }
  if (chose(g, 'b')) item_message(g, {"Tässä ruudussa et keksi käyttöä pullolle."});
  if (chose(g, 'c')) {
    // Carrying the berries is not enough: until their state is berries_in_bottle the drink kills,
    // just as if they had never been found.
    if (w.berries == state::not_found || w.berries == state::carried)
      die(g, "Maailma sumenee silmiesi edessä...", "...ja kaadut kuolleena maahan!");
    if (w.berries == state::berries_in_bottle) {
      // force_storeroom_door tests for broth_drunk, so this state also stands for the player's
      // strength.
      w.broth_bottle = state::broth_drunk;
      w.empty_bottle = state::carried;
      item_message(g, {"Tunnet voimiesi kasvavan kun juot juoman!"});
    }
  }
}

}  // namespace ep1
