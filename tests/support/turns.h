// Either game played in-process for its tests: single turns of the main
// loop on a state the test sets, and whole programs from the title on
// with their save file where the test wants it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/session.h"
#include "console/run.h"
#include "tests/support/harness.h"
#include "virtual_console/virtual_console.h"

namespace vornula::test {

// A game context on its own console, run one pass of the main loop at a
// time through the game's table of places.
template <class Game, const common::Places<Game>& PlaceTable>
struct Turns : Table<Game> {
  explicit Turns(std::string_view keys = {}) : Table<Game>(keys) {}
  auto& w() { return this->game.world; }
  // One turn of the main loop (its click is the loop's, not the turn's).
  void pass() { run_turn(this->game, this->game.world.location, PlaceTable); }
  // The same, for a turn that may end the game: its exit code, or -1.
  int pass_to_end() {
    return exit_code_of([this] { pass(); });
  }
  // One turn at `location`: its exit code, or -1.
  int turn_at(int location) {
    w().location = static_cast<std::int16_t>(location);
    return pass_to_end();
  }
  // The screen at the `i`th wait for a key, and at the last one.
  const Screen& shot(std::size_t i) const { return this->vc.snapshots().at(i).screen; }
  const Screen& last() const { return this->vc.last_snapshot(); }
};

// The whole program of a game that saves, on the virtual console from the
// title to its end, with its save file at `save_path`.
template <class Game>
struct FullRun {
  FullRun(std::string_view keys, const std::string& save_path,
          Language language = Language::finnish)
      : vc(keys) {
    path() = save_path;
    outcome = run_game(
        vc,
        [](Console& con) {
          Game g(con);
          g.save_path = path().c_str();
          play_game(g);
        },
        language);
  }
  virtual_console::VirtualConsole vc;
  Outcome outcome;

 private:
  // The path of the run in progress: a program is a plain function.
  static std::string& path() {
    static std::string p;
    return p;
  }
};

// The keys that pass the rules and story pages and type `name`.
inline std::string intro_keys(std::string_view name) { return "\n\n" + std::string(name) + "\n"; }

// The row of the light-blue divider under a turn's options, or -1.
int divider_row(const Screen& screen);

// How many tones of `hz` the console played.
int tones_of(const virtual_console::VirtualConsole& vc, int hz);

}  // namespace vornula::test
