// The sound switch of both games pressed again and again: each s turns
// the sounds the other way, says so, and the end-of-turn click follows
// the switch.
#include <gtest/gtest.h>

#include <string>

#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"

namespace vornula::test {
namespace {

template <class Game, const common::Places<Game>& PlaceTable>
void expect_switch_turns_each_time() {
  Turns<Game, PlaceTable> t("s\ns\ns\ns\n");
  for (int press = 1; press <= 4; ++press) {
    SCOPED_TRACE("press " + std::to_string(press));
    t.pass();
    const bool off = press % 2 == 1;
    EXPECT_EQ(t.game.sound_off, off ? 1 : 0);
    EXPECT_GT(row_of(t.last(), off ? "Ääni on nyt pois päältä." : "Ääni on nyt päällä."), 0);
    EXPECT_EQ(row_of(t.last(), off ? "Ääni on nyt päällä." : "Ääni on nyt pois päältä."), 0);
    // A game sound now plays only while the switch is on.
    const std::size_t heard = t.vc.tones().size();
    t.game.sound(440, 10);
    EXPECT_EQ(t.vc.tones().size(), heard + (off ? 0 : 1));
  }
}

TEST(SoundSwitch, EachPressTurnsItTheOtherWayInTheFirstGame) {
  expect_switch_turns_each_time<ep1::Game, ep1::kPlaces>();
}

TEST(SoundSwitch, EachPressTurnsItTheOtherWayInTheSecondGame) {
  expect_switch_turns_each_time<ep2::Game, ep2::kPlaces>();
}

}  // namespace
}  // namespace vornula::test
