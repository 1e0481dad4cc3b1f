// Vornula in a window of its own.
#include "episode1/game.h"
#include "window/window_program.h"

namespace {
#include "vornula1_icon.inc"

// Each line of the help carries its own line break, because the adjacent strings join into one.
constexpr vornula::services::ProgramText kText{
    "vornula1-window", "Vornula",
    "Vornula, a text-mode adventure from the DOS era, in Finnish or English, in\n"
    "a window of its own: find a bottle of soda to get home from another\n"
    "dimension. A letter key answers each prompt; Alt+Enter or F11 toggles\n"
    "full screen. See vornula1-window(6).\n"};

}  // namespace

// The icon is square, so its one size serves as both width and height.
int main(int argc, char** argv) {
  return vornula::window::window_main(argc, argv,
                                      {kText, ep1::play, {kIconSize, kIconSize, kIconPixels}});
}
