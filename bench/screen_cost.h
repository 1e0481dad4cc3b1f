// What any back end must send for a game's screens, and what a naive one
// would: the game is played in-process on the virtual console, and every
// screen a real back end shows (at each key wait, tone and delay, and the
// last one) is kept.
#pragma once

#include <cstdint>
#include <string>

#include "console/run.h"

namespace vornula::bench {

struct ScreenCost {
  int exit_code = -1;
  std::uint64_t key_reads = 0;
  std::uint64_t presentations = 0;  // every time a back end shows the screen
  std::uint64_t screens = 0;        // the same, consecutive repeats not counted
  // The UTF-8 bytes of the cells that differ from the screen shown before
  // (the first from a blank terminal).
  std::uint64_t changed_bytes = 0;
  // The UTF-8 bytes of all 2000 cells of every screen.
  std::uint64_t repaint_bytes = 0;
  // A full repaint as a terminal needs it: every cell, a cursor move to the
  // start of each row, and at each change of colour the 256-colour
  // sequences for the text and the background (those of xterm-256color).
  std::uint64_t repaint_sent_bytes = 0;
};

ScreenCost screen_cost(GameProgram program, const std::string& keys);

}  // namespace vornula::bench
