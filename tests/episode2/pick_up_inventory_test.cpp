// P and I at a location: what can be taken where, and the inventory's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "episode2/game.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"

namespace ep2 {
namespace {

using Turns = vornula::test::Turns<Game, kPlaces>;
using vornula::Screen;
using vornula::test::divider_row;
using vornula::test::dump;
using vornula::test::exit_code_of;
using vornula::virtual_console::ToneRecord;

// The pick-up's text stands after one empty row under the divider.
void expect_pick_up_text(const Screen& s, const std::vector<std::string>& lines) {
  const int first = divider_row(s) + 2;
  EXPECT_EQ(s.row_text(first - 1), "") << dump(s);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = first + static_cast<int>(i);
    EXPECT_EQ(s.row_text(row), lines[i]) << dump(s);
    EXPECT_EQ(s.at(1, row).fg, 3) << row;
  }
  const int pause_row = first + static_cast<int>(lines.size());
  EXPECT_EQ(s.row_text(pause_row), "PAINA ENTER") << dump(s);
  EXPECT_EQ(s.at(1, pause_row).fg, 14);
}

const std::string kNothingHere = "Et ole huomannut täällä mitään kerättävää.";

TEST(PickUp, WhereNothingCanBeTakenSaysSoAfterTheTone) {
  for (int location : {1, 2, 3, 4, 5, 7, 9, 10, 12, 13}) {
    Turns t("p\n");
    // Even with everything noticed, nothing lies at these places.
    t.game.world.seen_stone = t.game.world.seen_box = t.game.world.seen_drill_bit = 1;
    EXPECT_EQ(t.turn_at(location), -1) << location;
    expect_pick_up_text(t.shot(1), {kNothingHere});
    EXPECT_EQ(t.vc.tones(), (std::vector<ToneRecord>{{300, 0, 40}})) << location;
    EXPECT_EQ(t.game.world.stone_piece + t.game.world.box + t.game.world.drill_bit, 0);
  }
}

TEST(PickUp, TheStonePieceOnlyOnceSeenAndOnlyOnce) {
  Turns t("p\np\np\np\n");
  EXPECT_EQ(t.turn_at(6), -1);
  expect_pick_up_text(t.shot(1), {kNothingHere});
  EXPECT_EQ(t.game.world.stone_piece, 0);

  t.game.world.seen_stone = 1;
  EXPECT_EQ(t.turn_at(6), -1);
  expect_pick_up_text(t.shot(3), {"Nostat suuren kivenkappaleen maasta ja laitat sen reppuusi."});
  EXPECT_EQ(t.game.world.stone_piece, 1);
  // The find tone comes after the text and before the pause.
  const std::vector<ToneRecord> tones = {{300, 0, 40}, {300, 40, 40}, {1000, 80, 40}};
  EXPECT_EQ(t.vc.tones(), tones);
  EXPECT_EQ(t.vc.snapshots()[3].time_ms, 120);

  const std::string refusal = "Et tarvitse muita havaitsemiasi tämän huoneen esineitä.";
  EXPECT_EQ(t.turn_at(6), -1);
  expect_pick_up_text(t.shot(5), {refusal});
  t.game.world.stone_piece = 2;  // laid over the crack
  EXPECT_EQ(t.turn_at(6), -1);
  expect_pick_up_text(t.shot(7), {refusal});
  EXPECT_EQ(t.game.world.stone_piece, 2);
}

TEST(PickUp, TheBoxGivesTheSaltAndTheMagicStoneToo) {
  Turns t("p\np\n");
  t.game.world.seen_box = 1;
  t.game.sound_off = 1;
  EXPECT_EQ(t.turn_at(8), -1);
  expect_pick_up_text(t.shot(1), {"Otat laatikon ja kun avaat sen, löydät sen sisältä",
                                  "suolaa sekä taikakiven joka hehkuu kokoajan valoa."});
  EXPECT_EQ(t.game.world.box, 1);
  EXPECT_EQ(t.game.world.salt, 1);
  EXPECT_EQ(t.game.world.magic_stone, 1);
  EXPECT_TRUE(t.vc.tones().empty());
  EXPECT_EQ(t.turn_at(8), -1);
  expect_pick_up_text(t.shot(3), {"Et löydä enää kerättävää täältä."});
}

TEST(PickUp, TheDrillBitOnceSeen) {
  Turns t("p\np\np\n");
  EXPECT_EQ(t.turn_at(11), -1);
  expect_pick_up_text(t.shot(1), {kNothingHere});
  t.game.world.seen_drill_bit = 1;
  EXPECT_EQ(t.turn_at(11), -1);
  expect_pick_up_text(t.shot(3), {"Poimit poranterän."});
  EXPECT_EQ(t.game.world.drill_bit, 1);
  EXPECT_EQ(t.turn_at(11), -1);
  expect_pick_up_text(t.shot(5), {"Et löydä enää kerättävää täältä."});
}

const std::vector<std::string> kInventoryLines = {
    "* SUURI KIVENKAPPALE  *  (käytä: K)", "* KÖYSI               *  (käytä: L)",
    "* LAATIKKO            *  (käytä: M)", "* SUOLAA              *  (käytä: N)",
    "* HEHKUVA TAIKAKIVI   *  (käytä: O)", "* PISTOOLI            *  (käytä: P)",
    "* KIIKARIT            *  (käytä: Q)", "* DYNAMITTIA          *  (käytä: R)",
    "* PORANTERÄ           *  (käytä: S)", "* HUNAJAA             *  (käytä: T)",
    "* LÖYHKÄÄVÄÄ NESTETTÄ *  (käytä: U)",
};

// The items in inventory order, and the highest state in which each is
// still listed (from 1 up).
constexpr StateVariable kItems[] = {
    &World::stone_piece,
    &World::rope,
    &World::box,
    &World::salt,
    &World::magic_stone,
    &World::pistol,
    &World::binoculars,
    &World::dynamite,
    &World::drill_bit,
    &World::honey,
    &World::stinking_liquid,
};
constexpr int kListedUpTo[] = {1, 1, 2, 1, 3, 2, 2, 1, 2, 1, 1};

// A place is known to the table of turns, to P and to the save by one
// highest place: each place answers P, and a save made there loads back.
TEST(EveryPlace, AnswersPAndASaveMadeThereLoadsBack) {
  vornula::test::ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  for (int location = place::glacier_centre; location <= place::kLast; ++location) {
    Turns t("p\nty\nly\n");
    t.game.save_path = path.c_str();
    EXPECT_EQ(t.turn_at(location), -1) << location;
    ASSERT_GE(t.vc.snapshots().size(), 2u) << location;
    const Screen& answered = t.shot(1);
    const int divider = divider_row(answered);
    EXPECT_NE(answered.row_text(divider + 2), "") << location << "\n" << dump(answered);
    EXPECT_EQ(vornula::test::row_of(answered, "PAINA ENTER"), divider + 3) << location;

    EXPECT_EQ(t.turn_at(location), -1) << location;
    EXPECT_EQ(t.turn_at(location == 1 ? 2 : 1), -1) << location;
    EXPECT_EQ(t.game.world.location, location);
    EXPECT_EQ(t.screen().row_text(vornula::test::row_of(t.screen(), "Peli ladattu")),
              "Peli ladattu - PAINA ENTER")
        << location << "\n"
        << dump(t.screen());
  }
}

TEST(Inventory, ListsTheCarriedItemsInOrderWithoutThePanel) {
  for (std::int16_t state : {0, 1, 2, 3}) {
    Turns t("i\n");
    for (StateVariable item : kItems) t.game.world.*item = state;
    EXPECT_EQ(t.turn_at(1), -1);
    const Screen& s = t.shot(1);
    EXPECT_EQ(s.row_text(1), "Tässä ovat tavarasi:");
    EXPECT_EQ(s.at(1, 1).fg, 11);
    EXPECT_EQ(s.row_text(2), "");
    int row = 3;
    for (std::size_t i = 0; i < kInventoryLines.size(); ++i) {
      if (state < 1 || state > kListedUpTo[i]) continue;
      EXPECT_EQ(s.row_text(row), kInventoryLines[i]) << "state " << state << dump(s);
      EXPECT_EQ(s.at(1, row).fg, 9);
      ++row;
    }
    for (; row <= vornula::kRows; ++row) EXPECT_EQ(s.row_text(row), "") << row << dump(s);
    // Enter leaves the inventory without any further output.
    EXPECT_EQ(t.screen(), s);
    EXPECT_EQ(t.vc.keys_left(), 0u);
  }
}

// The inventory's own key is apart from the turn's: q picks the binoculars
// there and does not quit (its menu then reads "z", no option of its);
// an upper-case letter picks nothing.
TEST(Inventory, ItsKeyIsNotTheTurnsKey) {
  for (const char* keys : {"iqz", "iK", "ip"}) {
    Turns t(keys);
    t.game.world.binoculars = 1;
    EXPECT_EQ(t.turn_at(1), -1) << keys;
    EXPECT_EQ(t.game.world.inventory_key, keys[1]);
    EXPECT_EQ(t.game.world.location, 1);
    EXPECT_EQ(t.game.command_key, 'i');
  }
}

}  // namespace
}  // namespace ep2
