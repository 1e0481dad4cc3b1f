// The flint's strike and spark stages and the rod's hook stage: the lists
// with their fixed letters, the replies straight below without a wait, the
// keys re-read by the later tests, and cyan set back at the end. Also the
// money's heading as the purchases lower it.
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

constexpr const char* kUnfit = "Eihän tuo tavara ole sopiva siihen!";
constexpr const char* kUseless = "Mitä hyötyä tuosta olisi.";
constexpr const char* kDamp = "Oksasta saisimuuten hyvän soihdun, mutta se on liian kostea siihen!";
constexpr const char* kLit = "Mainiota! Nyt oksa syttyy soihduksi.";
constexpr const char* kBurning = "Oksahan palaa jo soihtuna.";

// A flint menu with the metal and a branch in the given state.
struct Flint : Table<Game> {
  Flint(std::string_view keys, int branch, int flint = 1) : Table<Game>(keys) {
    World& w = game.world;
    w.inventory_key = 's';
    w.flint = static_cast<std::int16_t>(flint);
    w.scrap_metal = 1;
    w.branch = static_cast<std::int16_t>(branch);
    w.location = 3;
  }
  void run() { flint_menu(game); }
};

TEST(FlintStrike, TheListKeepsItsLettersWithGapsAndIsWhite) {
  Flint t("c\n", 2);
  t.game.world.water_bottle = 1;
  t.game.world.key = 1;
  t.run();
  const vornula::Screen& list = t.vc.last_snapshot();
  const int question = row_of(list, "Mitä tavaraasi vasten lyöt piikiveä?");
  ASSERT_EQ(question, 8) << dump(list);  // two empty lines under the options
  EXPECT_EQ(list.at(1, question).fg, 10);
  EXPECT_EQ(list.row_text(question + 1), "");
  const char* shown[] = {"c) Varusteet", "d) Oksaa", "h) Metallia", "i) Avain", "j) Vesipullo"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list.row_text(question + 2 + i), shown[i]);
    EXPECT_EQ(list.at(1, question + 2 + i).fg, 15);
  }
  EXPECT_EQ(row_of(list, "a) Disketti"), 0);
  EXPECT_EQ(t.screen().text_colour(), 3);
}

TEST(FlintStrike, AnythingButTheMetalIsUnfitAndTheReplyIsReadIntoTheSameKey) {
  // The water bottle too; after the reply "h" without the metal is unfit
  // once more, directly below.
  Flint t("cjh\n", 1);
  t.game.world.water_bottle = 1;
  t.game.world.scrap_metal = 0;
  t.run();
  const vornula::Screen& last = t.screen();
  EXPECT_EQ(rows_with(last, kUnfit), 2) << dump(last);
  const int first = row_of(last, kUnfit);
  EXPECT_EQ(last.row_text(first + 1), kUnfit);
  EXPECT_EQ(last.row_text(first - 1), "j) Vesipullo");
  EXPECT_EQ(last.at(1, first).fg, 15);
  EXPECT_EQ(row_of(last, "PAINA ENTER"), 0);
  EXPECT_EQ(last.text_colour(), 3);
  EXPECT_EQ(t.vc.keys_left(), 0u);
}

TEST(FlintSpark, TheListHasNoMetalAndGivesTheKeyAndWaterTheirOwnLetters) {
  Flint t("ch\n", 1);
  t.game.world.key = 1;
  t.game.world.water_bottle = 1;
  t.game.world.disk = 1;
  t.run();
  const vornula::Screen& list = t.vc.last_snapshot();
  EXPECT_EQ(list.row_text(1), "Hyvä! Metalli on tarpeeksi kovaa! Entä mihin suuntaat kipinät?");
  EXPECT_EQ(list.at(1, 1).fg, 10);
  const char* shown[] = {"x) Mahdollisuuksien mukaan johonkin kohtaan ruudussa",
                         "a) Disketti",
                         "c) Varusteet",
                         "d) Oksaa",
                         "h) Avain",
                         "i) Vesipullo"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(list.row_text(3 + i), shown[i]);
  EXPECT_EQ(list.at(1, 3).fg, 15);
  EXPECT_EQ(row_of(list, "Metallia"), 0);
}

TEST(FlintSpark, TheBranchLightsOnlyWhenDried) {
  struct Case {
    const char* name;
    int branch, flint;
    const char* reply;
    int flint_after;
  };
  const Case cases[] = {
      {"damp branch", 1, 1, kDamp, 1},
      {"dried branch", 2, 1, kLit, 2},
      {"already burning", 2, 2, kBurning, 2},
      {"no branch", 0, 1, kUnfit, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Flint t("chd\n", c.branch, c.flint);
    t.run();
    const vornula::Screen& last = t.screen();
    // One empty line under the list, then the reply alone.
    const int reply = row_of(last, c.reply);
    ASSERT_GT(reply, 0) << dump(last);
    EXPECT_EQ(last.row_text(reply - 1), "");
    EXPECT_EQ(last.at(1, reply).fg, 15);
    EXPECT_EQ(rows_with(last, c.reply), 1);
    EXPECT_EQ(rows_with(last, kUnfit) + rows_with(last, kUseless), c.reply == kUnfit ? 1 : 0);
    EXPECT_EQ(t.game.world.flint, c.flint_after);
    EXPECT_EQ(last.text_colour(), 3);
    EXPECT_EQ(t.vc.keys_left(), 0u);
  }
}

TEST(FlintSpark, DAtTheWaitAfterAUselessAimAimsAtTheBranch) {
  Flint t("chxd\n", 2);
  t.run();
  const vornula::Screen& last = t.screen();
  EXPECT_EQ(row_of(last, kLit), row_of(last, kUseless) + 1) << dump(last);
  EXPECT_EQ(t.game.world.flint, 2);
}

// A rod menu at the ravine with the empty bottle and the bottle of water in
// the given states.
struct Rod : Table<Game> {
  Rod(std::string_view keys, int empty_bottle, int water_bottle) : Table<Game>(keys) {
    World& w = game.world;
    w.inventory_key = 't';
    w.rod = 1;
    w.flint = 1;
    w.empty_bottle = static_cast<std::int16_t>(empty_bottle);
    w.water_bottle = static_cast<std::int16_t>(water_bottle);
    w.location = 10;
  }
  void run() { rod_menu(game); }
};

TEST(RodHook, TheListShowsTheFlintAtGAndTheWaterWithItsTrailingBlank) {
  Rod t("c\n", 0, 1);
  t.run();
  const vornula::Screen& list = t.vc.last_snapshot();
  const int question = row_of(list, "Minkä tavaran kiinnität hienon kalastusvälineesi koukkuun?");
  ASSERT_EQ(question, 8) << dump(list);
  EXPECT_EQ(list.row_text(question + 2), "c) Varusteet");
  EXPECT_EQ(list.row_text(question + 3), "g) Pii-kivi");
  EXPECT_EQ(list.row_text(question + 4, false).substr(0, 14), "j) Vesipullo  ");
  EXPECT_EQ(list.row_text(question + 4, false).size(), 80u);
  EXPECT_EQ(row_of(list, "b) Tyhjä pullo"), 0);
}

TEST(RodHook, TheEmptyBottleTiesOnceAndThenTheRodFetchesTheWater) {
  Rod t("cb\n", 1, 0);
  t.run();
  EXPECT_EQ(t.game.world.empty_bottle, 2);
  EXPECT_GT(row_of(t.screen(), "Mutta onkohan siitä myöhemmin mitään hyötyä?"), 0);
  EXPECT_EQ(t.screen().text_colour(), 3);

  // Tied already: b is taken silently; then b at the ravine fishes.
  Rod u("cb", 2, 0);
  u.run();
  EXPECT_EQ(row_of(u.screen(), "Eihän tuo tavara ole kannattava siihen!"), 0);
  EXPECT_EQ(u.vc.key_reads(), 2u);
}

TEST(RodHook, OtherThingsAndTheFullBottleAreRefused) {
  constexpr const char* kNotWorth = "Eihän tuo tavara ole kannattava siihen!";
  constexpr const char* kFull = "Ei vettä täynnä oleva pullo ole kelvollinen kiinnitettäväksi.";
  // The full bottle, then "g" at its reply, then "b" with no empty bottle.
  Rod t("cjgb\n", 0, 1);
  t.run();
  const vornula::Screen& last = t.screen();
  // The tests run in their order: g and b come before j, so after j's
  // reply neither runs again.
  EXPECT_EQ(rows_with(last, kFull), 1) << dump(last);
  EXPECT_EQ(rows_with(last, kNotWorth), 0);
  EXPECT_EQ(t.vc.keys_left(), 2u);

  Rod u("cgb\n", 0, 1);
  u.run();
  EXPECT_EQ(rows_with(u.screen(), kNotWorth), 2) << dump(u.screen());
  EXPECT_EQ(u.game.world.empty_bottle, 0);
}

TEST(Money, TheHeadingShowsTheAmountAsPurchasesLowerIt) {
  Table<Game> t("b\nb\n\n");
  World& w = t.game.world;
  w.money = 1;
  w.location = 13;
  w.inventory_key = 'o';
  money_menu(t.game);
  EXPECT_EQ(t.vc.snapshots()[0].screen.row_text(1), "Sinulla on rahaa 100 markkaa.");
  EXPECT_EQ(t.vc.snapshots()[0].screen.at(1, 1).fg, 10);
  w.location = 14;
  money_menu(t.game);
  EXPECT_EQ(t.vc.snapshots()[2].screen.row_text(1), "Sinulla on rahaa 40 markkaa.");
  EXPECT_EQ(w.money, 2);
  // Listed again only when the rod was used first: then it shows 0.
  w.money = 1;
  money_menu(t.game);
  EXPECT_EQ(t.vc.snapshots()[4].screen.row_text(1), "Sinulla on rahaa 0 markkaa.");
  EXPECT_EQ(t.vc.snapshots()[4].screen.row_text(3), "A) käytä");
}

TEST(WaterBottle, TheHandOverSpeaksInTurnsAndEndsWithABrownWait) {
  Table<Game> t("b12345g");
  World& w = t.game.world;
  w.water_bottle = 1;
  w.location = 17;
  w.pauli_wants_water = 1;
  w.inventory_key = 'v';
  water_bottle_menu(t.game);
  const vornula::Screen& last = t.vc.last_snapshot();
  struct Line {
    int row, colour;
  };
  // The player in cyan, Pauli in green, each speech after an empty line.
  const Line lines[] = {{1, 3}, {3, 2}, {5, 2}, {7, 3}, {9, 2}};
  for (const Line& l : lines) {
    EXPECT_NE(last.row_text(l.row), "") << l.row << "\n" << dump(last);
    EXPECT_EQ(last.at(1, l.row).fg, l.colour) << l.row;
    if (l.row < 9) {
      EXPECT_EQ(last.row_text(l.row + 1), "") << l.row;
    }
  }
  EXPECT_EQ(row_of(last, "\"SOPU\""), 5);
  EXPECT_EQ(last.row_text(10), "PAINA ENTER");
  EXPECT_EQ(last.at(1, 10).fg, 6);
  // The keys of the speeches are not the menu's: only the last one is.
  EXPECT_EQ(w.item_key, 'g');
  EXPECT_EQ(w.knows_password, 1);
  EXPECT_EQ(w.water_bottle, 2);
}

}  // namespace
}  // namespace ep1
