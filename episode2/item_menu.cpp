/*
 * Draws the item screens and stores the keys read from them in the world, where the menus look for
 * them.
 */
#include "episode2/item_menu.h"

namespace ep2 {

bool open_item_menu(Game& g, std::uint8_t letter, std::string_view heading, Lines options) {
  // Leaves before anything is drawn or read, so `item_key` is stale on false and the caller must
  // return.
  if (g.world.inventory_key != letter) return false;
  g.con.clear();
  g.con.text_colour(colour::yellow);
  g.con.write(heading);
  g.con.end_line();
  g.con.end_line();
  g.con.write_lines(options);
  g.con.text_colour(colour::green);
  g.world.item_key = g.con.read_key();
  return true;
}

void item_message(Game& g, Lines lines) {
  common::leave_empty_row(g);
  g.con.write_lines(lines);
  common::pause(g);
}

void list_answer(Game& g, std::string_view line) {
  g.con.text_colour(colour::light_green);
  g.con.end_line();
  g.con.write_line(line);
  common::pause(g);
}

std::uint8_t choose_from_list(Game& g, Lines heading,
                              std::initializer_list<common::ListEntry> entries) {
  g.con.text_colour(colour::light_cyan);
  common::leave_empty_row(g);
  g.con.write_lines(heading);
  g.con.end_line();
  common::write_entries(g, entries);
  // Not checked against the entries: a hidden entry's letter gets through, so choose_box_item
  // tests the honey itself.
  g.world.choice_key = g.con.read_key();
  return g.world.choice_key;
}

}  // namespace ep2
