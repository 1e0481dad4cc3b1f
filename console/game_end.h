// The end of a game from wherever it is decided: a quit, a death or the
// goal inside a turn, or a signal that the terminal's back end acts on
// while the game waits. Thrown and unwound to the runner, which closes the
// console and returns the exit code; so it needs nothing of either side.
#pragma once

namespace vornula {

struct GameEnd {
  int exit_code;
};

}  // namespace vornula
