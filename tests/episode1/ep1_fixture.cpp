/*
 * Plays one turn at the world's current location, with or without reporting the game's end, and
 * looks up rows on the resulting screens, the divider by both text and colour.
 */
#include "ep1_fixture.h"

namespace ep1::test {

void Turns::pass() { vornula::run_turn(game, game.world.location, kPlaces); }

int Turns::pass_to_end() {
  return vornula::test::exit_code_of([this] { pass(); });
}

int divider_row(const Screen& screen) {
  const std::string line(79, '-');
  for (int r = 1; r <= vornula::kRows; ++r)
    if (screen.row_text(r) == line && screen.at(1, r).fg == 9) return r;
  return -1;
}

std::string row(const Screen& screen, int r) { return screen.row_text(r); }

}  // namespace ep1::test
