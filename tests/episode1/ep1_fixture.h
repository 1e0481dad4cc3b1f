// A first-game table for tests: passes of the main loop on a virtual
// console, and lookups on the screens they leave.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game.h"
#include "harness.h"
#include "screen_search.h"

namespace ep1::test {

using vornula::Screen;
using vornula::test::colour_of;
using vornula::test::row_of;

struct Turns : vornula::test::Table<Game> {
  explicit Turns(std::string_view keys) : Table(keys) {}
  World& w() { return game.world; }
  // One turn of the main loop (its click is the loop's, not the turn's).
  void pass();
  // The same, for a turn that may end the game: its exit code, or -1.
  int pass_to_end();
  const vornula::Snapshot& shot(std::size_t i) const { return vc.snapshots().at(i); }
  const Screen& last() const { return vc.last_snapshot(); }
};

// The row of the light-blue divider under the options, or -1.
int divider_row(const Screen& screen);
std::string row(const Screen& screen, int r);

}  // namespace ep1::test
