// The pieces of a place's turn that are the first game's own: the prompt
// and the options. The messages under the divider are the shared
// `common::tell` and its kin.
#pragma once

#include <initializer_list>
#include <string_view>

#include "episode1/game.h"

namespace ep1 {

using common::Lines;

// The prompt without a line end, then two line ends: one empty row follows.
inline void prompt(Game& g, std::string_view text) {
  g.con.write(text);
  common::leave_empty_row(g);
}
// One option line, "A) ..." as given.
inline void option(Game& g, std::string_view text) { g.con.write_line(text); }

}  // namespace ep1
