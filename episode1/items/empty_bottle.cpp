// The empty bottle: tied to the rod's hook, it fetches water.
#include "episode1/item_menu.h"

namespace ep1 {

void empty_bottle_menu(Game& g) {
  if (!menu_opens(g, 'k')) return;
  g.con.write_lines({"Pullo on nyt tyhjä. Mitä teet?", "", "A) tutki", "B) käytä"});
  read_choice(g);
  if (chose(g, 'a'))
    item_message(g, {"Pullo on todellakin tyhjä.", "Siitä ei ole sen enempää sanottavaa."});
  if (chose(g, 'b')) item_message(g, {"Et keksi tässä ruudussa käyttöä tyhjälle pullolle."});
}

}  // namespace ep1
