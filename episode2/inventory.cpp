// I: the carried items, one line each, and the key that picks one. Every
// listed item's menu is then called in the list's order; only the menu of
// the item whose letter was pressed acts.
#include "game.h"

namespace ep2 {

namespace {

struct InventoryItem {
  StateVariable state;
  // Listed while the state is within these (a used-up item is not).
  std::int16_t listed_from, listed_to;
  std::string_view line;
  void (*menu)(Game&);
};

constexpr InventoryItem kItems[] = {
    {&World::stone_piece, 1, 1, "* SUURI KIVENKAPPALE  *  (käytä: K)", stone_piece_menu},
    {&World::rope, 1, 1, "* KÖYSI               *  (käytä: L)", rope_menu},
    {&World::box, 1, 2, "* LAATIKKO            *  (käytä: M)", box_menu},
    {&World::salt, 1, 1, "* SUOLAA              *  (käytä: N)", salt_menu},
    {&World::magic_stone, 1, 3, "* HEHKUVA TAIKAKIVI   *  (käytä: O)", magic_stone_menu},
    {&World::pistol, 1, 2, "* PISTOOLI            *  (käytä: P)", pistol_menu},
    {&World::binoculars, 1, 2, "* KIIKARIT            *  (käytä: Q)", binoculars_menu},
    {&World::dynamite, 1, 1, "* DYNAMITTIA          *  (käytä: R)", dynamite_menu},
    {&World::drill_bit, 1, 2, "* PORANTERÄ           *  (käytä: S)", drill_bit_menu},
    {&World::honey, 1, 1, "* HUNAJAA             *  (käytä: T)", honey_menu},
    {&World::stinking_liquid, 1, 1, "* LÖYHKÄÄVÄÄ NESTETTÄ *  (käytä: U)", stinking_liquid_menu},
};

bool listed(const World& w, const InventoryItem& item) {
  const std::int16_t state = w.*item.state;
  return state >= item.listed_from && state <= item.listed_to;
}

}  // namespace

void inventory_command(Game& g) {
  if (g.command_key != 'i') return;
  g.con.text_colour(0);
  g.con.clear();
  g.con.text_colour(11);
  g.con.move(1, 1);
  g.con.write_line("Tässä ovat tavarasi:");
  g.con.end_line();
  g.con.text_colour(9);
  for (const InventoryItem& item : kItems)
    if (listed(g.world, item)) g.con.write_line(item.line);
  g.world.inventory_key = g.con.read_key();
  // A menu may change what is listed: each item is tested as the menus
  // before it left the state.
  for (const InventoryItem& item : kItems)
    if (listed(g.world, item)) item.menu(g);
}

}  // namespace ep2
