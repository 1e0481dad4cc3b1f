// The first game played whole, from the title to the soda, through every
// step of the puzzle chain; and the two deadly choices of the item menus
// reached in play.
#include <gtest/gtest.h>

#include <string>

#include "episode1/game.h"
#include "tests/support/harness.h"
#include "tests/support/screen_search.h"
#include "tests/support/whole_games.h"

namespace ep1 {
namespace {

using vornula::test::dump;
using vornula::test::row_of;
using vornula::virtual_console::VirtualConsole;

using vornula::test::whole_game::episode1::chain;
using vornula::test::whole_game::episode1::kIntro;

// Plays one whole run inside the constructor, so a test builds it with its keys and then only
// reads the records: the console's snapshots and tones, and the outcome. The keys must carry the
// game to its own end, since nothing can be typed afterwards.
struct Played {
  explicit Played(const std::string& keys) : vc(keys) {
    outcome = vornula::run_game(vc, ep1::play);
  }
  // The first key read from `from` on whose screen `text` stands, or -1.
  long shot_with(const std::string& text, long from = 0) const {
    const auto& shots = vc.snapshots();
    // The search includes the screen at `from` itself. A `from` of -1, the answer of a failed
    // search, turns into the largest size_t, so the loop never starts and the answer is -1 again.
    for (std::size_t i = static_cast<std::size_t>(from); i < shots.size(); ++i)
      if (row_of(shots[i].screen, text) > 0) return static_cast<long>(i);
    return -1;
  }
  VirtualConsole vc;
  vornula::Outcome outcome;
};

TEST(WholeGame, ThePuzzleChainFromTheTitleToTheSoda) {
  Played game(kIntro + chain());
  // Checked first, since later checks mean little for a run that broke off. The dump shows the
  // last screen that waited for a key, which is where a wrong chain got stuck.
  ASSERT_EQ(game.outcome.failure_place, nullptr) << dump(game.vc.last_snapshot());
  EXPECT_EQ(game.outcome.exit_code, 0);
  // No key may be left: a run that ended before the chain was through would leave some.
  EXPECT_EQ(game.vc.keys_left(), 0u);

  // The steps that matter, in the order they must come.
  const char* milestones[] = {
      "Otetaan sitten se disketti.",
      "...JA YHDESTÄ MARJASTA LÖYDÄT HYVIN PIENEN MIKROPIIRIN!...",
      "Hyvä! Asennat mikropiirin teleporttilaitteeseen. Nyt se on käyttövalmis!",
      "Käynnistät teleportin ja sitten...",
      "Laitat marjat pulloon ja liemen väri muuttuu. Samoin kuplinta lakkaa.",
      "Tunnet voimiesi kasvavan kun juot juoman!",
      "No nyt se ovi avautuu! Hyvä, sillä voimajuoman vaikutus loppuu..",
      "Nyt varusteet ovat päälläsi.",
      "No niin! Alat hitaasti kiivetä... ja tulet lopulta huipulle!",
      "Hyvä! Kaivat maata hieman ja löydät pii-kiven.",
      "- RAHAA!",
      "Sinulla on rahaa 100 markkaa.",
      "Hyvä idea. Ostat virvelin! Se maksaa 60 markkaa.",
      "Sinulla on rahaa 40 markkaa.",
      "Selvä on. Ostat metalliromua 40 markalla.",
      "Hyvä keksintö! Kuivaat oksan käsienkuivauslaitteella!",
      "Mainiota! Nyt oksa syttyy soihduksi.",
      "Mutta onkohan siitä myöhemmin mitään hyötyä?",
      "Onneksi sinulla on soihtu joka antaa valoa. Muuten olisi luolassa liian pimeä.",
      "Otat avaimen.",
      "Sitten kelaat siiman ylös ja irrotat vesipullon koukusta.",
      "Hienoa. Avaat oven avaimella.",
      "E) tietokone autiossa talossa",
      "\"SOPU\"",
      "HIENOA, Ville!!!!!!!!!!!",
      "KIITOS PELISTÄ! PELAA TAAS JOSKUS!!!!!!!!!!",
  };
  // `at` moves to the screen found, not past it, so two milestones may stand on one screen but
  // never in reverse order. A missing text gives -1, which is below any `at` and fails the
  // assertion.
  long at = 0;
  for (const char* text : milestones) {
    const long found = game.shot_with(text, at);
    ASSERT_GE(found, at) << text;
    at = found;
  }

  // After both purchases the money is gone from the inventory.
  const long bought = game.shot_with("Selvä on. Ostat metalliromua 40 markalla.");
  // Looks for the first inventory list from the purchase on; earlier lists could still show the
  // money. The strict comparison below also catches a failed search, because two results of -1 are
  // not greater than each other.
  const long listed = game.shot_with("Tässä ovat tavarasi:", bought);
  ASSERT_GT(listed, bought);
  const vornula::Screen& inventory = game.vc.snapshots()[static_cast<std::size_t>(listed)].screen;
  EXPECT_EQ(row_of(inventory, "Rahaa"), 0) << dump(inventory);
  EXPECT_GT(row_of(inventory, "Metallia"), 0);

  // The winning tones close the tone log, before the quit tone.
  const auto& tones = game.vc.tones();
  // Keeps `size() - 6` from wrapping round when there are too few tones.
  ASSERT_GE(tones.size(), 6u);
  const int expected[] = {440, 880, 530, 500, 748, 100};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(tones[tones.size() - 6 + i].hz, expected[i]) << i;

  // The farewell is shown after the last key read, so it is in no snapshot and has to be taken
  // from the final screen. Its two opposite corners, (1,1) and (80,25), stand for the whole
  // background.
  const vornula::Screen& bye = game.vc.final_screen();
  EXPECT_EQ(bye.row_text(3), "Pelaa pian taas!");
  EXPECT_EQ(bye.at(1, 3).fg, 15);
  EXPECT_EQ(bye.at(1, 1).bg, 6);
  EXPECT_EQ(bye.at(80, 25).bg, 6);
}

// Both runs use the same chain; the second only types "s" and Enter before it. Exactly two more
// key reads therefore mean that the switch adds or drops no wait anywhere in the game.
TEST(WholeGame, TheSameWinWithSoundsOffPlaysNoTonesAndWaitsTheSame) {
  Played on(kIntro + chain());
  Played off(kIntro + "s\n" + chain());
  EXPECT_EQ(off.outcome.exit_code, 0);
  EXPECT_EQ(off.vc.keys_left(), 0u);
  EXPECT_EQ(off.vc.key_reads(), on.vc.key_reads() + 2);
  // Only the introduction's tones, which play whatever the switch says.
  const long first_turn =
      off.vc.snapshots()[static_cast<std::size_t>(off.shot_with("Paikka nro."))].time_ms;
  // The first screen with "Paikka nro." marks the end of the introduction on the console's clock.
  // A tone that starts at that moment or later would mean that some part of the game ignores the
  // switch.
  for (const auto& tone : off.vc.tones()) EXPECT_LT(tone.start_ms, first_turn) << tone.hz;
  EXPECT_EQ(off.vc.final_screen().row_text(3), "Pelaa pian taas!");
  EXPECT_EQ(off.vc.final_screen().at(1, 1).bg, 6);
  EXPECT_GT(row_of(off.vc.last_snapshot(), "KIITOS PELISTÄ! PELAA TAAS JOSKUS!!!!!!!!!!"), 0);
}

TEST(WholeGame, EachDeadlyChoiceEndsTheGameAfterItsTextsAndTheEndingTone) {
  struct Death {
    const char* name;
    std::string keys;
    const char* last_words;
  };
  // Each key string stops with the Enters after the fatal choice, so the run must end there by
  // itself.
  const Death deaths[] = {
      {"the berries eaten",
       kIntro + "ccb"
                "p\n"
                "ihc\n\n",
       "...sitten sinua alkaa huimata ja kaadut kuolleena maahan."},
      {"the broth drunk before the berries are in it",
       kIntro + "ccd\n"
                "b"
                "p\n"
                "ihd\n"
                "c"
                "iib\n"
                "d\n"
                "a\np\n"
                "ijc\n\n",
       "...ja kaadut kuolleena maahan!"},
  };
  for (const Death& death : deaths) {
    SCOPED_TRACE(death.name);
    Played game(death.keys);
    EXPECT_EQ(game.outcome.failure_place, nullptr) << dump(game.vc.last_snapshot());
    EXPECT_EQ(game.outcome.exit_code, 0);
    EXPECT_EQ(game.vc.keys_left(), 0u);
    // The last words must be on the last screen that read a key: no further turn is offered after
    // the death.
    EXPECT_GT(row_of(game.vc.last_snapshot(), death.last_words), 0)
        << dump(game.vc.last_snapshot());
    const auto& tones = game.vc.tones();
    ASSERT_GE(tones.size(), 2u);
    // The ending's 40 Hz tone comes last but one, since the quit tone of 100 Hz follows it.
    EXPECT_EQ(tones[tones.size() - 2].hz, 40);
    EXPECT_EQ(tones.back().hz, 100);
    EXPECT_EQ(game.vc.final_screen().row_text(3), "Pelaa pian taas!");
  }
}

}  // namespace
}  // namespace ep1
