// The diskette: its program opens the secret door once the computer's
// password is known.
#include "episode1/item_menu.h"

namespace ep1 {

// Answers looking with the label text, and using according to w.location, seen_computer and
// knows_password. The tests exclude one another, so one use gives one answer, and winning_sequence
// is reached only in the abandoned house with the password known.
void disk_menu(Game& g) {
  if (!menu_opens(g, 'g')) return;
  g.con.write_lines({"Haluatko tutkia diskettiä vai käyttää sitä mahdollisuuksien mukaan johonkin?",
                     "", "A) tutki", "B) käytä"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a'))
    item_message(g, {"Disketti on selvästikin 1,44 megatavun HD-korppu, ja sen tarrassa lukee:",
                     "\"Tämän disketin ohjelma avaa salaisen oven.\""});
  if (chose(g, 'b')) {
    if (w.location != place::abandoned_house)
      item_message(g, {"Tässä ruudussa ei ole tietokonetta johon diskettiä käyttää voisi."});
    if (w.location == place::abandoned_house && w.seen_computer == 0 && w.knows_password == 0)
      item_message(g, {"Et ole huomannut talossa tietokonetta tms."});
    if (w.location == place::abandoned_house && w.seen_computer == 1 && w.knows_password == 0) {
      // try_computer sets the same flag, so the player learns of the password by either way.
      w.heard_of_password = 1;
      item_message(g, {"Koska tietokoneen käynnistyksessä on salasana et pääse edes kokeilemaan."});
    }
    // Only the password counts here; seen_computer is not asked.
    if (w.location == place::abandoned_house && w.knows_password == 1) winning_sequence(g);
  }
}

}  // namespace ep1
