// The second game played through from its title to its goal along the
// puzzle chain: saved midway, a new game started, the save loaded, and the
// rest played from the loaded state. And the two ways to die.
#include <gtest/gtest.h>

#include <string>

#include "episode2/game.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"
#include "tests/support/whole_games.h"

namespace ep2 {
namespace {

using vornula::test::colour_of;
using vornula::test::dump;

// The whole program with its save file in the test's directory, and the
// screens it waited at.
struct Playthrough : vornula::test::FullRun<Game> {
  Playthrough(std::string_view keys, const vornula::test::ScratchDir& dir)
      : FullRun(keys, dir.file("vornula2.sav")) {}
  // The first screen, from `from` on, at which the game waited with `text`
  // on it; fails the test when there is none.
  std::size_t shot_with(std::string_view text, std::size_t from = 0) const {
    const auto& shots = vc.snapshots();
    for (std::size_t i = from; i < shots.size(); ++i)
      if (vornula::test::shows(shots[i].screen, text)) return i;
    ADD_FAILURE() << "never shown: " << text << "\nlast screen:\n" << dump(vc.last_snapshot());
    return shots.size() - 1;
  }
  const vornula::Screen& screen(std::size_t i) const { return vc.snapshots().at(i).screen; }
  int tones_of(int hz) const { return vornula::test::tones_of(vc, hz); }
};

using vornula::test::intro_keys;
using vornula::test::ScratchDir;

using vornula::test::whole_game::episode2::first_half;
using vornula::test::whole_game::episode2::second_half;

TEST(WholeGame, PlayedThroughSavedMidwayLoadedInANewGameAndWon) {
  ScratchDir dir;
  // The first game: steps 1–9, saved at the foot of the ice mountains.
  const Playthrough first(intro_keys("Pää") + first_half() + "ty\n" + "q", dir);
  EXPECT_EQ(first.outcome.exit_code, 0);

  // The bridge and the rope open the great crack's last two options.
  const std::size_t bridge = first.shot_with("Hienoa! Asetat kiven sillaksi jäähalkeaman yli!");
  EXPECT_TRUE(vornula::test::shows(first.screen(first.shot_with("D) kävelet asettamaasi", bridge)),
                                   "Olet suuren halkeaman luona."));
  const std::size_t tied = first.shot_with("Sidot köyden halkeaman yli asettamaasi kiveen.");
  EXPECT_TRUE(vornula::test::shows(first.screen(tied + 1), "E) laskeudut halkeamaan köyttä pitkin"))
      << dump(first.screen(tied + 1));
  first.shot_with("suolaa sekä taikakiven joka hehkuu kokoajan valoa.");
  first.shot_with("* PISTOOLI            *  (käytä: P)");
  first.shot_with("* KIIKARIT            *  (käytä: Q)");
  first.shot_with("Hyvä idea!");
  const std::size_t saved = first.shot_with("Peli tallennettu - PAINA ENTER");
  EXPECT_TRUE(vornula::test::shows(first.screen(saved), "PAIKAN NUMERO : 2"));
  // Five finds: the stone, the rope, the box, the pistol, the binoculars.
  EXPECT_EQ(first.tones_of(1000), 5);
  EXPECT_EQ(first.tones_of(50), 0);

  EXPECT_EQ(vornula::test::read_file(dir.file("vornula2.sav")),
            "2\r\n3\r\n"                      // location, sticks
            "1\r\n1\r\n1\r\n1\r\n"            // marks, stone, box, summit seen
            "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"  // nothing blasted, no drill bit, nest, Pauli
            "2\r\n2\r\n1\r\n2\r\n2\r\n"       // stone laid, rope tied, box, salt poured, stone lit
            "2\r\n2\r\n0\r\n0\r\n0\r\n0\r\n"  // pistol spent, binoculars used, the rest not found
            "P\x84\x84");

  // A new game under another name; the save loaded at once.
  const Playthrough second(intro_keys("Toinen") + "ly\n" + second_half(), dir);
  EXPECT_EQ(second.outcome.exit_code, 0);
  const std::size_t loaded = second.shot_with("Peli ladattu - PAINA ENTER");
  const vornula::Screen& after_load = second.screen(loaded + 1);
  EXPECT_TRUE(vornula::test::shows(after_load, "Olet jäävuorien juurella.")) << dump(after_load);
  EXPECT_TRUE(vornula::test::shows(after_load, "NIMI          : Pää"));
  EXPECT_TRUE(vornula::test::shows(after_load, "PAIKAN NUMERO : 2"));

  second.shot_with("3 dynamiittipötköä");
  second.shot_with("Poimit poranterän.");
  const std::size_t pit = second.shot_with("hunajapurkki");
  second.shot_with("löyhkäävää nestettä.", pit);
  const std::size_t crack = second.shot_with("vain yhdessä kohdassa.");
  const std::size_t bottom = second.shot_with("Olet halkeaman pohjalla.", crack);
  EXPECT_TRUE(vornula::test::shows(second.screen(bottom), "C) lähdet kävelemään pohjaa pitkin"));
  // After the third blast the inventory no longer lists the dynamite.
  const std::size_t listing = second.shot_with("Tässä ovat tavarasi:", crack);
  EXPECT_FALSE(vornula::test::shows(second.screen(listing), "DYNAMITTIA"))
      << dump(second.screen(listing));
  second.shot_with("Hyvä on, laitat hunajan laatikkoon.");
  second.shot_with("haisunäädästä.");
  second.shot_with("suljet kannen");

  const std::size_t goal = second.shot_with("Olet päässyt pelin läpi!");
  EXPECT_EQ(goal, second.vc.snapshots().size() - 1);  // one key more, and the game is over
  EXPECT_EQ(colour_of(second.screen(goal), 3, "Avaat"), 12);
  EXPECT_TRUE(vornula::test::shows(second.screen(goal), "Hienoa työtä kuitenkin, Pää!"));
  EXPECT_EQ(second.vc.final_screen().row_text(3), "Pelaa pian taas!");
  EXPECT_EQ(second.vc.keys_left(), 0u);

  // Five finds (the dynamite, the drill bit, the honey, the liquid, the
  // bees), three rumbles of three ticks, and the quit tone without the
  // ending tone of a death.
  EXPECT_EQ(second.tones_of(1000), 5);
  EXPECT_EQ(second.tones_of(50), 9);
  EXPECT_EQ(second.tones_of(40), 0);
  EXPECT_EQ(second.vc.tones().back(),
            (vornula::virtual_console::ToneRecord{450, second.vc.tones().back().start_ms, 500}));
}

TEST(WholeGame, JumpingIntoTheCrackKills) {
  ScratchDir dir;
  const Playthrough run(intro_keys("") + "c" + "b\n", dir);
  EXPECT_EQ(run.outcome.exit_code, 0);
  run.shot_with("VOI EI! LIISKANNUIT SURKEASTI JA MAKAAT KUOLLEENA HALKEAMAN POHJALLA!");
  EXPECT_EQ(run.vc.final_screen().row_text(3), "Pelaa pian taas!");
  const auto& tones = run.vc.tones();
  ASSERT_GE(tones.size(), 2u);
  EXPECT_EQ(tones[tones.size() - 2].hz, 40);
  EXPECT_EQ(tones.back().hz, 450);
}

TEST(WholeGame, TheBeesKillWithoutTheStinkingLiquid) {
  ScratchDir dir;
  // The first half again, saved; then loaded and off to the bees with the
  // empty box and no smell on us.
  const Playthrough first(intro_keys("Pää") + first_half() + "ty\n" + "q", dir);
  ASSERT_EQ(first.outcome.exit_code, 0);
  const Playthrough run(intro_keys("Pää") + "ly\n" +
                            "cdc\n"
                            "cb"
                            "a\n"
                            "c\n",
                        dir);
  EXPECT_EQ(run.outcome.exit_code, 0);
  const std::size_t look = run.shot_with("Olet korkeimmalla huipulla kalliolla.");
  const std::size_t offer = run.shot_with("C) juokset mehiläisparveen", look);
  EXPECT_GT(offer, look);
  EXPECT_EQ(run.vc.final_screen().row_text(3), "Pelaa pian taas!");
  EXPECT_EQ(run.tones_of(40), 1);
  EXPECT_EQ(run.vc.keys_left(), 0u);
}

}  // namespace
}  // namespace ep2
