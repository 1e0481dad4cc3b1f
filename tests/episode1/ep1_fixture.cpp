#include "ep1_fixture.h"

namespace ep1::test {

namespace {

constexpr vornula::LocationHandler<Game> kHandlers[] = {
    location_1,  location_2,  location_3,  location_4,  location_5,  location_6,
    location_7,  location_8,  location_9,  location_10, location_11, location_12,
    location_13, location_14, location_15, location_16, location_17,
};

}  // namespace

void Turns::pass() {
  con.clear();
  draw_status_panel(game);
  kHandlers[game.world.location - 1](game);
}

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
