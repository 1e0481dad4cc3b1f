// The start of a run: title tones, the rules and story pages, the name and
// the status panel of the first pass.
#include <gtest/gtest.h>

#include "console/run.h"
#include "episode1/game.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"
#include "virtual_console/virtual_console.h"

namespace ep1::test {
namespace {

using Turns = vornula::test::Turns<Game, kPlaces>;
using vornula::Screen;
using vornula::test::colour_name;
using vornula::test::colours_at;
using vornula::test::row_of;

using vornula::virtual_console::ToneRecord;
using vornula::virtual_console::VirtualConsole;

// Rules key, story key, the name line, then "q" at location 1.
struct Start {
  // The name line has to bring its own Enter, and whatever follows that Enter is played as turns
  // before the closing "q". So "\nX" types three Enters, X and q: default name, one meaningless
  // key, quit.
  explicit Start(std::string_view name_line)
      : vc(std::string("\n\n") + std::string(name_line) + "q") {
    // The whole game runs inside the constructor, so a test only looks at what was recorded and
    // cannot add keys afterwards.
    outcome = vornula::run_game(vc, ep1::play);
  }
  // Owns the snapshots and tones. The screens the tests hold by reference live in here, so the
  // Start object must outlive them.
  VirtualConsole vc;
  vornula::Outcome outcome;
  // The screen at location 1's key: the last read before the farewell.
  const Screen& first_turn() const { return vc.last_snapshot(); }
};

// In the expected tones the second number is the sum of the lengths before it: 0, 3500, 3500 +
// 3500 = 7000, 7000 + 2000 = 9000, 9000 + 300 = 9300. A changed length therefore moves every later
// start.
TEST(StartUp, TitleAndRulesPlayTheirTonesAndTheRulesScrollByThreeRows) {
  Start run("\n");
  ASSERT_EQ(run.outcome.exit_code, 0);
  const std::vector<ToneRecord> expected_start = {
      {530, 0, 3500}, {500, 3500, 3500}, {698, 7000, 2000}, {150, 9000, 300}, {500, 9300, 300}};
  // Stops the test before the loop can index past the end. Tones after these five are allowed.
  ASSERT_GE(run.vc.tones().size(), expected_start.size());
  for (std::size_t i = 0; i < expected_start.size(); ++i)
    EXPECT_EQ(run.vc.tones()[i], expected_start[i]) << i;

  // Banner, title and the first empty line have scrolled away.
  const Screen& rules = run.vc.snapshots().at(0).screen;
  EXPECT_EQ(rules.row_text(1), "");
  // rfind with position 0 can match only at the start of the row, so a result of 0 means "begins
  // with".
  EXPECT_EQ(rules.row_text(2).rfind("Tämä on monivalintaseikkailu", 0), 0u);
  // Rows count from 1, so row_of giving 0 means the text is nowhere on the screen.
  EXPECT_EQ(row_of(rules, "VORNULA"), 0);
  EXPECT_EQ(rules.row_text(22), "");
  EXPECT_NE(rules.row_text(23).find("HARMO SOFTWARE"), std::string::npos);
  EXPECT_EQ(rules.row_text(24), "PAINA ENTER");
  EXPECT_EQ(rules.row_text(25), "");
  EXPECT_EQ(colour_name(rules.at(1, 24).fg), "light_grey");
  EXPECT_EQ(colour_name(rules.at(1, 2).fg), "light_grey");
}

TEST(StartUp, StoryPageIsElevenLinesWithoutAPause) {
  Start run("\n");
  const Screen& story = run.vc.snapshots().at(1).screen;
  EXPECT_EQ(story.row_text(1).rfind("Kaikki alkoi", 0), 0u);
  // Rows 11 and 12 together fix the page's length: the last line has text and the next has none.
  EXPECT_NE(story.row_text(11), "");
  EXPECT_EQ(story.row_text(12), "");
  EXPECT_EQ(row_of(story, "PAINA ENTER"), 0);
}

TEST(StartUp, NamePromptInWhiteAndTheDefaultNameOnThePanel) {
  Start run("\n");
  const Screen& prompt = run.vc.snapshots().at(2).screen;
  EXPECT_EQ(prompt.row_text(1), "Kirjoitapas nimesi: >");
  // The prompt's own letters are white, while the current text colour has already changed for what
  // the player types.
  EXPECT_EQ(colour_name(prompt.at(1, 1).fg), "white");
  EXPECT_EQ(colour_name(prompt.text_colour()), "light_magenta");
  EXPECT_EQ(run.first_turn().row_text(17), "NIMI: Doomin pelaaja");
  EXPECT_EQ(run.vc.final_screen().row_text(3), "Pelaa pian taas!");
}

TEST(StartUp, ANameOfBlanksIsKept) {
  Start run("   \n");
  // Passing false keeps the trailing blanks. Five characters of "NIMI:", one separating blank and
  // the three typed ones make the 9 compared.
  EXPECT_EQ(run.first_turn().row_text(17, false).substr(0, 9), "NIMI:    ");
  EXPECT_EQ(row_of(run.first_turn(), "Doomin"), 0);
}

TEST(StatusPanel, FirstPassLayoutAndColours) {
  Start run("Ville\n");
  const Screen& s = run.first_turn();
  EXPECT_EQ(s.row_text(1), "Olet talon pihalla. Mitä teet?");
  EXPECT_EQ(s.row_text(14), std::string(79, '-'));
  EXPECT_EQ(colours_at(s, 1, 14), "red on black");
  EXPECT_EQ(s.row_text(15), "(P) =Poimi tavara  (S) =Äänet  (I) =Inventaario  (Q) =Lopeta (quit)");
  EXPECT_EQ(colours_at(s, 1, 15), "light_red on blue");
  EXPECT_EQ(colours_at(s, 79, 15), "light_red on blue");  // the band reaches column 79
  EXPECT_EQ(colour_name(s.at(80, 15).bg), "black");
  EXPECT_EQ(s.row_text(16), "");
  EXPECT_EQ(s.row_text(17), "NIMI: Ville");
  EXPECT_EQ(colours_at(s, 1, 17), "green on black");
  // Row 20 is left out of this table because it mixes text and bar, and is checked by itself
  // below.
  const struct {
    int row;
    std::uint8_t code;
  } shades[] = {{18, 177}, {19, 178}, {21, 178}, {22, 177}, {23, 176}};
  for (const auto& shade : shades) {
    EXPECT_EQ(s.at(79, shade.row).code, shade.code) << shade.row;
    EXPECT_EQ(s.at(80, shade.row).code, ' ') << shade.row;
    EXPECT_EQ(colours_at(s, 1, shade.row), "brown on black") << shade.row;
  }
  EXPECT_EQ(s.row_text(20).substr(0, 13), "Paikka nro. 1");
  EXPECT_EQ(colours_at(s, 1, 20), "yellow on brown");
  // With a one-digit location the bar stops at column 78, leaving column 79 blank and black.
  EXPECT_EQ(s.at(78, 20).code, 219);
  EXPECT_EQ(colours_at(s, 78, 20), "brown on brown");
  EXPECT_EQ(s.at(79, 20).code, ' ');
  EXPECT_EQ(colour_name(s.at(79, 20).bg), "black");
  EXPECT_EQ(s.row_text(24), "");
  const std::string title = s.row_text(25, false);
  EXPECT_EQ(title.rfind("Vornula - seikkailutekstipeli (v1.2)", 0), 0u);
  EXPECT_NE(s.at(79, 25).code, ' ');  // the maker's credit ends in column 79
  EXPECT_EQ(s.at(80, 25).code, ' ');
  EXPECT_EQ(colours_at(s, 1, 25), "light_cyan on red");
  EXPECT_EQ(colours_at(s, 79, 25), "light_cyan on red");
  // The location's text is cyan on black.
  EXPECT_EQ(colours_at(s, 1, 1), "cyan on black");
}

TEST(StatusPanel, TwoDigitLocationsEndTheBarInColumn79) {
  Turns t("");
  t.w().location = 10;
  // Draws the panel directly from the changed world, without playing a turn. "Paikka nro. 10" is
  // one character longer than with a single digit, which moves the bar's end from column 78 to 79.
  draw_status_panel(t.game);
  EXPECT_EQ(t.screen().row_text(20).substr(0, 14), "Paikka nro. 10");
  EXPECT_EQ(t.screen().at(79, 20).code, 219);
  EXPECT_EQ(t.screen().at(80, 20).code, ' ');
}

// "NIMI: " takes 6 columns. A name of 73 ends in column 79, one of 74 fills all 80 and pushes the
// rows below down by one, and 126 makes 132 characters, still only two rows.
TEST(StatusPanel, ALongNamePushesThePanelDownButNotTheTitle) {
  for (int length : {73, 74, 126}) {
    Start run(std::string(length, 'x') + "\n");
    const Screen& s = run.first_turn();
    const int shift = length >= 74 ? 1 : 0;
    EXPECT_EQ(s.at(1, 18 + shift).code, 177) << length;
    EXPECT_EQ(s.row_text(20 + shift).substr(0, 13), "Paikka nro. 1") << length;
    EXPECT_EQ(s.at(1, 23 + shift).code, 176) << length;
    // The shifted panel ends on row 24, which is otherwise empty, so the title can keep row 25.
    EXPECT_EQ(s.row_text(25).rfind("Vornula - seikkailutekstipeli", 0), 0u) << length;
    EXPECT_EQ(s.row_text(14), std::string(79, '-')) << length;  // nothing scrolled
  }
}

TEST(MainLoop, AKeyWithoutMeaningEndsTheTurnWithTheClick) {
  Start run("\nX");
  // "X" then "q": location 1 is shown twice, with one click between.
  int clicks = 0;
  // The comparison adds 1 for each 50 Hz tone and 0 for the others, so the start tones do not
  // count.
  for (const auto& tone : run.vc.tones()) clicks += tone.hz == 50;
  EXPECT_EQ(clicks, 1);
}

TEST(MainLoop, AWalkRedrawsEachPlaceWithItsNumber) {
  // To the fork, look, break the branch, to the foot of the rock, see the
  // inventory there, quit.
  Start run("\nca\np\nbi\n");
  ASSERT_EQ(run.outcome.exit_code, 0);
  const auto& shots = run.vc.snapshots();
  // Snapshots 0 to 2 are the rules, the story and the name, and 3 is location 1, which makes 4 the
  // fork.
  const Screen& fork = shots.at(4).screen;
  EXPECT_EQ(fork.row_text(1), "Olet metsässä. Näet 2 tietä.");
  EXPECT_EQ(fork.row_text(20).substr(0, 13), "Paikka nro. 2");
  // The last snapshot belongs to the closing "q", so the one before it is the Enter that leaves
  // the inventory.
  const Screen& inventory = shots.at(shots.size() - 2).screen;
  EXPECT_EQ(inventory.row_text(3), "Oksaa       (käytä: \"M\" )");
  const Screen& rock = run.first_turn();
  EXPECT_EQ(rock.row_text(1), "Olet kallion juurella. Kiipeäminen näyttää toivottomalta.");
  EXPECT_EQ(rock.row_text(20).substr(0, 13), "Paikka nro. 3");
}

}  // namespace
}  // namespace ep1::test
