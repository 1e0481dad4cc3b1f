// Both games in a pseudo-terminal, ended every way a game can end: quit,
// each death, the goal, Ctrl-C, the terminating signals, an input that goes
// away, and a quit after a damaged save was refused. Each way gives the
// terminal back exactly as it was: its modes, the normal screen, a visible
// cursor and plain colours.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/whole_games.h"
#include "tests/terminal/pty_session.h"

namespace vornula::test {
namespace {

namespace one = whole_game::episode1;
namespace two = whole_game::episode2;

// How the last step ends the game.
enum class Way { keys, signal, input_gone };

struct Exit {
  const char* name;
  const char* program;
  std::string keys;  // typed from the start, during the title too
  const char* sign;  // shown before the last step; nullptr: a moment of the title
  Way way;
  std::string last;  // Way::keys: the keys that end it
  int signal;        // Way::signal
  int exit_code;
  const char* after;  // shown on the normal screen after the exit; nullptr: nothing known
  const char* save;   // the save file in the program's directory; nullptr: none
};

void PrintTo(const Exit& exit, std::ostream* out) { *out << exit.name; }

// The keys of a chain up to (not including) the `n`th occurrence of `step`.
std::string chain_until(const std::string& chain, const std::string& step, int n = 1) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = chain.find(step, i == 0 ? 0 : at + 1);
    if (at == std::string::npos) std::abort();
  }
  return chain.substr(0, at);
}

std::string all_but_last(const std::string& keys) { return keys.substr(0, keys.size() - 1); }

const std::string kOneStart = one::kIntro;
const std::string kTwoStart = two::kIntro;
const char* const kFarewell = "Pelaa pian taas!";
const char* const kOnePanel = "Paikka nro. 1";
const char* const kTwoPanel = "PAIKAN NUMERO : 1";

// Location 13 is reached just before the rod is bought, 14 before the
// scrap metal, 17 before the conversation about the water.
const std::string kAtShop = chain_until(one::chain(), "iob\n");
const std::string kAtScrapShop = chain_until(one::chain(), "iob\n", 2);
const std::string kAtPauli = chain_until(one::chain(), "be\n\n\n");

// Laid out by hand: the keys of a case stay in their steps.
// clang-format off
const Exit kExits[] = {
    {"first_quit", FIRST_GAME, kOneStart, kOnePanel, Way::keys, "q", 0, 0, kFarewell, nullptr},
    // The second line of the berries goes with the death tone, no pause.
    {"first_berries_eaten_at_the_clearing", FIRST_GAME, kOneStart + "ccb" "b",
     "Tunnet polttavaa kuumuutta koko kehossasi...", Way::keys, "\n", 0, 0, kFarewell, nullptr},
    {"first_berries_eaten_from_the_inventory", FIRST_GAME, kOneStart + "ccb" "p\n" "ihc\n",
     "...sitten sinua alkaa huimata ja kaadut kuolleena maahan.", Way::keys, "\n", 0, 0, kFarewell, nullptr},
    {"first_broth_drunk_too_early", FIRST_GAME,
     kOneStart + "ccd\n" "b" "p\n" "ihd\n" "c" "iib\n" "d\n" "a\np\n" "ijc\n", "...ja kaadut kuolleena maahan!",
     Way::keys, "\n", 0, 0, kFarewell, nullptr},
    {"first_shopkeeper_hit", FIRST_GAME, kOneStart + kAtShop + "cy", "Seikkailusi loppui surullisesti.", Way::keys,
     "\n", 0, 0, kFarewell, nullptr},
    {"first_scrap_dealer_hit", FIRST_GAME, kOneStart + kAtScrapShop + "cy", "Seikkailusi loppui surullisesti.",
     Way::keys, "\n", 0, 0, kFarewell, nullptr},
    {"first_pauli_hit_at_home", FIRST_GAME, kOneStart + kAtPauli + "ay", "Seikkailusi loppui lyhyeen.", Way::keys,
     "\n", 0, 0, kFarewell, nullptr},
    {"first_goal", FIRST_GAME, kOneStart + all_but_last(one::chain()), "KIITOS PELISTÄ! PELAA TAAS JOSKUS!",
     Way::keys, "\n", 0, 0, kFarewell, nullptr},
    {"first_ctrl_c_during_the_title", FIRST_GAME, "", nullptr, Way::keys, "\x03", 0, 130, nullptr, nullptr},
    {"first_ctrl_c_in_the_name", FIRST_GAME, "\n\nMat", "Kirjoitapas nimesi: >Mat", Way::keys, "\x03", 0, 130,
     "Kirjoitapas nimesi: >Mat", nullptr},
    {"first_sigterm_at_a_turn", FIRST_GAME, kOneStart, kOnePanel, Way::signal, "", SIGTERM, 143, kOnePanel,
     nullptr},
    // Sent while the death tone sounds.
    {"first_sighup_during_the_death_tone", FIRST_GAME, kOneStart + "ccb" "b" "\n",
     "...sitten sinua alkaa huimata ja kaadut kuolleena maahan.", Way::signal, "", SIGHUP, 129, nullptr, nullptr},
    {"first_input_gone_at_a_turn", FIRST_GAME, kOneStart, kOnePanel, Way::input_gone, "", 0, 100,
     "Runtime error 100 at read key.", nullptr},

    {"second_quit", SECOND_GAME, kTwoStart, kTwoPanel, Way::keys, "q", 0, 0, kFarewell, nullptr},
    {"second_jump_into_the_crack", SECOND_GAME, kTwoStart + "c" "b",
     "VOI EI! LIISKANNUIT SURKEASTI JA MAKAAT KUOLLEENA HALKEAMAN POHJALLA!", Way::keys, "\n", 0, 0, kFarewell,
     nullptr},
    {"second_bees_without_the_smell", SECOND_GAME,
     kTwoStart + two::first_half() + "cdc\n" "cb" "a\n" "c",
     "Mitä sitten tapahtuu, ei liene tarpeen kertoa.", Way::keys, "\n", 0, 0, kFarewell, nullptr},
    {"second_goal", SECOND_GAME, kTwoStart + all_but_last(two::chain()), "Olet päässyt pelin läpi!", Way::keys,
     "\n", 0, 0, kFarewell, nullptr},
    // A damaged save (cut short, its location 0) is refused and the game
    // goes on until the player quits.
    {"second_damaged_save_refused", SECOND_GAME, kTwoStart + "ly",
     "Lataus epäonnistui: tallennus on viallinen - PAINA ENTER", Way::keys, "\nq", 0, 0, kFarewell, "0\n"},
    {"second_ctrl_c_at_a_turn", SECOND_GAME, kTwoStart, kTwoPanel, Way::keys, "\x03", 0, 130, kTwoPanel, nullptr},
    {"second_sigterm_during_the_title", SECOND_GAME, "", nullptr, Way::signal, "", SIGTERM, 143, nullptr, nullptr},
    {"second_sighup_at_a_turn", SECOND_GAME, kTwoStart, kTwoPanel, Way::signal, "", SIGHUP, 129, nullptr, nullptr},
    {"second_input_gone_during_the_title", SECOND_GAME, "", nullptr, Way::input_gone, "", 0, 100,
     "Runtime error 100 at read key.", nullptr},
};
// clang-format on

// A directory of the run's own, for the save file.
struct RunDir {
  RunDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornula-exit-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~RunDir() { std::filesystem::remove_all(path); }
  std::string path;
};

class GameExits : public ::testing::TestWithParam<Exit> {};

TEST_P(GameExits, LeaveTheTerminalAsItWas) {
  const Exit& c = GetParam();
  RunDir dir;
  if (c.save != nullptr) std::ofstream(dir.path + "/vornula2.sav") << c.save;
  PtyLaunch launch;
  launch.directory = dir.path;
  launch.input_apart = c.way == Way::input_gone;
  PtySession pty(c.program, "xterm-256color", {}, launch);
  pty.send(c.keys);
  if (c.sign == nullptr) {
    pty.pump(1500);
  } else {
    // The whole chains take a while: every pause and tone of the way.
    ASSERT_TRUE(pty.wait_for_text(c.sign, 180'000)) << "never shown: " << c.sign << "\n"
                                                    << pty.screen_text();
  }
  ASSERT_TRUE(pty.alternate_screen());
  if (c.way == Way::keys) pty.send(c.last);
  if (c.way == Way::signal) {
    pty.pump(200);
    pty.signal(c.signal);
  }
  if (c.way == Way::input_gone) pty.close_input();

  // A delay of the title runs out its time before the input's loss is
  // acted on; every other way ends at once.
  EXPECT_EQ(pty.wait_exit(40'000), c.exit_code) << pty.screen_text();
  EXPECT_TRUE(pty.termios_unchanged());
  EXPECT_FALSE(pty.alternate_screen());
  EXPECT_TRUE(pty.cursor_visible());
  EXPECT_TRUE(pty.pen_is_default());
  if (c.after != nullptr) {
    EXPECT_GE(pty.row_of(c.after), 0) << pty.screen_text();
  }
}

// The notice hides the screen while the window is too small; an end then
// still gives the terminal back, and the last screen is printed after it.
TEST(GameExitsInASmallWindow, CtrlCLeavesTheTerminalAsItWas) {
  PtySession pty(FIRST_GAME, "xterm-256color");
  pty.send(kOneStart);
  ASSERT_TRUE(pty.wait_for_text(kOnePanel, 60'000)) << pty.screen_text();
  pty.resize(70, 20);
  ASSERT_TRUE(pty.wait_for_text("Ikkuna on liian pieni.", 2000)) << pty.screen_text();
  pty.send("\x03");
  EXPECT_EQ(pty.wait_exit(3000), 130);
  EXPECT_TRUE(pty.termios_unchanged());
  EXPECT_FALSE(pty.alternate_screen());
  EXPECT_TRUE(pty.cursor_visible());
  EXPECT_TRUE(pty.pen_is_default());
  EXPECT_GE(pty.row_of(kOnePanel), 0) << pty.screen_text();
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, GameExits, ::testing::ValuesIn(kExits), kCaseName);

}  // namespace
}  // namespace vornula::test
