// The two choice lists (their fixed letters, gaps and colours), the blast
// rumble and the find tone in time, and the goal.
#include <gtest/gtest.h>

#include <vector>

#include "episode2/game.h"
#include "tests/support/harness.h"
#include "tests/support/screen_search.h"

namespace ep2 {
namespace {

using vornula::test::colour_of;
using vornula::test::dump;
using vornula::test::exit_code_of;
using vornula::virtual_console::ToneRecord;
using Table = vornula::test::Table<Game>;

// Runs the dynamite, box, salt and magic stone menus directly against a virtual console and checks
// layout, colours, tones, timing and state. Each test scripts its keys into a Table, prepares the
// world, sets inventory_key to the letter that opens the menu, then calls the menu. The console
// keeps a snapshot for each key read, so with b, d and Enter snapshot 0 is the menu, 1 the choice
// list and 2 the message at its pause.
TEST(FuseList, FixedLettersWithGapsThenTheRumbleAndTheBlastInLightCyan) {
  Table t("bd\n");
  World& w = t.game.world;
  w.location = 7;
  w.dynamite = 1;
  w.box = 2;
  w.binoculars = 2;
  w.honey = 1;  // c, e and g are not carried
  w.inventory_key = 'r';
  dynamite_menu(t.game);

  const auto& shots = t.vc.snapshots();
  ASSERT_EQ(shots.size(), 3u);
  const vornula::Screen& list = shots[1].screen;
  // Options on rows 3–4, two empty lines, the two lines, one empty line.
  EXPECT_EQ(list.row_text(7), "Että dynamiitin voisi räjäyttää, on sytytyslanka saatava palamaan.")
      << dump(list);
  EXPECT_EQ(list.row_text(8),
            "Valitse seuraavista esineistä se, jolla yrität saada langan palamaan.");
  EXPECT_EQ(list.row_text(9), "");
  EXPECT_EQ(list.row_text(10), "a) LAATIKKO");
  EXPECT_EQ(list.row_text(11), "d) KIIKARIT");
  EXPECT_EQ(list.row_text(12), "f) HUNAJAA");
  EXPECT_EQ(list.row_text(13), "x) MAHDOLLISUUKSIEN MUKAAN JOKU ASIA RUUDUSSA");
  EXPECT_EQ(colour_of(list, 7, "Että"), 11);
  EXPECT_EQ(colour_of(list, 13, "x)"), 11);

  const vornula::Screen& blast = shots[2].screen;
  EXPECT_EQ(blast.row_text(14), "") << dump(blast);  // the rumble's line end
  EXPECT_EQ(colour_of(blast, 15, "Kohdistat"), 11);
  EXPECT_EQ(vornula::test::row_of(blast, "PAINA ENTER"), 21);  // after the six lines
  // Three 50 Hz pulses of 40 ms, each followed by 40 ms of silence, fill 0 to 240 ms; the 1000 Hz
  // find tone starts there and ends at 280, when the pause waits for its key.
  EXPECT_EQ(t.vc.tones(),
            (std::vector<ToneRecord>{{50, 0, 40}, {50, 80, 40}, {50, 160, 40}, {1000, 240, 40}}));
  EXPECT_EQ(shots[2].time_ms, 280);  // the find tone comes before the pause
}

TEST(FuseList, WithSoundsOffTheBlastStillWaitsAndNoToneIsHeard) {
  Table t("bd\n");
  World& w = t.game.world;
  w.location = 8;
  w.dynamite = 1;
  w.binoculars = 2;
  w.inventory_key = 'r';
  t.game.sound_off = 1;
  dynamite_menu(t.game);
  EXPECT_TRUE(t.vc.tones().empty());
  // Turning sounds off drops the pulses but keeps their gaps: 3 times 40 ms is 120 ms between the
  // list's key and the pause's. With sounds on the same rumble lasts 240.
  EXPECT_EQ(t.vc.snapshots().at(2).time_ms - t.vc.snapshots().at(1).time_ms, 120);
  EXPECT_EQ(w.crack_blasted, 1);
}

// The crack at location 8 yields no item, unlike the snowman at 7, so the tones must end with the
// third pulse.
TEST(FuseList, TheCrackBlastRumblesWithoutAFindTone) {
  Table t("bd\n");
  World& w = t.game.world;
  w.location = 8;
  w.dynamite = 1;
  w.binoculars = 2;
  w.inventory_key = 'r';
  dynamite_menu(t.game);
  EXPECT_EQ(t.vc.tones(), (std::vector<ToneRecord>{{50, 0, 40}, {50, 80, 40}, {50, 160, 40}}));
}

TEST(FuseList, ARefusalIsGreenAndSpendsNothing) {
  Table t("bb\n");
  World& w = t.game.world;
  w.location = 6;
  w.dynamite = 1;
  w.magic_stone = 2;
  w.binoculars = 2;
  // With the roof drilled, d would blast the pit here, so the refusal comes from choosing b, the
  // magic stone, although it is carried.
  w.drill_bit = 2;
  w.inventory_key = 'r';
  dynamite_menu(t.game);
  const vornula::Screen& s = t.vc.last_snapshot();
  const int row = vornula::test::row_of(s, "Tuollatavalla");
  ASSERT_NE(row, 0) << dump(s);
  EXPECT_EQ(s.row_text(row - 1), "");
  EXPECT_EQ(colour_of(s, row, "Tuollatavalla"), 10);
  EXPECT_EQ(colour_of(s, row + 1, "PAINA ENTER"), 14);
  EXPECT_EQ(w.dynamite_sticks, 3);
  EXPECT_EQ(w.pit_blasted, 0);
  EXPECT_TRUE(t.vc.tones().empty());
}

// The count goes 3, 2, 1, 0 over the pit, the snowman and the crack. dynamite must stay 1 while
// sticks remain and become 2 with the last one.
TEST(FuseList, ThreeBlastsUseTheDynamiteUp) {
  Table t(
      "bd\n"
      "bd\n"
      "bd\n");
  World& w = t.game.world;
  w.dynamite = 1;
  w.binoculars = 2;
  // Without the drilled roof the blast at location 6 would be turned down and its stick kept,
  // leaving one stick at the end.
  w.drill_bit = 2;
  for (std::int16_t place : {6, 7, 8}) {
    EXPECT_EQ(w.dynamite, 1);
    w.location = place;
    w.inventory_key = 'r';
    dynamite_menu(t.game);
  }
  EXPECT_EQ(w.dynamite_sticks, 0);
  EXPECT_EQ(w.dynamite, 2);
  EXPECT_EQ(w.pit_blasted + w.snowman_blasted + w.crack_blasted, 3);
}

// Key c opens the list and g moves the honey from 1 (carried) to 2 (in the box). The missing a, d
// and e must not shift the letters of the items after them.
TEST(BoxList, FixedLettersWithGapsAndTheHoneyGoesInInLightCyan) {
  Table t("cg\n");
  World& w = t.game.world;
  w.box = 1;
  w.magic_stone = 3;
  w.pistol = 2;
  w.drill_bit = 2;
  w.honey = 1;
  w.stinking_liquid = 1;  // no salt, binoculars or dynamite
  w.inventory_key = 'm';
  box_menu(t.game);

  const auto& shots = t.vc.snapshots();
  ASSERT_EQ(shots.size(), 3u);
  const vornula::Screen& list = shots[1].screen;
  // Options on rows 3–5, two empty lines, the line, one empty line.
  EXPECT_EQ(list.row_text(8),
            "Valitse seuraavista esineistäsi se, minkä haluat laittaa laatikkoon.")
      << dump(list);
  EXPECT_EQ(list.row_text(9), "");
  EXPECT_EQ(list.row_text(10), "b) HEHKUVA TAIKAKIVI");
  EXPECT_EQ(list.row_text(11), "c) PISTOOLI");
  EXPECT_EQ(list.row_text(12), "f) PORANTERÄ");
  EXPECT_EQ(list.row_text(13), "g) HUNAJAA");
  EXPECT_EQ(list.row_text(14), "h) LÖYHKÄÄVÄÄ NESTETTÄ");
  EXPECT_EQ(list.row_text(15), "");
  EXPECT_EQ(colour_of(list, 13, "g)"), 11);

  const vornula::Screen& done = shots[2].screen;
  EXPECT_EQ(done.row_text(15), "");
  EXPECT_EQ(done.row_text(16), "Hyvä on, laitat hunajan laatikkoon.") << dump(done);
  EXPECT_EQ(colour_of(done, 16, "Hyvä"), 11);
  EXPECT_EQ(done.row_text(17), "PAINA ENTER");
  EXPECT_EQ(w.honey, 2);
  EXPECT_TRUE(t.vc.tones().empty());
}

TEST(BoxList, HoneyNotCarriedIsRefusedOnceInGreen) {
  Table t("cg\n");
  World& w = t.game.world;
  w.box = 1;
  w.inventory_key = 'm';
  box_menu(t.game);
  const vornula::Screen& s = t.vc.last_snapshot();
  EXPECT_EQ(vornula::test::rows_with(s, "Eihän tuollainen onnistu!"), 1) << dump(s);
  EXPECT_EQ(colour_of(s, vornula::test::row_of(s, "Eihän"), "Eihän"), 10);
  EXPECT_EQ(t.vc.key_reads(), 3u);
}

TEST(BoxContents, HoneyAlreadyInsideIsSaidOnOneLineUnderOneEmptyLine) {
  Table t("c\n");
  World& w = t.game.world;
  w.box = 2;
  w.honey = 2;
  w.inventory_key = 'm';
  box_menu(t.game);
  const vornula::Screen& s = t.vc.last_snapshot();
  EXPECT_EQ(s.row_text(6), "") << dump(s);
  EXPECT_EQ(s.row_text(7), "laatikossasi on jo jotain, nimittäin hunajaa ja mehiläisiä");
  EXPECT_EQ(s.row_text(8), "PAINA ENTER");
}

// Salt at location 5 uncovers the pistol, so it earns the find tone. The tone runs from 0 to 40 ms
// and the pause's snapshot is at 40, which proves that it sounds before the key is awaited.
TEST(FindTone, FollowsTheSuccessTextBeforeItsPauseOnlyWithSoundsOn) {
  for (std::int16_t off : {0, 1}) {
    Table t("b\n");
    World& w = t.game.world;
    w.location = 5;
    w.salt = 1;
    w.seen_marks = 1;
    w.inventory_key = 'n';
    t.game.sound_off = off;
    salt_menu(t.game);
    const auto& shots = t.vc.snapshots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_TRUE(vornula::test::shows(shots[1].screen, "pistoolin."));
    if (off == 0) {
      EXPECT_EQ(t.vc.tones(), (std::vector<ToneRecord>{{1000, 0, 40}}));
      EXPECT_EQ(shots[1].time_ms, 40);
    }
    if (off == 1) {
      EXPECT_TRUE(t.vc.tones().empty());
    }
  }
}

// The stone yields the dynamite at location 10 from state 2, which it reaches by finding the
// binoculars at 6. In state 1 the menu reads b and returns without a pause; row 7 is where a
// message would start.
TEST(MagicStone, TheMineInStateOneShowsNothing) {
  Table t("b");
  World& w = t.game.world;
  w.location = 10;
  w.magic_stone = 1;
  w.inventory_key = 'o';
  magic_stone_menu(t.game);
  EXPECT_EQ(t.vc.key_reads(), 1u);
  EXPECT_EQ(t.screen().row_text(7), "");
  EXPECT_EQ(w.dynamite, 0);
  EXPECT_EQ(w.magic_stone, 1);
}

TEST(Goal, TheBeesDrivePauliAwayTheNameIsGreetedAndTheGameEnds) {
  Table t("b\n");
  World& w = t.game.world;
  w.location = 12;
  w.met_pauli = 1;
  w.box = 2;
  w.honey = 2;
  w.player_name.assign_utf8("Äijä");
  w.inventory_key = 'm';
  // Exit code 0 means the menu ended the game itself; a menu that merely returns gives -1.
  EXPECT_EQ(exit_code_of([&] { box_menu(t.game); }), 0);

  // The last key read is the Enter at the story's pause, so this is the story page; t.screen()
  // below is what stands after the game has ended.
  const vornula::Screen& story = t.vc.last_snapshot();
  EXPECT_EQ(story.row_text(1), "") << dump(story);
  EXPECT_EQ(story.row_text(2), "");
  EXPECT_EQ(colour_of(story, 3, "Avaat"), 12);
  EXPECT_EQ(story.row_text(9).empty(), false);  // the seventh line
  EXPECT_EQ(story.row_text(10), "");
  EXPECT_EQ(story.row_text(11), "Hienoa työtä kuitenkin, Äijä!");
  EXPECT_EQ(colour_of(story, 11, "Hienoa"), 10);
  EXPECT_EQ(story.row_text(12), "Olet päässyt pelin läpi!");
  EXPECT_EQ(story.row_text(13), "");
  EXPECT_EQ(story.row_text(14), "PAINA ENTER");
  EXPECT_EQ(colour_of(story, 14, "PAINA"), 15);

  EXPECT_EQ(t.screen().row_text(3), "Pelaa pian taas!");
  EXPECT_FALSE(vornula::test::shows(t.screen(), "Hienoa"));
  // The quit tone only: no ending tone of a death.
  EXPECT_EQ(t.vc.tones(), (std::vector<ToneRecord>{{450, 0, 500}}));
  EXPECT_EQ(t.game.command_key, 'q');
}

}  // namespace
}  // namespace ep2
