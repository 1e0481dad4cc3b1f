// I: the carried items, in the order listed and called.
#include "common/inventory.h"

#include "episode1/game.h"

namespace ep1 {

namespace {

using Item = common::InventoryItem<World, Game>;
using state::carried;

// Each line is the word padded to 12, then the letter to use.
constexpr Item kItems[] = {
    {&World::disk, carried, carried, "Disketti    (käytä: \"G\" )", disk_menu},
    {&World::berries, carried, carried, "Marjoja     (käytä: \"H\" )", berries_menu},
    {&World::microchip, carried, carried, "Mikropiiri  (käytä: \"I\" )", microchip_menu},
    {&World::broth_bottle, carried, carried, "Liemipullo  (käytä: \"J\" )", broth_bottle_menu},
    {&World::empty_bottle, carried, carried, "Tyhjä pullo (käytä: \"K\" )", empty_bottle_menu},
    {&World::gear, carried, state::gear_worn, "Varusteet   (käytä: \"L\" )", gear_menu},
    {&World::branch, carried, state::branch_dried, "Oksaa       (käytä: \"M\" )", branch_menu},
    {&World::spade, carried, state::used, "Lapio       (käytä: \"N\" )", spade_menu},
    {&World::money, carried, carried, "Rahaa       (käytä: \"O\" )", money_menu},
    {&World::flint, carried, state::torch_lit, "Pii-kivi    (käytä: \"S\" )", flint_menu},
    {&World::rod, carried, state::rod_fished, "Virveli     (käytä: \"T\" )", rod_menu},
    {&World::scrap_metal, carried, carried, "Metallia    (käytä: \"R\" )", scrap_metal_menu},
    {&World::key, carried, state::door_unlocked, "Avain       (käytä: \"U\" )", key_menu},
    {&World::water_bottle, carried, carried, "Vesipullo   (käytä: \"V\" )", water_bottle_menu},
};

}  // namespace

// The table holds what is particular to this game: for each item the World field with its state,
// two state values, the line to show and the menu. The disk has carried twice, while the gear
// pairs carried with gear_worn. The letter in a line is only text. The menu tests its own small
// letter against inventory_key, as branch_menu does with 'm' for the line showing "M", so a
// changed letter must be changed in both places.
void inventory_command(Game& g) { common::inventory_command<World, Game>(g, kItems); }

}  // namespace ep1
