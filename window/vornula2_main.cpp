// Vornula 2 in a window of its own.
#include "episode2/game.h"
#include "window/window_program.h"

namespace {
#include "vornula2_icon.inc"

// The save's path is only told here: the window's backend locates the real folder itself, so a
// change there must be repeated in this text.
constexpr vornula::services::ProgramText kText{
    "vornula2-window", "Vornula 2",
    "Vornula 2, a text-mode adventure from the DOS era, in Finnish or English,\n"
    "in a window of its own: win back a forgotten cap by fetching soda again.\n"
    "A letter key answers each prompt; Alt+Enter or F11 toggles full screen.\n"
    "Press t to save the game (to vornula2.sav in $XDG_DATA_HOME/vornula, or\n"
    "~/.local/share/vornula) and l to load it. See vornula2-window(6).\n"};

}  // namespace

// The icon's names are the same in both programs; each includes its own in an unnamed namespace.
int main(int argc, char** argv) {
  return vornula::window::window_main(argc, argv,
                                      {kText, ep2::play, {kIconSize, kIconSize, kIconPixels}});
}
