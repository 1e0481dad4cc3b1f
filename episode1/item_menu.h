// The steps every item menu of the first game is built from. A menu opens
// only on its own letter, shows its heading and options in light green and
// reads its key; each option's message ends with a light red "PAINA ENTER"
// whose key replaces the menu's key, so a later option's letter typed there
// runs that option in the same call.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "episode1/game.h"

namespace ep1 {

// True when the inventory's key is this menu's letter; the screen is then
// cleared and the colour set for the heading. Otherwise nothing happens.
bool menu_opens(Game& g, std::uint8_t letter);

// Cyan, and the menu's key into `item_key`.
void read_choice(Game& g);

// The menu's key (or the key of its last wait) is this letter.
inline bool chose(const Game& g, char letter) {
  return g.world.item_key == static_cast<std::uint8_t>(letter);
}

// An option's message: an empty row under the options, its lines, then
// the wait. (A message built in steps opens with `common::leave_empty_row`.)
void item_message(Game& g, std::initializer_list<std::string_view> lines);
// The pause, in light red; its key becomes the menu's key. The colour
// stays light red for whatever the same call writes next.
void wait(Game& g);

// A target stage's question in light green: an empty row, the question
// and one empty line; then white for the list (`common::write_entries`).
void target_question(Game& g, std::string_view question);
// The list's entries, as both games write them, and its letters.
using common::one_of;
using common::write_entries;
// The things of the player's that the flint is struck against and the
// rod's hook takes, a) to j), the item itself left out: `other_tool`
// stands at g) (the rod for the flint, the flint for the rod) and the
// water bottle's line at j) is the caller's.
void write_things_at_hand(Game& g, common::ListEntry other_tool, std::string_view water_bottle);
// A stage's answer: its lines straight below, no wait shown; the key read
// after it goes into the stage's own key and is seen by the later tests.
void stage_reply(Game& g, std::uint8_t& stage_key, std::initializer_list<std::string_view> lines);

}  // namespace ep1
