#include "episode1/game.h"
#include "terminal/program_main.h"

namespace {

constexpr vornula::services::ProgramText kText{
    // never on screen: the command's name and the game's, for --help and --version
    "vornula1", "Vornula",
    // never on screen: what --help says, before any game starts
    "Vornula, a text-mode adventure from the DOS era, in Finnish or English:\n"
    "find a bottle of soda to get home from another dimension. It plays in a\n"
    "terminal of at least 80x25; a letter key answers each prompt.\n"
    "See vornula1(6).\n",
    /*takes_plain=*/true};

}  // namespace

int main(int argc, char** argv) {
  return vornula::terminal::program_main(argc, argv, kText, ep1::play);
}
