// Vornula 2 in a window of its own.
#include "episode2/game.h"
#include "window/window_program.h"

namespace {
#include "vornula2_icon.inc"

constexpr vornula::services::ProgramText kText{
    "vornula2-window", "Vornula 2",
    "Vornula 2, a text-mode adventure in Finnish from the DOS era, in a window\n"
    "of its own: win back a forgotten cap by fetching soda again. A letter key\n"
    "answers each prompt; Alt+Enter or F11 switches full screen. The game is\n"
    "saved (t) in vornula2.sav in $XDG_DATA_HOME/vornula (~/.local/share/vornula).\n"
    "See vornula2-window(6).\n"};

}  // namespace

int main(int argc, char** argv) {
  return vornula::window::window_main(argc, argv,
                                      {kText, ep2::play, {kIconSize, kIconSize, kIconPixels}});
}
