// The second game in either language: one save file for both, and the
// texts whose words wrap a number or a name, each in its language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "harness.h"
#include "scratch_dir.h"
#include "screen_search.h"
#include "turns.h"

namespace ep2 {
namespace {

using vornula::Language;
using vornula::test::dump;
using vornula::test::exit_code_of;
using vornula::test::ScratchDir;

// The whole program in `language` on its own virtual console, its save
// file at `path`.
struct Played {
  Played(std::string_view keys, const std::string& path, Language language)
      : vc(keys), con(vc, language), game(con) {
    game.save_path = path.c_str();
    exit_code = exit_code_of([this] { play_game(game); });
  }
  // The first screen that waits for a key with `text` on it.
  const vornula::Screen* screen_with(std::string_view text) const {
    for (const auto& shot : vc.snapshots())
      if (vornula::test::shows(shot.screen, text)) return &shot.screen;
    return nullptr;
  }
  vornula::VirtualConsole vc;
  vornula::Console con;
  Game game;
  int exit_code;
};

// With the default name (the one a translation could reach) to the foot of
// the ice mountains, saved there, and quit.
const std::string kSaveAtPlace2 = vornula::test::intro_keys("") + "bty\nq";

TEST(OneSave, MadeInEnglishIsTheFinnishOneByteForByteAndLoadsInFinnish) {
  ScratchDir dir;
  const std::string english_save = dir.file("english.sav");
  const std::string finnish_save = dir.file("finnish.sav");
  const Played english(kSaveAtPlace2, english_save, Language::english);
  const Played finnish(kSaveAtPlace2, finnish_save, Language::finnish);
  ASSERT_EQ(english.exit_code, 0);
  ASSERT_EQ(finnish.exit_code, 0);
  ASSERT_NE(english.screen_with("Game saved - PRESS ENTER"), nullptr);
  EXPECT_EQ(vornula::test::read_file(english_save), vornula::test::read_file(finnish_save));

  const Played loaded(vornula::test::intro_keys("Toinen") + "ly\nq", english_save,
                      Language::finnish);
  ASSERT_NE(loaded.screen_with("Peli ladattu - PAINA ENTER"), nullptr);
  const vornula::Screen& next = loaded.vc.last_snapshot();  // the turn after the load
  EXPECT_TRUE(vornula::test::shows(next, "Olet jäävuorien juurella.")) << dump(next);
  EXPECT_TRUE(vornula::test::shows(next, "NIMI          : Duke Nukem 3D:n pelaaja"));
  EXPECT_TRUE(vornula::test::shows(next, "PAIKAN NUMERO : 2"));
}

struct Worded {
  const char* name;
  Language language;
  void (*menu)(Game&);
  void (*setup)(World&);
  const char* option;
  std::string line;  // a whole row of the last screen
};

std::ostream& operator<<(std::ostream& out, const Worded& c) { return out << c.name; }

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
  vornula::test::Table<Game> t(std::string(c.option) + "\n");
  t.con.set_language(c.language);
  c.setup(t.game.world);
  ASSERT_EQ(exit_code_of([&] { c.menu(t.game); }), -1);
  EXPECT_EQ(t.vc.keys_left(), 0u);
  const vornula::Screen& last = t.vc.last_snapshot();
  EXPECT_NE(vornula::test::row_of(last, c.line, vornula::test::Match::whole_row), 0) << dump(last);
}

INSTANTIATE_TEST_SUITE_P(Languages, WordedMessage, testing::ValuesIn(kWorded),
                         [](const testing::TestParamInfo<Worded>& p) { return p.param.name; });

TEST(WordedMessage, TheGreetingPutsTheNameIntoTheEnglishSentence) {
  vornula::test::Table<Game> t("b\n");
  t.con.set_language(Language::english);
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
