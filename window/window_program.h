// A game's program in a window of its own: its options, the window, the
// game, and the way out. The game unwinds to here however it ends, so the
// window is always closed; an error that stops the window is one line on
// standard error and exit code 1.
#pragma once

#include "console/run.h"
#include "services/command_line.h"
#include "services/failure_report.h"
#include "window/window_backend.h"

namespace vornula::window {

struct WindowGame {
  services::ProgramText text;  // the command's name, the window's title, what --help says
  GameProgram play;
  WindowIcon icon;
};

int window_main(int argc, char** argv, const WindowGame& game);

}  // namespace vornula::window
