// The microchip: the part the teleporter lacks.
#include "episode1/item_menu.h"

namespace ep1 {

// Answers using the chip by place and by what has been noticed there: the computer in the
// abandoned house needs no chip, while the teleporter in the dark forest takes it. The tests on
// w.location and the seen flags exclude one another, so one use gives one message.
void microchip_menu(Game& g) {
  if (!menu_opens(g, 'i')) return;
  g.con.write_lines(
      {"Haluatko tutkia mikropiiriä vai käyttää sitä ehkä johonkin mihin mahdollista?", "",
       "A) tutki", "B) käytä"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a'))
    item_message(g, {"Mikropiiri on selvästi kuulunut johonkin laitteeseen, josta se on irronnut.",
                     "Se on hyvin pieni, ja siksi se mahtui marjan sisään."});
  if (chose(g, 'b')) {
    if (w.location != place::dark_forest && w.location != place::abandoned_house)
      item_message(g, {"Tässä ruudussa ei ole laitetta tai muuta mihin käyttää mikropiiriä."});
    if (w.location == place::abandoned_house && w.seen_computer == 1)
      item_message(g, {"Tietokone on tosiaan laite, jossa on paljon mikropiirejä...",
                       "...mutta niistä ei puutu ainuttakaan."});
    if (w.location == place::abandoned_house && w.seen_computer == 0)
      item_message(g, {"Et ole huomannut talossa mitään johon mikropiiriä voisi käyttää."});
    if (w.location == place::dark_forest && w.seen_teleporter == 0)
      item_message(g, {"Eipä näy täällä mitään mihin voisit käyttää mikropiiriä."});
    // The teleporter must have been noticed first, through option D in dark_forest. Once the state
    // is microchip_fitted, that same option carries the player to rock_cave.
    if (w.location == place::dark_forest && w.seen_teleporter == 1) {
      w.microchip = state::microchip_fitted;
      item_message(g, {"Hyvä! Asennat mikropiirin teleporttilaitteeseen. Nyt se on käyttövalmis!"});
    }
  }
}

}  // namespace ep1
