// The screen every item menu shares: heading, options, one key, a message
// and its pause; and the menus that stay shut for another letter.
#include <gtest/gtest.h>

#include "episode2/game.h"
#include "tests/support/harness.h"
#include "tests/support/screen_search.h"

namespace ep2 {
namespace {

using vornula::test::colour_of;
using vornula::test::dump;
using vornula::test::exit_code_of;
using Table = vornula::test::Table<Game>;

// Checks what the item menus have in common by calling them one at a time on a virtual console,
// with no main loop around them. inventory_key decides whether a menu opens at all; an open menu
// draws its heading and options, reads one key, and for an accepted option prints a message and
// waits at a pause. Snapshots are taken at the key reads, so their number and key_reads() tell how
// far a menu went.
TEST(ItemMenuPattern, HeadingOptionsThenAMessageInGreenAndAYellowPause) {
  Table t("a\n");
  t.game.world.stone_piece = 1;
  t.game.world.inventory_key = 'k';
  stone_piece_menu(t.game);

  const auto& shots = t.vc.snapshots();
  ASSERT_EQ(shots.size(), 2u);
  const vornula::Screen& menu = shots[0].screen;
  EXPECT_EQ(menu.row_text(1), "Mitäs teet kivenkappaleella?") << dump(menu);
  EXPECT_EQ(menu.row_text(2), "");
  EXPECT_EQ(menu.row_text(3), "A) tutki");
  EXPECT_EQ(menu.row_text(4), "B) käytä sitä mahdollisuuksien mukaan johonkin asiaan ruudussa");
  EXPECT_EQ(colour_of(menu, 1, "Mitäs"), 14);
  EXPECT_EQ(colour_of(menu, 4, "B)"), 14);
  EXPECT_EQ(menu.row_text(5), "");  // no prompt before the key
  EXPECT_EQ(menu.text_colour(), 2);

  // The options end on row 4, so two empty rows put the two-line message on rows 7 and 8 and the
  // pause on 9.
  const vornula::Screen& message = shots[1].screen;
  EXPECT_EQ(message.row_text(5), "") << dump(message);
  EXPECT_EQ(message.row_text(6), "");
  EXPECT_EQ(message.row_text(7).substr(0, 13), "Kivenkappale ");
  EXPECT_EQ(colour_of(message, 7, "Kivenkappale"), 2);
  EXPECT_NE(message.row_text(8), "");  // the second line
  EXPECT_EQ(message.row_text(9), "PAINA ENTER");
  EXPECT_EQ(colour_of(message, 9, "PAINA"), 14);
  EXPECT_EQ(t.screen().text_colour(), 14);  // the pause's colour stays
}

TEST(ItemMenuPattern, AKeyAtThePauseIsDiscardedAndTheItemStaysUnused) {
  // At location 3 an accepted b would lay the stone over the crack and set stone_piece to 2. Here
  // b merely ends the pause, so the state must stay 1.
  Table t("ab");  // examine at the crack, then "b" at the pause
  t.game.world.location = 3;
  t.game.world.stone_piece = 1;
  t.game.world.inventory_key = 'k';
  stone_piece_menu(t.game);
  EXPECT_EQ(t.game.world.stone_piece, 1);
  EXPECT_EQ(t.vc.key_reads(), 2u);
}

TEST(ItemMenuPattern, UpperCaseOptionShowsNothingAndReturns) {
  // The options are printed as A) and B), yet the menu accepts the lower-case letter. A single key
  // read shows that no message and no pause followed.
  Table t("B");
  t.game.world.location = 3;
  t.game.world.stone_piece = 1;
  t.game.world.inventory_key = 'k';
  stone_piece_menu(t.game);
  EXPECT_EQ(t.game.world.stone_piece, 1);
  EXPECT_EQ(t.vc.key_reads(), 1u);
  EXPECT_EQ(t.screen().row_text(6), "");
  EXPECT_EQ(t.screen().row_text(7), "");
}

// Each menu answers only to its own letter: for any other the screen is
// left as it was and no key is read.
TEST(ItemMenuPattern, EveryMenuStaysShutForAnotherLetter) {
  using Menu = void (*)(Game&);
  const Menu menus[] = {
      stone_piece_menu, rope_menu,     box_menu,       salt_menu,  magic_stone_menu,    pistol_menu,
      binoculars_menu,  dynamite_menu, drill_bit_menu, honey_menu, stinking_liquid_menu};
  // Runs parallel to menus: letters[m] opens menus[m], so both must keep the same order.
  const char letters[] = "klmnopqrstu";
  for (int m = 0; m < 11; ++m) {
    // Four wrong keys for each menu: an option letter, its own letter in upper case (k is 107, and
    // 107 - 32 is K), Enter, and the next menu's letter, where u wraps round to k.
    for (std::uint8_t key : {std::uint8_t('a'), std::uint8_t(letters[m] - 32), std::uint8_t(13),
                             std::uint8_t(letters[(m + 1) % 11])}) {
      Table t;
      // This marker on row 1 would be lost if a menu drew its heading.
      t.con.write("ennallaan");
      t.game.world.inventory_key = key;
      EXPECT_EQ(exit_code_of([&] { menus[m](t.game); }), -1);
      EXPECT_EQ(t.vc.key_reads(), 0u) << "menu " << letters[m] << " key " << int(key);
      EXPECT_EQ(t.screen().row_text(1), "ennallaan");
    }
  }
}

TEST(ItemMenuPattern, EachMenuOpensOnItsLetterWithItsHeading) {
  struct Opening {
    void (*menu)(Game&);
    char letter;
    const char* heading;
    const char* last_option;
  };
  const Opening openings[] = {
      {stone_piece_menu, 'k', "Mitäs teet kivenkappaleella?", "B) käytä sitä"},
      {rope_menu, 'l', "Mitäs teetkään köydellä?", "B) käytä sitä"},
      {box_menu, 'm', "Mitäs teetkään laatikolla?", "C) laita joku esineistäsi laatikkoon"},
      {salt_menu, 'n', "Mitäs teetkään suolalla?", "B) käytä sitä"},
      {magic_stone_menu, 'o', "Mihinkäs taikakiveä tarvitsetkaan?", "B) käytä sitä"},
      {pistol_menu, 'p', "Mitäs pistoolilla teetkään?", "C) AMMU!"},
      {binoculars_menu, 'q', "Mitäs kiikareilla teetkään?",
       "C) katso niillä kaukana olevia asioita"},
      {dynamite_menu, 'r', "Mitäs dynamiitilla teetkään?",
       "B) RÄJÄYTÄ tai käytä johonkin asiaan ruudussa"},
      {drill_bit_menu, 's', "Mitäs teetkään poranterällä?",
       "B) PORAA tai käytä sitä mahdollisuuksien mukaan johonkin asiaan ruudussa"},
      {honey_menu, 't', "Mitäs teetkään hunajalla?", "B) käytä sitä"},
      {stinking_liquid_menu, 'u', "Mitäs teetkään pullolla löyhkäävää nestettä?",
       "C) kaada neste päällesi"},
  };
  for (const Opening& o : openings) {
    Table t("z");
    t.game.world.inventory_key = static_cast<std::uint8_t>(o.letter);
    o.menu(t.game);
    const vornula::Screen& s = t.vc.snapshots().at(0).screen;
    EXPECT_EQ(s.row_text(1), o.heading);
    EXPECT_EQ(s.row_text(3), "A) tutki");
    // A third option stands on row 5 and a second on row 4. A missing text gives row 0, so the
    // comparison also checks that the option is there.
    EXPECT_EQ(vornula::test::row_of(s, o.last_option) >= 4, true) << dump(s);
  }
}

}  // namespace
}  // namespace ep2
