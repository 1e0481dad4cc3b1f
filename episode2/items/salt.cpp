// The salt: it melts the ice over the hidden pistol.
#include "episode2/item_menu.h"

namespace ep2 {

// Pouring the salt trades one item for another: the salt leaves the carried state and the pistol
// enters it.
void salt_menu(Game& g) {
  if (!open_item_menu(g, 'n', "Mitäs teetkään suolalla?", {kExamine, kUse})) return;
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Suola on aivan tavallista ruokasuolaa eli natriumkloridia. Se ei ollut",
                     "missään astiassa, kun löysit sen, joten kuljetat sitä irrallaan",
                     "reppusi sivutaskun pohjalla."});
  }
  if (w.item_key == 'b') {
    constexpr std::string_view kNothing =
        "Tässä ruudussa et ole vielä nähnyt mitään mihin suolaa käyttää voisi.";
    if (w.location != place::ice_cave) item_message(g, {kNothing});
    // Before the marks are seen, the answer is the same as at any other place, so it gives no hint
    // that this is the right cave.
    if (w.location == place::ice_cave && w.seen_marks == 0) item_message(g, {kNothing});
    if (w.location == place::ice_cave && w.seen_marks == 1) {
      common::leave_empty_row(g);
      g.con.write_lines(
          {"Kaadat suolaa merkkien osoittamaan kohtaan. Kuten jo tiedät, suola sulattaa",
           "jäätä. Lattian alta paljastuu salainen kätkö, josta löydät pistoolin."});
      find_tone(g);
      // The salt's inventory row names carried alone, and this menu has no case for salt_poured.
      w.salt = state::salt_poured;
      w.pistol = state::carried;
      common::pause(g);
    }
  }
}

}  // namespace ep2
