// The pattern all item menus share, shown on the spade's and the berries'
// menus: the layout and colours, the key of a wait running a later option,
// and no option running twice or after a later one.
#include <gtest/gtest.h>

#include "episode1/game.h"
#include "tests/support/harness.h"
#include "tests/support/screen_search.h"

namespace ep1 {
namespace {

using vornula::test::dump;
using vornula::test::row_of;
using vornula::test::rows_with;
using vornula::test::Table;

constexpr const char* kDigHere = "Tästä ei auta kaivaa.";
constexpr const char* kSpadeLook = "Lapion varsi on puuta";

TEST(ItemMenu, AnotherLetterShowsNothingAndReadsNoKey) {
  for (char key : {'G', 'N', '\n', 'g'}) {
    Table<Game> t("a");
    t.game.world.inventory_key = static_cast<std::uint8_t>(key);
    spade_menu(t.game);
    EXPECT_EQ(t.vc.key_reads(), 0u) << key;
    EXPECT_EQ(t.screen(), vornula::Screen()) << key;
  }
}

TEST(ItemMenu, HeadingOptionsAndMessageAtTheirRowsAndColours) {
  Table<Game> t("a\n");
  t.game.world.inventory_key = 'n';
  t.game.world.spade = 1;
  spade_menu(t.game);
  const auto& shots = t.vc.snapshots();
  ASSERT_EQ(shots.size(), 2u);
  const vornula::Screen& menu = shots[0].screen;
  EXPECT_EQ(menu.row_text(1), "Ja mitäs lapiolla?");
  EXPECT_EQ(menu.row_text(2), "");
  EXPECT_EQ(menu.row_text(3), "A) tutki");
  EXPECT_EQ(menu.row_text(4), "B) käytä (kaiva)");
  for (int row : {1, 3, 4}) EXPECT_EQ(menu.at(1, row).fg, 10) << row;
  EXPECT_EQ(menu.text_colour(), 3);
  EXPECT_EQ(menu.row(), 5);

  const vornula::Screen& msg = shots[1].screen;
  EXPECT_EQ(msg.row_text(5), "");
  EXPECT_EQ(msg.row_text(6), "");
  EXPECT_EQ(row_of(msg, kSpadeLook), 7) << dump(msg);
  EXPECT_EQ(msg.at(1, 7).fg, 3);
  EXPECT_EQ(msg.row_text(8), "PAINA ENTER");
  EXPECT_EQ(msg.at(1, 8).fg, 12);
}

TEST(ItemMenu, TheKeyOfAWaitRunsALaterOptionInTheSameCall) {
  Table<Game> t("ab\n");
  t.game.world.inventory_key = 'n';
  t.game.world.location = 9;
  spade_menu(t.game);
  const vornula::Screen& last = t.vc.last_snapshot();
  EXPECT_EQ(row_of(last, kSpadeLook), 7);
  // Two empty lines after the first wait; the colour stays light red.
  EXPECT_EQ(row_of(last, kDigHere), 11) << dump(last);
  EXPECT_EQ(last.at(1, 11).fg, 12);
  EXPECT_EQ(t.vc.keys_left(), 0u);
}

TEST(ItemMenu, NoOptionRunsTwiceNorAfterALaterOne) {
  // "a" at A's wait, then "a" at B's wait: each option once.
  Table<Game> t("aaba");
  t.game.world.inventory_key = 'n';
  t.game.world.location = 9;
  spade_menu(t.game);
  EXPECT_EQ(t.vc.key_reads(), 2u);
  EXPECT_EQ(rows_with(t.screen(), kSpadeLook), 1);
  EXPECT_EQ(rows_with(t.screen(), kDigHere), 0);

  Table<Game> u("ba");
  u.game.world.inventory_key = 'n';
  u.game.world.location = 9;
  spade_menu(u.game);
  EXPECT_EQ(u.vc.key_reads(), 2u);
  EXPECT_EQ(rows_with(u.screen(), kDigHere), 1);
  EXPECT_EQ(rows_with(u.screen(), kSpadeLook), 0);
}

TEST(ItemMenu, UpperCaseAndOtherKeysRunNothing) {
  for (char key : {'A', 'B', '\n', 'z'}) {
    Table<Game> t(std::string(1, key));
    t.game.world.inventory_key = 'n';
    t.game.world.location = 9;
    spade_menu(t.game);
    EXPECT_EQ(t.vc.key_reads(), 1u) << key;
    EXPECT_EQ(row_of(t.screen(), "PAINA ENTER"), 0) << key;
  }
}

TEST(ItemMenu, AnOptionShownOnlyUnderItsConditionRunsOnlyThen) {
  // The berries' E needs the bottle of broth, the gear's C the gear not worn.
  Table<Game> t("e");
  t.game.world.inventory_key = 'h';
  t.game.world.berries = 1;
  t.game.world.microchip = 2;
  berries_menu(t.game);
  EXPECT_EQ(row_of(t.vc.last_snapshot(), "E) laita marjat pulloon"), 0);
  EXPECT_EQ(t.game.world.berries, 1);
  EXPECT_EQ(t.vc.key_reads(), 1u);

  Table<Game> u("c");
  u.game.world.inventory_key = 'l';
  u.game.world.gear = 2;
  gear_menu(u.game);
  EXPECT_EQ(row_of(u.vc.last_snapshot(), "C) pue ne päälle"), 0);
  EXPECT_EQ(u.vc.key_reads(), 1u);
}

}  // namespace
}  // namespace ep1
