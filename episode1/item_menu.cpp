/*
 * Runs the common steps of an item menu on two shared fields: `inventory_key` decides whether a
 * menu opens, and `item_key` holds the choice. A menu calls `menu_opens` first and `read_choice`
 * before it tests its options. `wait` overwrites `item_key`, so the order of those tests matters,
 * and `stage_reply` does the same to a stage's own key.
 */
#include "item_menu.h"

namespace ep1 {

namespace {
constexpr int kHeadingColour = colour::light_green;
constexpr int kChoiceColour = colour::cyan;
constexpr int kListColour = colour::white;
}  // namespace

bool menu_opens(Game& g, std::uint8_t letter) {
  if (g.world.inventory_key != letter) return false;
  g.con.clear();
  g.con.text_colour(kHeadingColour);
  return true;
}

void read_choice(Game& g) {
  g.con.text_colour(kChoiceColour);
  g.world.item_key = g.con.read_key();
}

// The first game's pause is light red.
void wait(Game& g) { g.world.item_key = vornula::pause(g); }

void item_message(Game& g, std::initializer_list<std::string_view> lines) {
  vornula::leave_empty_row(g);
  g.con.write_lines(lines);
  wait(g);
}

void target_question(Game& g, std::string_view question) {
  g.con.text_colour(kHeadingColour);
  vornula::leave_empty_row(g);
  g.con.write_line(question);
  g.con.end_line();
  g.con.text_colour(kListColour);
}

void stage_reply(Game& g, std::uint8_t& stage_key, std::initializer_list<std::string_view> lines) {
  g.con.write_lines(lines);
  stage_key = g.con.read_key();
}

}  // namespace ep1
