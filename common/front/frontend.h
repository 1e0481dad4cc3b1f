// The program's way in and out: picks the presenter (the real terminal
// when standard input and output are both terminals, the transcript
// otherwise), runs the game and reports a console failure after the
// terminal is restored.
#pragma once

#include "run.h"

namespace vornula {

int run_program(GameProgram program);

}  // namespace vornula
