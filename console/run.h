// Running one game on a back end: the game unwinds to here whichever way
// it ends, so the back end can always restore what it changed.
#pragma once

#include "console/backend.h"
#include "console/console.h"

namespace vornula {

using GameProgram = void (*)(Console&);

struct Outcome {
  int exit_code = 0;
  // Set when a console failure ended the program: the place for the run
  // time's report "Runtime error <exit_code> at <failure_place>.".
  const char* failure_place = nullptr;
};

// The game starts in `language`; the back end may change it meanwhile.
Outcome run_game(Backend& backend, GameProgram program, Language language = Language::finnish);

}  // namespace vornula
