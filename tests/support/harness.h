// Helpers for tests that play the games in-process on the virtual console.
#pragma once

#include <string>
#include <utility>

#include "common/session.h"
#include "console/colours.h"
#include "console/console.h"
#include "console/run.h"
#include "console/screen.h"
#include "virtual_console/virtual_console.h"

namespace vornula::test {

// The whole screen as text, one row a line, for failure messages.
std::string dump(const Screen& screen);

// Runs one piece of a game (a turn, a menu); gives the exit code when the
// game ended inside it, -1 when it returned.
template <class F>
int exit_code_of(F&& piece) {
  try {
    std::forward<F>(piece)();
  } catch (const GameEnd& end) {
    return end.exit_code;
  }
  return -1;
}

// The text colour of the first cell of `row` that holds `text`'s first
// character, found by searching the row; -1 when the row lacks `text`.
int colour_of(const Screen& screen, int row, const std::string& text);

// A cell's colours by their names in colours.h, "light_red on blue": the
// panels' tests compare and fail in words.
using colour::colour_name;
std::string colours_at(const Screen& screen, int column, int row);

// A game context on its own virtual console, for tests that set the state
// and run single turns.
template <class Game>
struct Table {
  explicit Table(std::string_view keys = {}) : vc(keys), con(vc), game(con) {}
  virtual_console::VirtualConsole vc;
  Console con;
  Game game;
  const Screen& screen() const { return con.screen(); }
};

}  // namespace vornula::test
