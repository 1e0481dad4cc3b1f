// Vornula 2 in a window of its own.
#include "game.h"
#include "window_program.h"

namespace {
#include "vornula2_icon.inc"
}  // namespace

int main(int argc, char** argv) {
  return vornula::window::window_main(
      argc, argv, {"vornula2-window", "Vornula 2", ep2::play, {kIconSize, kIconSize, kIconPixels}});
}
