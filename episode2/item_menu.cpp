#include "item_menu.h"

namespace ep2 {

bool open_item_menu(Game& g, std::uint8_t letter, std::string_view heading, Lines options) {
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

void empty_lines(Game& g, int count) {
  for (int i = 0; i < count; ++i) g.con.end_line();
}

void item_pause(Game& g) { vornula::pause_in(g, colour::yellow); }

void item_message(Game& g, Lines lines) {
  empty_lines(g, 2);
  g.con.write_lines(lines);
  item_pause(g);
}

}  // namespace ep2
