// The program's way in and out: picks the back end (the real terminal
// when standard input and output are both terminals, the transcript
// otherwise), runs the game and reports a console failure after the
// terminal is restored.
#pragma once

#include "console/backend.h"
#include "console/run.h"
#include "services/command_line.h"
#include "services/failure_report.h"

namespace vornula::terminal {

// The options first (--help, --version, a mistake), before the terminal is
// touched; then the game.
int program_main(int argc, char** argv, const services::ProgramText& text, GameProgram program);

// The same, with `observe` shown the screen at every wait for a key before
// the back end is: for test programs that record what the player sees.
using KeyWaitObserver = void (*)(const Screen& screen, KeyWait why);
int program_main_observed(GameProgram program, KeyWaitObserver observe,
                          Language language = Language::finnish);

}  // namespace vornula::terminal
