// Vornula in a window of its own.
#include "game.h"
#include "window_program.h"

namespace {
#include "vornula1_icon.inc"
}  // namespace

int main(int argc, char** argv) {
  return vornula::window::window_main(
      argc, argv, {"vornula1-window", "Vornula", ep1::play, {kIconSize, kIconSize, kIconPixels}});
}
