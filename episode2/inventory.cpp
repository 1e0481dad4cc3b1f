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
    {&World::stone_piece, state::carried, state::carried, "* SUURI KIVENKAPPALE  *  (käytä: K)",
     stone_piece_menu},
    {&World::rope, state::carried, state::carried, "* KÖYSI               *  (käytä: L)",
     rope_menu},
    {&World::box, state::carried, state::bees_caught, "* LAATIKKO            *  (käytä: M)",
     box_menu},
    {&World::salt, state::carried, state::carried, "* SUOLAA              *  (käytä: N)",
     salt_menu},
    {&World::magic_stone, state::carried, state::mine_lit, "* HEHKUVA TAIKAKIVI   *  (käytä: O)",
     magic_stone_menu},
    {&World::pistol, state::carried, state::pistol_fired, "* PISTOOLI            *  (käytä: P)",
     pistol_menu},
    {&World::binoculars, state::carried, state::summit_seen, "* KIIKARIT            *  (käytä: Q)",
     binoculars_menu},
    {&World::dynamite, state::carried, state::carried, "* DYNAMITTIA          *  (käytä: R)",
     dynamite_menu},
    {&World::drill_bit, state::carried, state::hole_drilled, "* PORANTERÄ           *  (käytä: S)",
     drill_bit_menu},
    {&World::honey, state::carried, state::carried, "* HUNAJAA             *  (käytä: T)",
     honey_menu},
    {&World::stinking_liquid, state::carried, state::carried, "* LÖYHKÄÄVÄÄ NESTETTÄ *  (käytä: U)",
     stinking_liquid_menu},
};

bool listed(const World& w, const InventoryItem& item) {
  const std::int16_t state = w.*item.state;
  return state >= item.listed_from && state <= item.listed_to;
}

}  // namespace

void inventory_command(Game& g) {
  if (g.command_key != 'i') return;
  g.con.text_colour(colour::black);
  g.con.clear();
  g.con.text_colour(colour::light_cyan);
  g.con.move(1, 1);
  g.con.write_line("Tässä ovat tavarasi:");
  g.con.end_line();
  g.con.text_colour(colour::light_blue);
  for (const InventoryItem& item : kItems)
    if (listed(g.world, item)) g.con.write_line(item.line);
  g.world.inventory_key = g.con.read_key();
  // A menu may change what is listed: each item is tested as the menus
  // before it left the state.
  for (const InventoryItem& item : kItems)
    if (listed(g.world, item)) item.menu(g);
}

}  // namespace ep2
