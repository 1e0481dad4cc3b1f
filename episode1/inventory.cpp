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
    {"Disketti    (käytä: \"G\" )", [](const World& w) { return w.disk == 1; }, disk_menu},
    {"Marjoja     (käytä: \"H\" )", [](const World& w) { return w.berries == 1; }, berries_menu},
    {"Mikropiiri  (käytä: \"I\" )", [](const World& w) { return w.microchip == 1; },
     microchip_menu},
    {"Liemipullo  (käytä: \"J\" )", [](const World& w) { return w.broth_bottle == 1; },
     broth_bottle_menu},
    {"Tyhjä pullo (käytä: \"K\" )", [](const World& w) { return w.empty_bottle == 1; },
     empty_bottle_menu},
    {"Varusteet   (käytä: \"L\" )", [](const World& w) { return w.gear == 1 || w.gear == 2; },
     gear_menu},
    {"Oksaa       (käytä: \"M\" )",
     [](const World& w) { return w.branch == 1 || w.branch == 2; }, branch_menu},
    {"Lapio       (käytä: \"N\" )", [](const World& w) { return w.spade == 1 || w.spade == 2; },
     spade_menu},
    {"Rahaa       (käytä: \"O\" )", [](const World& w) { return w.money == 1; }, money_menu},
    {"Pii-kivi    (käytä: \"S\" )", [](const World& w) { return w.flint == 1 || w.flint == 2; },
     flint_menu},
    {"Virveli     (käytä: \"T\" )", [](const World& w) { return w.rod == 1 || w.rod == 2; },
     rod_menu},
    {"Metallia    (käytä: \"R\" )", [](const World& w) { return w.scrap_metal == 1; },
     scrap_metal_menu},
    {"Avain       (käytä: \"U\" )", [](const World& w) { return w.key == 1 || w.key == 2; },
     key_menu},
    {"Vesipullo   (käytä: \"V\" )", [](const World& w) { return w.water_bottle == 1; },
     water_bottle_menu},
};

}  // namespace

void inventory_command(Game& g) {
  if (g.command_key != 'i') return;
  vornula::Console& con = g.con;
  con.text_colour(0);
  con.clear();
  con.text_colour(10);
  con.move(1, 1);
  con.write_line("Tässä ovat tavarasi:");
  con.end_line();
  con.text_colour(12);
  for (const Carried& item : kItems)
    if (item.listed(g.world)) con.write_line(item.line);
  g.world.inventory_key = con.read_key();
  // Each condition is tested again just before its call: a menu may make
  // a later item callable, or take it away.
  for (const Carried& item : kItems)
    if (item.listed(g.world)) item.menu(g);
}

}  // namespace ep1
