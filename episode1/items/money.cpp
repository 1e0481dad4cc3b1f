// The money: it buys the rod and the scrap metal.
#include "episode1/item_menu.h"

namespace ep1 {

namespace {

// Buying: the rod at the fishing-tackle shop, the metal at the scrap-metal
// shop. The amount left is never looked at: each thing is bought once and
// the two prices add up to what the player has.
void buy(Game& g) {
  World& w = g.world;
  if (w.location == place::tackle_shop && w.rod != state::not_found)
    item_message(g, {"Ei sinulla enää ole tarpeeksi rahaa toiseen virveliin."});
  if (w.location == place::tackle_shop && w.rod == state::not_found) {
    w.rod = state::carried;
    w.money_amount -= 60;
    item_message(g, {"Hyvä idea. Ostat virvelin! Se maksaa 60 markkaa."});
  }
  if (w.location != place::tackle_shop && w.location != place::scrap_metal_shop)
    item_message(g, {"Ei ole ketään keneltä ostaa jotain."});
  if (w.location == place::scrap_metal_shop && w.scrap_metal != state::not_found)
    item_message(g, {"Et sinä enää metalliromua tarvitse."});
  if (w.location == place::scrap_metal_shop && w.scrap_metal == state::not_found) {
    w.scrap_metal = state::carried;
    w.money_amount -= 40;
    item_message(g, {"Selvä on. Ostat metalliromua 40 markalla."});
  }
}

}  // namespace

void money_menu(Game& g) {
  if (!menu_opens(g, 'o')) return;
  World& w = g.world;
  g.con.write_count("Sinulla on rahaa %d markkaa.", "Sinulla on rahaa %d markkaa.", w.money_amount,
                    {w.money_amount});
  g.con.end_line();
  g.con.write_lines({"", "A) käytä", "B) osta"});
  read_choice(g);
  if (chose(g, 'a')) item_message(g, {"Et voi käyttää rahaa tässä!"});
  if (chose(g, 'b')) buy(g);
  // Spent only while the rod is still unused: metal bought after the
  // fishing leaves the money listed, at 0 markkaa.
  if (w.rod == state::carried && w.scrap_metal == state::carried) w.money = state::money_spent;
}

}  // namespace ep1
