// The drill bit: a hole drilled in the cave roof lets the sun in.
#include "episode2/item_menu.h"

namespace ep2 {

// The bit goes from carried to hole_drilled once, and that state doubles as the record that the
// cave roof is open.
void drill_bit_menu(Game& g) {
  if (!open_item_menu(
          g, 's', "Mitäs teetkään poranterällä?",
          {kExamine, "B) PORAA tai käytä sitä mahdollisuuksien mukaan johonkin asiaan ruudussa"})) {
    return;
  }
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Kiviseltä tieltä löytämäsi poranterä on todella pitkä, useita metrejä.",
                     "Ainoa selitys on, että sitä on joskus tarvittu kaivoksessa. Terä on",
                     "hieman ruostunut ja halkaisijaltaan noin 5 senttiä."});
  }
  if (w.item_key == 'b') {
    if (w.location != place::ice_cave_end) {
      item_message(g, {"Tässä ruudussa et ole vielä nähnyt mitään mihin poranterää käyttää voisi.",
                       "Et näe porattavaakaan."});
    }
    // Must stay above the drilling: placed after it, this test would match the state just set and
    // add "already drilled" to the same key press.
    if (w.location == place::ice_cave_end && w.drill_bit == state::hole_drilled)
      item_message(g, {"Olet jo porannut täällä sen mitä tarvitsitkin."});
    if (w.location == place::ice_cave_end && w.drill_bit == state::carried) {
      item_message(g,
                   {"Aloitat työlään urakkasi ja poraat poranterällä reiän luolan kattoon, jotta",
                    "sisään pääsisi hieman auringonvaloa. Saat työn valmiiksi tunnissa."});
      // blast_pit reads this state: without the hole there is no sunlight for the fuse, and the
      // pit stays shut.
      w.drill_bit = state::hole_drilled;
    }
  }
}

}  // namespace ep2
