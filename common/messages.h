// The texts of a turn as both games write them: the empty row under a
// prompt or above a message, the outcome under the divider and the pause
// whose key becomes the turn's key.
#pragma once

#include <initializer_list>
#include <string_view>

#include "session.h"

namespace vornula {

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

}  // namespace vornula
