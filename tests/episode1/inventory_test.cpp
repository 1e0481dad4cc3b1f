// I: the carried items with their letters, in their fixed order.
#include <gtest/gtest.h>

#include "episode1/game.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"

namespace ep1::test {
namespace {

using Turns = vornula::test::Turns<Game, kPlaces>;
using vornula::Screen;

TEST(Inventory, WithNothingCarriedOnlyTheHeadingAndAnyKeyReturns) {
  // The first key opens the list and the second closes it. The script's '\n' reaches the game as
  // '\r', which is the value kept in inventory_key.
  Turns t("i\n");
  t.w().location = 6;
  t.pass();
  const Screen& s = t.last();
  EXPECT_EQ(s.row_text(1), "Tässä ovat tavarasi:");
  EXPECT_EQ(s.at(1, 1).fg, 10);
  for (int r = 2; r <= 25; ++r) EXPECT_EQ(s.row_text(r), "") << r;  // no panel either
  EXPECT_EQ(s.text_colour(), 12);
  EXPECT_EQ(t.w().inventory_key, '\r');
  EXPECT_EQ(t.w().location, 6);
}

TEST(Inventory, ListsEveryCarriedItemInOrderInLightRed) {
  Turns t("i\n");
  World& w = t.w();
  // Which state counts as carried depends on the item: gear, branch, flint, rod and key are still
  // listed at 2, while berries, money and both bottles of liquid are gone at 2.
  w.disk = w.berries = w.microchip = w.broth_bottle = w.empty_bottle = 1;
  w.gear = w.branch = 2;
  w.spade = w.money = 1;
  w.flint = w.rod = 2;
  w.scrap_metal = 1;
  w.key = 2;
  w.water_bottle = 1;
  t.pass();
  // The rows do not follow the letters throughout: R stands after S and T. The 14 items fill rows
  // 3 to 16, so row 17 must be empty.
  const char* expected[] = {
      "Disketti    (käytä: \"G\" )", "Marjoja     (käytä: \"H\" )", "Mikropiiri  (käytä: \"I\" )",
      "Liemipullo  (käytä: \"J\" )", "Tyhjä pullo (käytä: \"K\" )", "Varusteet   (käytä: \"L\" )",
      "Oksaa       (käytä: \"M\" )", "Lapio       (käytä: \"N\" )", "Rahaa       (käytä: \"O\" )",
      "Pii-kivi    (käytä: \"S\" )", "Virveli     (käytä: \"T\" )", "Metallia    (käytä: \"R\" )",
      "Avain       (käytä: \"U\" )", "Vesipullo   (käytä: \"V\" )",
  };
  const Screen& s = t.last();
  EXPECT_EQ(s.row_text(2), "");
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(s.row_text(3 + i), expected[i]);
    EXPECT_EQ(s.at(1, 3 + i).fg, 12);
  }
  EXPECT_EQ(s.row_text(17), "");
}

TEST(Inventory, ItemsUsedUpOrPlacedAreNotListed) {
  Turns t("i\n");
  World& w = t.w();
  // State 2 hides these six items and leaves no gap for them: the gear moves up to row 3, the
  // first row of the list.
  w.berries = w.microchip = w.broth_bottle = w.empty_bottle = 2;
  w.money = w.water_bottle = 2;
  w.gear = 1;  // the only one listed
  t.pass();
  EXPECT_EQ(t.last().row_text(3), "Varusteet   (käytä: \"L\" )");
  EXPECT_EQ(t.last().row_text(4), "");
}

}  // namespace
}  // namespace ep1::test
