// The scrap metal: good for nothing but striking the flint against.
#include "episode1/item_menu.h"

namespace ep1 {

void scrap_metal_menu(Game& g) {
  if (!menu_opens(g, 'r')) return;
  g.con.write_lines({"Mitäs metalliromulla?", "", "A) tutki", "B) käytä"});
  read_choice(g);
  if (chose(g, 'a'))
    item_message(g, {"Tästä metalliromusta ei näytä olevan mitään hyötyä missään.",
                     "Ei ihme, että se oli niin halpaa."});
  if (chose(g, 'b')) item_message(g, {"Et keksi tässä ruudussa mitään käyttöä metallille."});
}

}  // namespace ep1
