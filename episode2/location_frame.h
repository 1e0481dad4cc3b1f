// How a location of the second game writes its screen: the prompt with the
// empty row after it and the option lines. The outcome texts under the
// divider are the shared `common::tell` and its kin.
#pragma once

#include <initializer_list>
#include <string_view>

#include "episode2/game.h"

namespace ep2 {

using common::Lines;

// The prompt lines and the empty row before the options.
inline void prompt(Game& g, Lines lines) {
  g.con.write_lines(lines);
  g.con.end_line();
}

inline void option(Game& g, std::string_view line) { g.con.write_line(line); }

}  // namespace ep2
