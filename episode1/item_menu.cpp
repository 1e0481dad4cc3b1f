/*
 * Two keys in the world steer the item menus: inventory_key decides which menu opens, and item_key
 * which option runs. read_choice sets item_key and each wait overwrites it, so a menu's tests see
 * the latest key and their order decides what can still run.
 */
#include "episode1/item_menu.h"

namespace ep1 {

namespace {
constexpr int kHeadingColour = colour::light_green;
constexpr int kChoiceColour = colour::cyan;
constexpr int kListColour = colour::white;
}  // namespace

bool menu_opens(Game& g, std::uint8_t letter) {
  // Nothing is drawn for a foreign letter, so the caller can simply return.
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
void wait(Game& g) { g.world.item_key = common::pause(g); }

void item_message(Game& g, std::initializer_list<std::string_view> lines) {
  common::leave_empty_row(g);
  g.con.write_lines(lines);
  wait(g);
}

void target_question(Game& g, std::string_view question) {
  g.con.text_colour(kHeadingColour);
  common::leave_empty_row(g);
  g.con.write_line(question);
  g.con.end_line();
  g.con.text_colour(kListColour);
}

// The branch, the spade and the key are listed in any state but not_found, so a dried branch still
// appears. The disk, the bottles, the money and the metal must be carried; the gear is listed
// unconditionally.
void write_things_at_hand(Game& g, common::ListEntry other_tool, std::string_view water_bottle) {
  const World& w = g.world;
  write_entries(g, {{w.disk == state::carried, "a) Disketti"},
                    {w.empty_bottle == state::carried, "b) Tyhjä pullo"},
                    {true, "c) Varusteet"},
                    {w.branch != state::not_found, "d) Oksaa"},
                    {w.spade != state::not_found, "e) Lapio"},
                    {w.money == state::carried, "f) Rahaa"},
                    other_tool,
                    {w.scrap_metal == state::carried, "h) Metallia"},
                    {w.key != state::not_found, "i) Avain"},
                    {w.water_bottle == state::carried, water_bottle}});
}

void stage_reply(Game& g, std::uint8_t& stage_key, std::initializer_list<std::string_view> lines) {
  g.con.write_lines(lines);
  // The answer goes into the key the caller passes; item_key changes only if that is the one
  // passed.
  stage_key = g.con.read_key();
}

}  // namespace ep1
