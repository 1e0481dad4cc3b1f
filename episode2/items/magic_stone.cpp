// The glowing magic stone: its light finds the binoculars in the ice cave
// and the dynamite in the old mine.
#include "episode2/item_menu.h"

namespace ep2 {

// The stone's state records how far its light has been used: carried, then cave_lit, then
// mine_lit. Used at ice_cave_end it yields the binoculars, and used next in old_mine the dynamite;
// the mine's find needs cave_lit, so the cave has to come first.
void magic_stone_menu(Game& g) {
  if (!open_item_menu(g, 'o', "Mihinkäs taikakiveä tarvitsetkaan?", {kExamine, kUse})) return;
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Et ole ikinä ennen nähnyt tällaista esinettä: noin 10 x 10 x 10 sentin",
                     "kokoinen kivi, joka hehkuu keltaista valoa. Valo on suunnilleen yhtä",
                     "kirkas kuin taskulampun valo."});
  }
  if (w.item_key == 'b') {
    if (w.location != place::ice_cave_end && w.location != place::old_mine) {
      item_message(g,
                   {"Tässä ruudussa et ole vielä nähnyt mitään mihin taikakiveä käyttää voisi."});
    }
    // Both later states count, because the cave stays searched after the mine has been lit too.
    // Standing before the find, this test cannot answer in the same key press that sets cave_lit.
    if (w.location == place::ice_cave_end &&
        (w.magic_stone == state::cave_lit || w.magic_stone == state::mine_lit)) {
      item_message(g, {"Huoneessa ei enää näy mitään erikoista vaikka kuinka sitä valaiset."});
    }
    if (w.location == place::ice_cave_end && w.magic_stone == state::carried) {
      common::leave_empty_row(g);
      g.con.write_lines({"Kun valaiset pimeää luolaa taikakivellä paremmin, näet jotain, mitä et",
                         "ole aiemmin huomannut: maassa lojuvat kiikarit. Aivan luonnollisesti",
                         "poimit ne heti mukaasi."});
      find_tone(g);
      w.magic_stone = state::cave_lit;
      // The find is handed over by setting its state, which is what the binoculars' own menu and
      // in_inventory go by.
      w.binoculars = state::carried;
      common::pause(g);
    }
    // Kept above the find for the same reason as in the cave.
    if (w.location == place::old_mine && w.magic_stone == state::mine_lit) {
      item_message(g, {"Kaivoksessa ei enää näy mitään erikoista vaikka kuinka sitä valaiset."});
    }
    // In state 1 the mine stays dark: no case answers.
    if (w.location == place::old_mine && w.magic_stone == state::cave_lit) {
      common::leave_empty_row(g);
      g.con.write_lines({"Kun valaiset pimeää kaivosta taikakivellä paremmin, näet jotain, mitä et",
                         "ole aiemmin huomannut: 3 dynamiittipötköä.",
                         "Poimit räjähteet heti mukaasi."});
      find_tone(g);
      w.magic_stone = state::mine_lit;
      // Only the item's state changes here; the number of sticks is kept apart in dynamite_sticks,
      // which blast counts down.
      w.dynamite = state::carried;
      common::pause(g);
    }
  }
}

}  // namespace ep2
