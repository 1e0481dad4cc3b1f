// The thirteen locations, one turn each: the options shown under their
// conditions, the exits, the texts' places and colours, and the deaths.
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
using vornula::test::colour_of;
using vornula::test::divider_row;
using vornula::test::dump;
using vornula::test::exit_code_of;

// The screen when the turn's key was read, and at the outcome's pause.
const Screen& options_screen(const Turns& t) { return t.shot(0); }
// Exists only when the turn reads a second key, so the tests that use it type an Enter after the
// option's key. Tests of a key that does nothing look at the options or the current screen
// instead.
const Screen& outcome_screen(const Turns& t) { return t.shot(1); }

TEST(Locations, ATurnsLayoutAndColours) {
  Turns t("a\n");
  // -1 means that the turn came back and the game goes on. The turns that end in death give 0
  // instead, the program's exit code.
  EXPECT_EQ(t.turn_at(1), -1);
  const Screen& s = options_screen(t);
  EXPECT_EQ(s.at(1, 1).fg, 11);
  EXPECT_EQ(s.row_text(3), "");
  EXPECT_EQ(s.row_text(4), "A) katselet ympäristöä tarkemmin");
  EXPECT_EQ(s.at(1, 7).fg, 11);
  EXPECT_EQ(s.row_text(7), "D) lähdet muualle");
  EXPECT_EQ(divider_row(s), 8);
  EXPECT_EQ(s.at(1, 8).fg, 9);
  // The divider is 79 dashes long, so the cursor stops at column 80 and the row is not filled to
  // its end.
  EXPECT_EQ(s.column(), 80);
  // The look text of four lines starts under the divider in cyan.
  const Screen& o = outcome_screen(t);
  EXPECT_NE(o.row_text(9), "");
  EXPECT_EQ(o.at(1, 9).fg, 3);
  EXPECT_EQ(o.at(1, 12).fg, 3);
  EXPECT_EQ(o.row_text(13), "PAINA ENTER") << dump(o);
  EXPECT_EQ(o.at(1, 13).fg, 14);
  EXPECT_EQ(t.game.world.location, 1);
}

// One key typed at `from` and the location the world must hold after the turn.
struct Exit {
  int from;
  char key;
  int to;
};

TEST(Locations, EveryExitLeadsWhereTheMapSays) {
  // The last three rows are not exits: a capital letter, an unknown letter and a bare Enter must
  // leave the player in place. The exits that depend on the world's state, 3 to 7 and 8, 4 to 9
  // and 8 to 12, have their own tests below.
  const std::vector<Exit> exits = {
      {1, 'b', 2},  {1, 'c', 3},   {1, 'd', 4}, {2, 'b', 5},  {2, 'c', 1},   {3, 'c', 1},
      {4, 'b', 1},  {5, 'c', 6},   {5, 'd', 2}, {6, 'b', 5},  {7, 'c', 3},   {8, 'b', 3},
      {9, 'b', 10}, {9, 'c', 11},  {9, 'd', 4}, {10, 'b', 9}, {11, 'b', 13}, {11, 'c', 9},
      {12, 'c', 8}, {13, 'b', 11}, {1, 'B', 1}, {5, 'x', 5},  {2, '\n', 2},
  };
  for (const Exit& e : exits) {
    // The Enter is for an exit that might pause. Whether it is read is not checked here.
    Turns t(std::string(1, e.key) + "\n");
    EXPECT_EQ(t.turn_at(e.from), -1) << e.from << e.key;
    EXPECT_EQ(t.game.world.location, e.to) << e.from << " " << e.key;
  }
}

// The bridge (D) and the rope (E) appear only once in place; until then
// their keys do nothing, and a missing D leaves a gap before E.
TEST(Location3, DAndEAppearOnlyOncePlaced) {
  // The state that counts is 2; at 1 the option is still missing. The rows are what must stand
  // under option C, the divider included.
  struct Case {
    std::int16_t stone_piece, rope;
    std::string row_6, row_7;
  };
  const std::string d = "D) kävelet asettamaasi kivenkappaletta pitkin halkeaman yli";
  const std::string e = "E) laskeudut halkeamaan köyttä pitkin";
  // With {1, 2} only the rope is in place: E moves up to row 6 and the divider to row 7, "d"
  // leaves the player at 3 and "e" leads to 8. With {2, 2} both rows hold options.
  const std::vector<Case> cases = {
      {1, 1, std::string(79, '-'), ""},
      {2, 1, d, std::string(79, '-')},
      {1, 2, e, std::string(79, '-')},
      {2, 2, d, e},
  };
  for (const Case& c : cases) {
    for (char key : {'d', 'e'}) {
      Turns t(std::string(1, key));
      t.game.world.stone_piece = c.stone_piece;
      t.game.world.rope = c.rope;
      EXPECT_EQ(t.turn_at(3), -1);
      const Screen& s = options_screen(t);
      EXPECT_EQ(s.row_text(5), "C) lähdet pois");
      EXPECT_EQ(s.row_text(6), c.row_6) << c.stone_piece << c.rope;
      EXPECT_EQ(s.row_text(7), c.row_7) << c.stone_piece << c.rope;
      // The player stays at 3 unless the key's own option is in place, so "d" with only the rope
      // set must not lead anywhere.
      int expected = 3;
      if (key == 'd' && c.stone_piece == 2) expected = 7;
      if (key == 'e' && c.rope == 2) expected = 8;
      EXPECT_EQ(t.game.world.location, expected) << c.stone_piece << c.rope << key;
    }
  }
}

TEST(Location3, JumpingIntoTheCrackKillsWithSoundsOnAndOff) {
  for (std::int16_t sound_off : {0, 1}) {
    Turns t("b\n");
    t.game.sound_off = sound_off;
    EXPECT_EQ(t.turn_at(3), 0);
    const Screen& o = outcome_screen(t);
    // Neither D nor E is in place in a fresh world, so the divider is on row 6 and the text starts
    // on row 7.
    EXPECT_EQ(o.row_text(7),
              "VOI EI! LIISKANNUIT SURKEASTI JA MAKAAT KUOLLEENA HALKEAMAN POHJALLA!");
    EXPECT_EQ(o.at(1, 7).fg, 3);
    EXPECT_EQ(o.row_text(8), "PAINA ENTER");
    // By now the pause is over and the current screen is the farewell, which is why the death text
    // had to be read from the snapshot.
    EXPECT_EQ(t.screen().row_text(3), "Pelaa pian taas!");
    std::vector<vornula::virtual_console::ToneRecord> tones;
    // Each record is the pitch, the start and the length: 40 Hz from 0 to 500 ms, then 450 Hz from
    // 500 ms on, with no gap. With sounds off the expected log stays empty, while the texts and
    // the exit code above are the same.
    if (sound_off == 0) tones = {{40, 0, 500}, {450, 500, 500}};
    EXPECT_EQ(t.vc.tones(), tones) << sound_off;
  }
}

// Both texts take the same number of rows, so the pause is on row 11 either way and only the
// wording on row 9 tells them apart.
TEST(Location3, TheLookTextTellsOfTheSnowmanOrItsPit) {
  for (std::int16_t blasted : {0, 1}) {
    Turns t("a\n");
    t.game.world.snowman_blasted = blasted;
    EXPECT_EQ(t.turn_at(3), -1);
    const Screen& o = outcome_screen(t);
    EXPECT_EQ(o.row_text(11), "PAINA ENTER") << dump(o);
    const bool tells_of_pit = o.row_text(9).find("kuoppa") != std::string::npos;
    EXPECT_EQ(tells_of_pit, blasted == 1);
  }
}

TEST(Location7, DiggingTheSnowmanGivesTheRopeOnce) {
  // Two turns on one world, each reading "b" and Enter. The snapshots run on through both: 0 and 1
  // belong to the first turn, 2 and 3 to the second, hence `shot(3)` for the second outcome.
  Turns t("b\nb\n");
  EXPECT_EQ(t.turn_at(7), -1);
  const Screen& o = outcome_screen(t);
  EXPECT_EQ(o.row_text(1), "Olet paulia esittävän lumiukon luona.");
  EXPECT_EQ(o.row_text(4), "B) tongit lumiukkoa");
  EXPECT_EQ(o.row_text(7), "Tongittuasi lumiukkoa jonkunaikaa, löydät köyden jonka otat.");
  EXPECT_EQ(t.game.world.rope, 1);
  // Compared between the two turns, so the log holds the find tone alone.
  EXPECT_EQ(t.vc.tones(), (std::vector<vornula::virtual_console::ToneRecord>{{1000, 0, 40}}));
  // The find tone sounds before the pause is shown.
  EXPECT_EQ(t.vc.snapshots()[1].time_ms, 40);
  EXPECT_EQ(t.turn_at(7), -1);
  EXPECT_EQ(t.shot(3).row_text(7), "Vaikka kuinka tongit lumiukkoa, et löydä enää mitään.");
  // Still 1: the second dig must not change the rope's state.
  EXPECT_EQ(t.game.world.rope, 1);
}

// The dig option is gone but C keeps its letter, so "b" matches nothing: no rope, no text and no
// tone.
TEST(Location7, AfterTheBlastThereIsNothingToDig) {
  Turns t("b");
  t.game.world.snowman_blasted = 1;
  EXPECT_EQ(t.turn_at(7), -1);
  const Screen& s = options_screen(t);
  EXPECT_EQ(s.row_text(1),
            "Olet sillä paikalla, jossa paulia esittävä lumiukko ennen räjäytyksiäsi seisoi.");
  EXPECT_EQ(s.row_text(3), "A) katselet ympäristöä tarkemmin");
  EXPECT_EQ(s.row_text(4), "C) lähdet pois");
  EXPECT_EQ(t.game.world.rope, 0);
  EXPECT_EQ(t.screen().row_text(6), "") << dump(t.screen());  // no text under the divider
  EXPECT_TRUE(t.vc.tones().empty());
}

// A loaded save can hold a value of the flag that has no prompt line: the
// empty row before the options still stands.
TEST(Location7, AFlagWithoutAPromptLineKeepsTheEmptyRow) {
  Turns t("b");
  // Only 0 and 1 have a prompt line. At 2 the empty row becomes row 1 and everything below moves
  // up by one: A from row 3 to 2, C from 4 to 3 and the divider from 5 to 4. The dig option is
  // hidden here too.
  t.game.world.snowman_blasted = 2;
  EXPECT_EQ(t.turn_at(7), -1);
  const Screen& s = options_screen(t);
  EXPECT_EQ(s.row_text(1), "") << dump(s);
  EXPECT_EQ(s.row_text(2), "A) katselet ympäristöä tarkemmin");
  EXPECT_EQ(s.row_text(3), "C) lähdet pois");
  EXPECT_EQ(divider_row(s), 4);
}

// The snowmobile's line shows at 2 only; the ride goes at anything above 1.
TEST(Location4, TheSnowmobileRide) {
  // The value 3 is the odd one: the line is not shown, yet "c" still takes the player to 9. At 1
  // there is neither line nor ride.
  for (std::int16_t pistol : {1, 2, 3}) {
    Turns t("c\n");
    t.game.world.pistol = pistol;
    EXPECT_EQ(t.turn_at(4), -1);
    const bool shown = options_screen(t).row_text(5) == "C) lähdet moottorikelkkamatkalle jään yli";
    EXPECT_EQ(shown, pistol == 2) << pistol;
    EXPECT_EQ(t.game.world.location, pistol > 1 ? 9 : 4) << pistol;
  }
  // A separate table at 2, the state in which the option is shown, for the place of the ride's
  // text: C is on row 5, so the text starts on row 7 below the divider.
  Turns t("c\n");
  t.game.world.pistol = 2;
  t.turn_at(4);
  EXPECT_EQ(outcome_screen(t).row_text(7),
            "Lähdet ajamaan moottorikelkalla jään yli. Saavut viimein lämpimille alueille.");
  EXPECT_EQ(outcome_screen(t).row_text(8), "PAINA ENTER");
}

// The parts of the look text are tested each on its own, so a loaded state
// out of the usual order shows more than one.
TEST(Location2, TheLookTextFollowsTheBinocularsAndThePistol) {
  struct Case {
    std::int16_t binoculars, pistol;
    int text_lines;
  };
  // The text starts on row 8, so four lines put the pause on row 12. {1, 2} is the state out of
  // order: the text for the unknown object comes first and another part follows it, six lines in
  // all, with the pause on row 14.
  const std::vector<Case> cases = {{0, 0, 4}, {1, 1, 4}, {2, 1, 4}, {2, 2, 4}, {1, 2, 6}};
  std::vector<std::string> summit;  // the first line of each case's text
  for (const Case& c : cases) {
    Turns t("a\n");
    t.game.world.binoculars = c.binoculars;
    t.game.world.pistol = c.pistol;
    EXPECT_EQ(t.turn_at(2), -1);
    const Screen& o = outcome_screen(t);
    EXPECT_EQ(o.row_text(8 + c.text_lines), "PAINA ENTER") << c.binoculars << c.pistol << dump(o);
    // Kept in the order of the cases; the comparisons after the loop go by these indexes, so a new
    // case belongs at the end.
    summit.push_back(o.row_text(8));
    // Set in each case, whichever text was shown.
    EXPECT_EQ(t.game.world.seen_summit_object, 1);
  }
  // Unknown, known through the binoculars, and fallen: three texts.
  EXPECT_EQ(summit[0], summit[1]);
  EXPECT_NE(summit[2], summit[0]);
  EXPECT_NE(summit[3], summit[0]);
  EXPECT_NE(summit[3], summit[2]);
  EXPECT_EQ(summit[4], summit[0]);
}

TEST(Location5, ExaminingTheMarks) {
  for (std::int16_t salt : {1, 2}) {
    Turns t("b\n");
    t.game.world.salt = salt;
    EXPECT_EQ(t.turn_at(5), -1);
    // At salt 2 the text is one line longer, which moves the pause from row 13 to 14. The marks
    // count as seen either way.
    EXPECT_EQ(outcome_screen(t).row_text(salt == 2 ? 14 : 13), "PAINA ENTER") << salt;
    EXPECT_EQ(t.game.world.seen_marks, 1);
  }
}

TEST(Location6, LookingAroundNoticesTheStoneOnlyWhileItLiesThere) {
  struct Case {
    std::int16_t pit_blasted, stone_piece;
    int last_row;
    std::string last_line;
    std::int16_t seen_stone;
  };
  // The two flags work apart. The blasted pit makes the text two lines shorter, so its last line
  // moves from row 12 to 10; the stone's state picks that last line. Only at stone_piece 0 is the
  // stone noticed; at 1 and 2 it is gone from the place and seen_stone stays 0.
  const std::vector<Case> cases = {
      {0, 0, 12, "Yksi kivenkappale on pitkä ja ohut.", 1},
      {1, 0, 10, "Yksi kivenkappale on pitkä ja ohut.", 1},
      {0, 1, 12, "Tarpeellista kerättävää et enää näe.", 0},
      {1, 2, 10, "Tarpeellista kerättävää et enää näe.", 0},
  };
  for (const Case& c : cases) {
    Turns t("a\n");
    t.game.world.pit_blasted = c.pit_blasted;
    t.game.world.stone_piece = c.stone_piece;
    EXPECT_EQ(t.turn_at(6), -1);
    const Screen& o = outcome_screen(t);
    EXPECT_EQ(o.row_text(c.last_row), c.last_line) << dump(o);
    EXPECT_EQ(o.row_text(c.last_row + 1), "PAINA ENTER");
    EXPECT_EQ(t.game.world.seen_stone, c.seen_stone);
  }
}

TEST(Location8, TheWayOnOpensWithTheBlastAndTheBoxIsSeenWhileThere) {
  for (std::int16_t blasted : {0, 1}) {
    // No Enter is needed, since the way on has no pause. Before the blast the same key does
    // nothing and the player stays at 8.
    Turns t("c");
    t.game.world.crack_blasted = blasted;
    EXPECT_EQ(t.turn_at(8), -1);
    const bool shown = options_screen(t).row_text(5) == "C) lähdet kävelemään pohjaa pitkin";
    EXPECT_EQ(shown, blasted == 1);
    EXPECT_EQ(t.game.world.location, blasted == 1 ? 12 : 8);
  }
  for (std::int16_t box : {0, 1}) {
    Turns t("a\n");
    t.game.world.box = box;
    EXPECT_EQ(t.turn_at(8), -1);
    const Screen& o = outcome_screen(t);
    EXPECT_EQ(o.row_text(10), box == 0 ? "Näet maassa laatikon." : "Kerättävää et enää näe.")
        << dump(o);
    EXPECT_EQ(o.row_text(11), "PAINA ENTER");
    // With the box already taken, looking around must not set the flag; it keeps the 0 of the
    // fresh world.
    EXPECT_EQ(t.game.world.seen_box, box == 0 ? 1 : 0);
  }
}

TEST(Location10, TheMineTellsWhetherItHasBeenLit) {
  // The two sides of the change: 3 gives the line for a mine with nothing left, 2 still the one
  // for nothing noticed.
  for (std::int16_t magic_stone : {2, 3}) {
    Turns t("a\n");
    t.game.world.magic_stone = magic_stone;
    EXPECT_EQ(t.turn_at(10), -1);
    EXPECT_EQ(outcome_screen(t).row_text(9), magic_stone == 3
                                                 ? "Tarpeellista kerättävää ei enää täällä ole."
                                                 : "Tarpeellista kerättävää et ole huomannut.");
  }
}

TEST(Location11, LookingAroundNoticesTheDrillBitEveryTime) {
  for (std::int16_t drill_bit : {0, 1}) {
    Turns t("a\n");
    t.game.world.drill_bit = drill_bit;
    EXPECT_EQ(t.turn_at(11), -1);
    EXPECT_EQ(outcome_screen(t).row_text(9),
              drill_bit == 0 ? "Näet maassa vanhan, mutta hyvin pitkän poranterän."
                             : "Tarpeellista kerättävää ei enää täällä ole.");
    // Unlike the stone at 6 and the box at 8, the drill bit is marked as seen even when it has
    // been taken and the text no longer tells of it.
    EXPECT_EQ(t.game.world.seen_drill_bit, 1);
  }
}

// A is talking, B looking around; both have met the pauli.
TEST(Location12, TalkingAndLookingBothMeetThePauli) {
  struct Case {
    char key;
    std::int16_t stinking_liquid;
    int pause_row;
  };
  // For "a" a liquid state of 2 makes the talk one line longer, so the pause moves from row 10 to
  // 11. Looking around is tried only at 2.
  for (const Case c : {Case{'a', 0, 10}, Case{'a', 2, 11}, Case{'b', 2, 11}}) {
    Turns t(std::string(1, c.key) + "\n");
    t.game.world.stinking_liquid = c.stinking_liquid;
    EXPECT_EQ(t.turn_at(12), -1);
    const Screen& o = outcome_screen(t);
    EXPECT_EQ(o.row_text(c.pause_row), "PAINA ENTER") << c.key << dump(o);
    // Only the talk closes with this line, right above the pause.
    if (c.key == 'a') {
      EXPECT_EQ(o.row_text(c.pause_row - 1), "Sinun on keksittävä jotain muuta.");
    }
    EXPECT_EQ(t.game.world.met_pauli, 1) << c.key;
    EXPECT_EQ(t.game.world.location, 12);
  }
}

// Option C stands only while the nest has been seen and the box is
// carried without bees; the swarm line only while the box is carried so.
TEST(Location13, TheSwarmLineAndOptionC) {
  struct Case {
    std::int16_t seen_bee_nest, box;
    bool c_shown;
  };
  // In turn: nest not yet seen, box not carried, both conditions met, and bees already in the box.
  // Only the third may show C.
  for (const Case c : {Case{0, 1, false}, Case{1, 0, false}, Case{1, 1, true}, Case{1, 2, false}}) {
    Turns t("a\n");
    t.game.world.seen_bee_nest = c.seen_bee_nest;
    t.game.world.box = c.box;
    EXPECT_EQ(t.turn_at(13), -1);
    // The options are drawn before the look sets seen_bee_nest, so in the first case C is still
    // missing although the flag is 1 when the turn ends.
    const Screen& s = options_screen(t);
    EXPECT_EQ(s.row_text(5) == "C) juokset mehiläisparveen", c.c_shown);
    const Screen& o = outcome_screen(t);
    // Option C pushes the divider and the text down one row. With {1, 1} the text starts on row 7,
    // the swarm line is on row 10 and the closing line on 11; with {1, 0} it starts on 6 and,
    // without the swarm line, closes on row 9.
    const int text_row = c.c_shown ? 7 : 6;
    const bool swarm = o.row_text(text_row + 3) == "Pesän ympärillä pörrää suuri mehiläisparvi.";
    EXPECT_EQ(swarm, c.box == 1) << dump(o);
    EXPECT_EQ(o.row_text(text_row + (swarm ? 4 : 3)), "Tarpeellista kerättävää ei ole.");
    EXPECT_EQ(t.game.world.seen_bee_nest, 1);
  }
}

TEST(Location13, RunningIntoTheSwarmKillsUnlessThePlayerStinks) {
  {
    Turns t("c\n");
    t.game.world.seen_bee_nest = 1;
    t.game.world.box = 1;
    // Only 2 protects the player; the loop below shows that 1 is as deadly as 0.
    t.game.world.stinking_liquid = 2;
    EXPECT_EQ(t.turn_at(13), -1);
    // The surviving text takes rows 7 and 8. The death text is one line longer, so its pause is on
    // row 10.
    EXPECT_EQ(outcome_screen(t).row_text(9), "PAINA ENTER");
  }
  for (std::int16_t liquid : {0, 1}) {
    Turns t("c\n");
    t.game.world.seen_bee_nest = 1;
    t.game.world.box = 1;
    t.game.world.stinking_liquid = liquid;
    EXPECT_EQ(t.turn_at(13), 0);
    EXPECT_EQ(outcome_screen(t).row_text(10), "PAINA ENTER");
    EXPECT_EQ(colour_of(outcome_screen(t), 7, "J"), 3);
    EXPECT_EQ(t.screen().row_text(3), "Pelaa pian taas!");
  }
  // Without the option's condition the key does nothing.
  Turns t("c");
  // The box is left at 0, so C is not offered. The key is the same as in the deadly runs, which
  // shows that the condition guards the key as well as the line.
  t.game.world.seen_bee_nest = 1;
  EXPECT_EQ(t.turn_at(13), -1);
}

// T and L are examined before the options, which do not answer to them.
TEST(Locations, SaveAndLoadKeysPassTheOptionsBy) {
  vornula::test::ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  // A save is one value a line, each ended by CR and LF. The location comes first, here 8, and 22
  // zeros follow, 23 values in all.
  std::string file = "8\r\n";
  for (int i = 1; i < 23; ++i) file += "0\r\n";
  vornula::test::write_file(path, file);
  // "l" asks for the load, "y" confirms it and Enter ends the pause.
  Turns t("ly\n");
  // `path` is declared before `t` and not changed after this, so the characters behind c_str()
  // stay valid for the whole turn.
  t.game.save_path = path.c_str();
  EXPECT_EQ(t.turn_at(3), -1);
  // Location 8 comes from the file; the turn began at 3, where "l" is no option's letter.
  EXPECT_EQ(t.game.world.location, 8);
  EXPECT_EQ(t.screen().row_text(8), "Peli ladattu - PAINA ENTER");
  // Nothing is printed under the message, so the turn ended with the load and no option ran after
  // it.
  EXPECT_EQ(t.screen().row_text(9), "");
}

}  // namespace
}  // namespace ep2
