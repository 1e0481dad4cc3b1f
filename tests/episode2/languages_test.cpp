// The second game in either language: the default name in each, and
// the texts whose words wrap a number or a name, each in its language.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "episode2/game.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"

namespace ep2 {
namespace {

using vornula::Language;
using vornula::test::dump;
using vornula::test::exit_code_of;
using vornula::test::ScratchDir;

using FullRun = vornula::test::FullRun<Game>;

// A game context on its own virtual console, in `language` from the start.
struct Spoken {
  Spoken(std::string_view keys, Language language) : vc(keys), con(vc, language), game(con) {}
  vornula::virtual_console::VirtualConsole vc;
  vornula::Console con;
  Game game;
};

// Whether some screen of the run shows `text`.
bool shown(const FullRun& run, std::string_view text) {
  for (const auto& shot : run.vc.snapshots())
    if (vornula::test::shows(shot.screen, text)) return true;
  return false;
}

// Saving halfway in either language, and loading in the other, is the save
// tests' own; here the one text of a save that the game itself supplies:
// the default name, given in the player's language and then only a name.
TEST(OneSave, TheDefaultNameIsTheLanguagesAndLoadsAsSaved) {
  ScratchDir dir;
  const std::string keys = vornula::test::intro_keys("") + "ty\nq";
  const FullRun english(keys, dir.file("english.sav"), Language::english);
  const FullRun finnish(keys, dir.file("finnish.sav"), Language::finnish);
  ASSERT_EQ(english.outcome.exit_code, 0);
  ASSERT_EQ(finnish.outcome.exit_code, 0);
  const std::string saved = vornula::test::read_file(dir.file("english.sav"));
  EXPECT_TRUE(saved.ends_with("\r\nDuke Nukem 3D player")) << saved;
  EXPECT_TRUE(shown(english, "NAME          : Duke Nukem 3D player"));
  EXPECT_TRUE(shown(english, "Game saved - PRESS ENTER"));
  EXPECT_TRUE(
      vornula::test::read_file(dir.file("finnish.sav")).ends_with("\r\nDuke Nukem 3D:n pelaaja"));

  // The Finnish save loaded in English: the name as it was saved.
  const FullRun loaded(vornula::test::intro_keys("Muu") + "ly\nq", dir.file("finnish.sav"),
                       Language::english);
  ASSERT_EQ(loaded.outcome.exit_code, 0);
  EXPECT_TRUE(shown(loaded, "Game loaded"));
  EXPECT_TRUE(shown(loaded, "NAME          : Duke Nukem 3D:n pelaaja"));
}

struct Worded {
  const char* name;
  Language language;
  void (*menu)(Game&);
  void (*setup)(World&);
  const char* option;
  std::string line;  // a whole row of the last screen
};

void PrintTo(const Worded& c, std::ostream* out) { *out << c.name; }

void sticks(World& w, int count) {
  w.inventory_key = 'r';
  w.dynamite = state::carried;
  w.dynamite_sticks = static_cast<std::int16_t>(count);
}

void honey_inside(World& w, std::int16_t box) {
  w.inventory_key = 'm';
  w.box = box;
  w.honey = state::honey_in_box;
}

// clang-format off
const Worded kWorded[] = {
    {"one_stick_in_english", Language::english, dynamite_menu, [](World& w) { sticks(w, 1); }, "a",
     "You have 1 stick of dynamite right now."},
    {"three_sticks_in_english", Language::english, dynamite_menu, [](World& w) { sticks(w, 3); }, "a",
     "You have 3 sticks of dynamite right now."},
    {"no_sticks_in_english", Language::english, dynamite_menu, [](World& w) { sticks(w, 0); }, "a",
     "You have 0 sticks of dynamite right now."},
    {"one_stick_in_finnish", Language::finnish, dynamite_menu, [](World& w) { sticks(w, 1); }, "a",
     "Sinulla on tällähetkellä 1 dynamiittipötköä."},
    {"honey_in_english", Language::english, box_menu,
     [](World& w) { honey_inside(w, state::carried); }, "c",
     "your box already has something in it, namely honey"},
    {"honey_and_bees_in_english", Language::english, box_menu,
     [](World& w) { honey_inside(w, state::bees_caught); }, "c",
     "your box already has something in it, namely honey and bees"},
    {"honey_in_finnish", Language::finnish, box_menu,
     [](World& w) { honey_inside(w, state::carried); }, "c",
     "laatikossasi on jo jotain, nimittäin hunajaa"},
};
// clang-format on

class WordedMessage : public testing::TestWithParam<Worded> {};

TEST_P(WordedMessage, StandsWholeOnItsRow) {
  const Worded& c = GetParam();
  Spoken t(std::string(c.option) + "\n", c.language);
  c.setup(t.game.world);
  ASSERT_EQ(exit_code_of([&] { c.menu(t.game); }), -1);
  EXPECT_EQ(t.vc.keys_left(), 0u);
  const vornula::Screen& last = t.vc.last_snapshot();
  EXPECT_NE(vornula::test::row_of(last, c.line, vornula::test::Match::whole_row), 0) << dump(last);
}

INSTANTIATE_TEST_SUITE_P(Languages, WordedMessage, ::testing::ValuesIn(kWorded),
                         vornula::test::kCaseName);

TEST(WordedMessage, TheGreetingPutsTheNameIntoTheEnglishSentence) {
  Spoken t("b\n", Language::english);
  World& w = t.game.world;
  w.location = place::pauli_in_crack;
  w.met_pauli = 1;
  w.box = state::bees_caught;
  w.honey = state::honey_in_box;
  w.player_name.assign_utf8("Äijä");
  w.inventory_key = 'm';
  EXPECT_EQ(exit_code_of([&] { box_menu(t.game); }), 0);
  const vornula::Screen& story = t.vc.last_snapshot();
  EXPECT_EQ(story.row_text(11), "Still, great work, Äijä!") << dump(story);
  EXPECT_EQ(story.row_text(12), "You have beaten the game!");
  EXPECT_EQ(story.row_text(14), "PRESS ENTER");
}

}  // namespace
}  // namespace ep2
