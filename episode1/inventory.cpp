// I: lists the carried items with their letters, reads one key and hands
// it to the menu of every listed item in turn.
#include "game.h"

namespace ep1 {

namespace {

struct Carried {
  std::string_view line;  // the word padded to 12, then the letter to use
  bool (*listed)(const World&);
  void (*menu)(Game&);
};

// In the order listed and called.
constexpr Carried kItems[] = {
    {"Disketti    (käytä: \"G\" )", [](const World& w) { return w.disk == state::carried; },
     disk_menu},
    {"Marjoja     (käytä: \"H\" )", [](const World& w) { return w.berries == state::carried; },
     berries_menu},
    {"Mikropiiri  (käytä: \"I\" )", [](const World& w) { return w.microchip == state::carried; },
     microchip_menu},
    {"Liemipullo  (käytä: \"J\" )", [](const World& w) { return w.broth_bottle == state::carried; },
     broth_bottle_menu},
    {"Tyhjä pullo (käytä: \"K\" )", [](const World& w) { return w.empty_bottle == state::carried; },
     empty_bottle_menu},
    {"Varusteet   (käytä: \"L\" )",
     [](const World& w) { return w.gear == state::carried || w.gear == state::gear_worn; },
     gear_menu},
    {"Oksaa       (käytä: \"M\" )",
     [](const World& w) { return w.branch == state::carried || w.branch == state::branch_dried; },
     branch_menu},
    {"Lapio       (käytä: \"N\" )",
     [](const World& w) { return w.spade == state::carried || w.spade == state::used; },
     spade_menu},
    {"Rahaa       (käytä: \"O\" )", [](const World& w) { return w.money == state::carried; },
     money_menu},
    {"Pii-kivi    (käytä: \"S\" )",
     [](const World& w) { return w.flint == state::carried || w.flint == state::torch_lit; },
     flint_menu},
    {"Virveli     (käytä: \"T\" )",
     [](const World& w) { return w.rod == state::carried || w.rod == state::rod_fished; },
     rod_menu},
    {"Metallia    (käytä: \"R\" )", [](const World& w) { return w.scrap_metal == state::carried; },
     scrap_metal_menu},
    {"Avain       (käytä: \"U\" )",
     [](const World& w) { return w.key == state::carried || w.key == state::door_unlocked; },
     key_menu},
    {"Vesipullo   (käytä: \"V\" )", [](const World& w) { return w.water_bottle == state::carried; },
     water_bottle_menu},
};

}  // namespace

void inventory_command(Game& g) {
  if (g.command_key != 'i') return;
  vornula::Console& con = g.con;
  con.text_colour(colour::black);
  con.clear();
  con.text_colour(colour::light_green);
  con.move(1, 1);
  con.write_line("Tässä ovat tavarasi:");
  con.end_line();
  con.text_colour(colour::light_red);
  for (const Carried& item : kItems)
    if (item.listed(g.world)) con.write_line(item.line);
  g.world.inventory_key = con.read_key();
  // Each condition is tested again just before its call: a menu may make
  // a later item callable, or take it away.
  for (const Carried& item : kItems)
    if (item.listed(g.world)) item.menu(g);
}

}  // namespace ep1
