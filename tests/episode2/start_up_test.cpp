// The program from its title: the tones, the rules and story pages, the
// name, the status panel and the end-of-turn click.
#include <gtest/gtest.h>

#include <string>

#include "episode2/game.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"

namespace ep2 {
namespace {

using FullRun = vornula::test::FullRun<Game>;
using vornula::Screen;
using vornula::test::colour_name;
using vornula::test::colours_at;
using vornula::test::dump;
using vornula::test::ScratchDir;
using vornula::virtual_console::ToneRecord;

TEST(StartUp, PlaysTheTitleTonesThenTheRulesStoryAndNameTones) {
  ScratchDir dir;
  FullRun run(vornula::test::intro_keys("Matti") + "q", dir.file("vornula2.sav"));
  EXPECT_EQ(run.outcome.exit_code, 0);
  const std::vector<ToneRecord> expected = {
      {440, 0, 550},      {440, 900, 550},    {440, 1800, 550},  {440, 2700, 550},
      {240, 7700, 550},   {240, 8600, 550},   {240, 9500, 550},  {240, 10400, 550},
      {100, 15400, 2000}, {150, 17400, 1500}, {600, 18900, 300}, {450, 19200, 500},
  };
  EXPECT_EQ(run.vc.tones(), expected);
  // The rules page is read after its tone, the story page at once after.
  EXPECT_EQ(run.vc.snapshots()[0].time_ms, 17400);
}

TEST(StartUp, TheRulesPageScrollsUntilItsHeadingIsOnTop) {
  ScratchDir dir;
  FullRun run(vornula::test::intro_keys("Matti") + "q", dir.file("vornula2.sav"));
  const Screen& rules = run.vc.snapshots()[0].screen;
  EXPECT_EQ(rules.row_text(1), "VORNULA 2:") << dump(rules);
  EXPECT_EQ(colour_name(rules.at(1, 1).fg), "light_green");
  // Three paragraphs of 8, 5 and 4 lines in white, one empty row around
  // each, then the credit and the yellow pause.
  for (int row : {2, 11, 17, 22, 25}) EXPECT_EQ(rules.row_text(row), "") << row << dump(rules);
  for (int row : {3, 10, 12, 16, 18, 21, 23}) {
    EXPECT_NE(rules.row_text(row), "") << row;
    EXPECT_EQ(colour_name(rules.at(1, row).fg), "white") << row;
  }
  EXPECT_EQ(rules.row_text(24), "PAINA ENTER");
  EXPECT_EQ(colour_name(rules.at(1, 24).fg), "yellow");

  const Screen& story = run.vc.snapshots()[1].screen;
  for (int row : {14, 19, 21}) EXPECT_EQ(story.row_text(row), "") << row << dump(story);
  for (int row : {1, 13, 15, 18, 20}) {
    EXPECT_NE(story.row_text(row), "") << row;
    EXPECT_EQ(colour_name(story.at(1, row).fg), "white") << row;
  }
}

TEST(StartUp, TheNameIsTypedInMagentaAfterTheCyanPrompt) {
  ScratchDir dir;
  FullRun run(vornula::test::intro_keys("Ay") + "q", dir.file("vornula2.sav"));
  const Screen& typing = run.vc.snapshots()[4].screen;  // before Enter
  EXPECT_EQ(typing.row_text(1), "Kirjoitapas nimesi: >Ay");
  EXPECT_EQ(colour_name(typing.at(1, 1).fg), "light_cyan");
  EXPECT_EQ(colour_name(typing.at(22, 1).fg), "light_magenta");
}

struct PanelRow {
  int row;
  std::string text;
  std::string colours;  // of its first cell
};

TEST(StatusPanel, StandsInTheLowerRowsWithItsBlueBands) {
  ScratchDir dir;
  FullRun run(vornula::test::intro_keys("Matti") + "q", dir.file("vornula2.sav"));
  const Screen& s = run.vc.last_snapshot();  // the first turn's key
  const std::vector<PanelRow> rows = {
      {16, std::string(79, '-'), "light_blue on black"},
      {17, "(P) =poimi tavara      (I)   =inventaario", "light_green on blue"},
      {18, "(S) =äänet päälle/pois (T/L) =Tallenna/Lataa                   (Q) =lopeta peli",
       "light_green on blue"},
      {21, "NIMI          : Matti", "brown on black"},
      {22, "PAIKAN NUMERO : 1", "brown on black"},
      {25, "Vornula 2 - seikkailutekstipeli (v1.0)                       (C) HARMO SOFTWARE",
       "light_cyan on blue"},
  };
  for (const PanelRow& r : rows) {
    EXPECT_EQ(s.row_text(r.row), r.text) << r.row << dump(s);
    EXPECT_EQ(colours_at(s, 1, r.row), r.colours) << r.row;
  }
  EXPECT_EQ(s.row_text(19), "");
  EXPECT_EQ(colour_name(s.at(1, 19).bg), "black");
  // The bands cover columns 1–79; the last column stays black.
  for (int row : {17, 18, 25}) {
    EXPECT_EQ(colour_name(s.at(79, row).bg), "blue") << row;
    EXPECT_EQ(colour_name(s.at(80, row).bg), "black") << row;
  }
  // The location's prompt starts in the top-left corner in light cyan.
  EXPECT_EQ(colours_at(s, 1, 1), "light_cyan on black");
  EXPECT_EQ(s.row_text(1).rfind("Olet keskellä jäätikköä.", 0), 0u);
}

TEST(StatusPanel, AnEmptyNameBecomesTheDefault) {
  ScratchDir dir;
  FullRun run(vornula::test::intro_keys("") + "q", dir.file("vornula2.sav"));
  EXPECT_EQ(run.vc.snapshots()[3].screen.row_text(21), "NIMI          : Duke Nukem 3D:n pelaaja");
}

// A name of blanks is not empty: it is kept (and saved) as typed.
TEST(StatusPanel, ANameOfBlanksStaysAsTyped) {
  ScratchDir dir;
  FullRun run(vornula::test::intro_keys("   ") + "ty\nq", dir.file("vornula2.sav"));
  const std::string saved = vornula::test::read_file(dir.file("vornula2.sav"));
  EXPECT_EQ(saved.substr(saved.size() - 5), "\r\n   ");
}

TEST(StatusPanel, ALongNameFlowsOnAndPushesTheLocationLineDown) {
  ScratchDir dir;
  const std::string name(126, 'x');
  FullRun run(vornula::test::intro_keys(name) + "q", dir.file("vornula2.sav"));
  const Screen& s = run.vc.last_snapshot();
  EXPECT_EQ(s.row_text(21), "NIMI          : " + std::string(64, 'x')) << dump(s);
  EXPECT_EQ(s.row_text(22), std::string(62, 'x'));
  EXPECT_EQ(s.row_text(23), "PAIKAN NUMERO : 1");
}

// Every turn that does not end the game clicks, while sounds are on.
TEST(MainLoop, EachTurnEndsWithTheClickWhileSoundsAreOn) {
  ScratchDir dir;
  FullRun run(vornula::test::intro_keys("Matti") + "xAs\nxq", dir.file("vornula2.sav"));
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_EQ(vornula::test::tones_of(run.vc, 250), 2);
  EXPECT_EQ(vornula::test::tones_of(run.vc, 450), 0);  // sounds were off at Q
  EXPECT_EQ(run.vc.final_screen().row_text(3), "Pelaa pian taas!");
}

}  // namespace
}  // namespace ep2
