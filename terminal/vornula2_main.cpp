#include "episode2/game.h"
#include "terminal/program_main.h"

namespace {

constexpr vornula::services::ProgramText kText{
    // never on screen: the command's name and the game's, for --help and --version
    "vornula2", "Vornula 2",
    // never on screen: what --help says, before any game starts
    "Vornula 2, a text-mode adventure from the DOS era, in Finnish or English:\n"
    "win back a forgotten cap by fetching soda again. It plays in a terminal of\n"
    "at least 80x25; a letter key answers each prompt. Press t to save the game\n"
    "(to vornula2.sav in the current directory) and l to load it.\n"
    "See vornula2(6).\n",
    /*takes_plain=*/true};

}  // namespace

int main(int argc, char** argv) {
  return vornula::terminal::program_main(argc, argv, kText, ep2::play);
}
