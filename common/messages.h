// The texts of a turn as both games write them: the empty row under a
// prompt or above a message, the outcome under the divider, the pause
// whose key becomes the turn's key, and the item menus' choice lists.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/session.h"

namespace vornula::common {

// Two line ends: the row in progress ends and one empty row is left under
// it, as under a prompt and above a message.
void leave_empty_row(Session& s);

using Lines = std::initializer_list<std::string_view>;
// An outcome's text: the divider's row (where the cursor waits in column
// 80) is ended, and the lines follow from the next row.
void write_under_divider(Session& s, Lines lines);
// An outcome of one part: its lines under the divider, then the pause.
void tell(Session& s, Lines lines, LineEnd pause_end = LineEnd::with);
// The pause whose key becomes the turn's key: an option's letter typed
// there runs that option in the same turn, "i" opens the inventory.
void pause_for_turn_key(Session& s, LineEnd line_end = LineEnd::with);

// A line of an item menu's choice list: "a) NAME", shown while the thing is
// at hand. An entry keeps its letter whether or not those above it are
// shown, so a missing one leaves a gap.
struct ListEntry {
  bool shown;
  std::string_view line;
};
// The entries that are shown, one a line, in the colour in force.
void write_entries(Session& s, std::initializer_list<ListEntry> entries);

// The key is one of these letters.
bool one_of(std::uint8_t key, std::string_view letters);

}  // namespace vornula::common
