// How a location writes its screen: the prompt with the empty row after it,
// the option lines, and outcome texts that start on the row under the
// divider and end in the yellow pause.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game.h"

namespace ep2 {

using Lines = std::initializer_list<std::string_view>;

// The prompt lines and the empty row before the options.
inline void prompt(Game& g, Lines lines) {
  g.con.write_lines(lines);
  g.con.end_line();
}

inline void option(Game& g, std::string_view line) { g.con.write_line(line); }

// The turn's key, after the divider, and the global commands.
inline void read_turn(Game& g) { vornula::read_command(g); }

// An outcome text built of parts: the divider's row is ended first.
inline void begin_text(Game& g) { g.con.end_line(); }
inline void end_text(Game& g) { vornula::pause(g); }

// An outcome text of one part.
inline void tell(Game& g, Lines lines) {
  begin_text(g);
  g.con.write_lines(lines);
  end_text(g);
}

}  // namespace ep2
