// I, as both games have it: the carried items with their letters, one key,
// and then the menu of every listed item in the list's order; only the menu
// of the item whose letter was pressed acts.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/session.h"
#include "console/colours.h"

namespace vornula::common {

template <class World, class Game>
struct InventoryItem {
  std::int16_t World::*state;
  // Listed while the state is within these (a used-up item is not).
  std::int16_t listed_from, listed_to;
  std::string_view line;
  void (*menu)(Game&);
};

template <class World, class Game>
bool listed(const World& w, const InventoryItem<World, Game>& item) {
  const std::int16_t state = w.*item.state;
  return state >= item.listed_from && state <= item.listed_to;
}

// The heading and the list in the episode's colours, the key into the
// world's `inventory_key`, then the menus.
template <class World, class Game>
void inventory_command(Game& g, std::span<const InventoryItem<World, Game>> items) {
  if (g.command_key != 'i') return;
  Console& con = g.con;
  con.text_colour(colour::black);
  con.clear();
  con.text_colour(g.values.inventory_heading_colour);
  con.move(1, 1);
  con.write_line("Tässä ovat tavarasi:");
  con.end_line();
  con.text_colour(g.values.inventory_list_colour);
  for (const auto& item : items)
    if (listed(g.world, item)) con.write_line(item.line);
  g.world.inventory_key = con.read_key();
  // A menu may change what is listed: each item is tested again just
  // before its call, as the menus before it left the state.
  for (const auto& item : items)
    if (listed(g.world, item)) item.menu(g);
}

}  // namespace vornula::common
