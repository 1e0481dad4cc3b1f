// The pattern every item screen of the second game follows: the heading and
// options in yellow, one key read in green into `item_key`, then messages
// that end in the yellow pause. No pause touches `item_key`, so exactly the
// option whose letter was pressed runs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "episode2/game.h"

namespace ep2 {

using common::Lines;

// The options most menus share.
inline constexpr std::string_view kExamine = "A) tutki";
inline constexpr std::string_view kUse =
    "B) käytä sitä mahdollisuuksien mukaan johonkin asiaan ruudussa";

// When `inventory_key` is the item's letter: clears the screen, writes the
// heading (an empty line under it) and the options in yellow, and reads the
// option key into `item_key` in green; true then. Any other key shows
// nothing and gives false.
bool open_item_menu(Game& g, std::uint8_t letter, std::string_view heading, Lines options);

// The usual message: an empty row under the options, its lines, and the
// pause, in yellow, which stays in force; its key is thrown away. (A
// short answer to a list stands on the row under it.)
void item_message(Game& g, Lines lines);

// A short refusal: one line in light green on the row under the list or
// the options, then the pause.
void list_answer(Game& g, std::string_view line);

// The choice lists of the box and the fuse: in light cyan an empty row,
// the heading's lines and an empty line, then the entries shown; the key
// read goes into `choice_key` and is given back.
std::uint8_t choose_from_list(Game& g, Lines heading,
                              std::initializer_list<common::ListEntry> entries);

}  // namespace ep2
