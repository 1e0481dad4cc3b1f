// I: the carried items, in the order listed and called.
#include "common/inventory.h"

#include "episode2/game.h"

namespace ep2 {

namespace {

using Item = common::InventoryItem<World, Game>;
using state::carried;

// The letter printed in a row is the one its menu compares with, in lower case: "N" for the salt,
// 'n' in salt_menu. The two states name where the item stands while its menu still has answers:
// the pistol's run from carried to pistol_fired, but the rope names carried alone, since rope_menu
// ends with rope_tied.
constexpr Item kItems[] = {
    {&World::stone_piece, carried, carried, "* SUURI KIVENKAPPALE  *  (käytä: K)",
     stone_piece_menu},
    {&World::rope, carried, carried, "* KÖYSI               *  (käytä: L)", rope_menu},
    {&World::box, carried, state::bees_caught, "* LAATIKKO            *  (käytä: M)", box_menu},
    {&World::salt, carried, carried, "* SUOLAA              *  (käytä: N)", salt_menu},
    {&World::magic_stone, carried, state::mine_lit, "* HEHKUVA TAIKAKIVI   *  (käytä: O)",
     magic_stone_menu},
    {&World::pistol, carried, state::pistol_fired, "* PISTOOLI            *  (käytä: P)",
     pistol_menu},
    {&World::binoculars, carried, state::summit_seen, "* KIIKARIT            *  (käytä: Q)",
     binoculars_menu},
    {&World::dynamite, carried, carried, "* DYNAMITTIA          *  (käytä: R)", dynamite_menu},
    {&World::drill_bit, carried, state::hole_drilled, "* PORANTERÄ           *  (käytä: S)",
     drill_bit_menu},
    {&World::honey, carried, carried, "* HUNAJAA             *  (käytä: T)", honey_menu},
    {&World::stinking_liquid, carried, carried, "* LÖYHKÄÄVÄÄ NESTETTÄ *  (käytä: U)",
     stinking_liquid_menu},
};

}  // namespace

void inventory_command(Game& g) { common::inventory_command<World, Game>(g, kItems); }

// Finds the row by comparing member pointers and leaves the verdict to common::listed, so the
// lists of the box and the fuse follow this same table.
bool in_inventory(const World& w, std::int16_t World::*item) {
  for (const Item& row : kItems)
    if (row.state == item) return common::listed(w, row);
  // Reached for a member without a row, such as seen_marks.
  return false;
}

}  // namespace ep2
