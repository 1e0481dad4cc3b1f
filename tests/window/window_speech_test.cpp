// Both window programs with --speech on a display of their own, through a
// speech service of the tests' own: at every key the service hears a
// cancel and then exactly the narration's words of what the game shows
// until the next key, in the game's language, whole games long; Ctrl+R
// says the screen again without reaching the game; no service, or one
// gone mid-game, is a line on standard error at once and the game plays
// on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "console/narration.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/case_name.h"
#include "tests/support/fake_speech_service.h"
#include "tests/support/heard_words.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/spoken_games.h"
#include "tests/support/whole_games.h"
#include "tests/window/x_session.h"
#include "virtual_console/virtual_console.h"

namespace vornula::test {
namespace {

using Heard = FakeSpeechService::Heard;
namespace one = whole_game::episode1;
namespace two = whole_game::episode2;

// The display is 1920×1080, where the window opens at twice the screen.
constexpr int kDisplayWidth = 1920, kDisplayHeight = 1080;
constexpr int kInterruptExit = 130;

// A window program with --speech, heard by a service of the test's own.
class SpokenWindow : public testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = why_no_display(); !why.empty()) GTEST_SKIP() << why;
    x = std::make_unique<XSession>(kDisplayWidth, kDisplayHeight);
  }
  void start(const char* program, Language language) {
    language_argument = "--language=" + std::string(name_of(language).code);
    const std::vector<std::string> env = {
        "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + data.path(), "XDG_CONFIG_HOME=" + data.path(),
        "SPEECHD_ADDRESS=" + service.address(), "SPEECHD_CMD=/bin/false"};
    ASSERT_TRUE(x->start(program, scratch.path(), env, "--speech", language_argument.c_str()))
        << "no window of " << program;
  }
  // Far longer than any game takes between two keys, pauses and tones and
  // all.
  bool heard_after_cancel(std::size_t n, const std::string& words) {
    return service.wait_until([&](const Heard& h) { return said_after_cancel(h, n) == words; },
                              std::chrono::seconds(60));
  }

  ScratchDir data;
  ScratchDir scratch;
  ScratchDir sockets;
  FakeSpeechService service{sockets.file("speech.sock")};
  std::string language_argument;
  std::unique_ptr<XSession> x;
};

class SpokenWindowGame : public SpokenWindow, public testing::WithParamInterface<SpokenGame> {};

// Each key is typed once the words before it are heard, as a listener
// waits: a key typed earlier would cancel them, as it should.
TEST_P(SpokenWindowGame, SaysTheNarrationOfEveryScreenAndCancelsAtEveryKey) {
  const SpokenGame& c = GetParam();
  const std::string keys = *c.intro + c.chain();
  const std::vector<std::string> expected = heard_between_keys(c.play, keys, c.language);
  const std::vector<std::string> typed = each_key(keys);
  ASSERT_EQ(expected.size(), typed.size() + 1) << "the game reads every key of its chain";
  start(c.program, c.language);
  for (std::size_t i = 0; i <= typed.size(); ++i) {
    ASSERT_TRUE(heard_after_cancel(i, expected[i]))
        << "after key " << i << " of " << typed.size() << ", expected\n"
        << expected[i] << "\nheard\n"
        << said_after_cancel(service.heard(), i);
    if (i < typed.size()) x->type(typed[i]);
  }
  // The window waits for a key after the end; it closes it.
  x->type(" ");
  EXPECT_EQ(x->wait_exit(20), 0);
  const std::string code(name_of(c.language).code);
  const Heard heard = service.heard();
  // Nothing came late into a step already passed.
  for (std::size_t i = 0; i <= typed.size(); ++i)
    EXPECT_EQ(said_after_cancel(heard, i), expected[i]);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "CANCEL"),
            static_cast<std::ptrdiff_t>(typed.size()));
  EXPECT_EQ(heard.front(), "LANGUAGE " + code);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "LANGUAGE " + code),
            std::count_if(heard.begin(), heard.end(),
                          [](const std::string& h) { return h.rfind("LANGUAGE ", 0) == 0; }));
  EXPECT_EQ(x->errors(), "");
}

INSTANTIATE_TEST_SUITE_P(BothGames, SpokenWindowGame,
                         testing::ValuesIn(spoken_games(FIRST_WINDOW, SECOND_WINDOW)), kCaseName);

TEST_F(SpokenWindow, CtrlRSaysTheWholeScreenAgainAndTheGameNeverSeesIt) {
  const std::vector<std::string> expected = heard_between_keys(ep2::play, "\n", Language::english);
  virtual_console::VirtualConsole title;
  run_game(title, ep2::play, Language::english);
  Narration narration;
  const std::string whole(narration.whole(title.snapshots().at(0).screen));
  start(SECOND_WINDOW, Language::english);
  ASSERT_TRUE(heard_after_cancel(0, expected[0])) << said_after_cancel(service.heard(), 0);
  x->press("ctrl+r");
  ASSERT_TRUE(heard_after_cancel(1, whole)) << said_after_cancel(service.heard(), 1);
  x->type("\n");
  EXPECT_TRUE(heard_after_cancel(2, expected[1])) << said_after_cancel(service.heard(), 2);
  x->close_window();
  EXPECT_EQ(x->wait_exit(10), kInterruptExit);
}

TEST_F(SpokenWindow, NoServiceIsOneLineAndTheGamePlays) {
  service.go_away();
  start(FIRST_WINDOW, Language::finnish);
  x->type(one::kIntro);
  x->close_window();
  EXPECT_EQ(x->wait_exit(10), kInterruptExit);
  const std::string errors = x->errors();
  EXPECT_EQ(errors.rfind("vornula1-window: no speech: the speech service cannot be reached", 0), 0u)
      << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST_F(SpokenWindow, AServiceGoneMidGameIsToldAtOnceAndTheGamePlaysOn) {
  start(SECOND_WINDOW, Language::finnish);
  ASSERT_TRUE(service.wait_until([](const Heard& h) { return !said(h).empty(); }));
  service.go_away();
  virtual_console::VirtualConsole at_the_first_place(two::kIntro);
  run_game(at_the_first_place, ep2::play, Language::finnish);
  x->type(two::kIntro);
  const std::string line = "vornula2-window: speech stopped: the speech service went away\n";
  std::string errors;
  for (int tries = 0; tries < 600 && errors.find(line) == std::string::npos; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    errors += x->errors();
  }
  EXPECT_EQ(errors, line);
  EXPECT_TRUE(x->wait_for(at_the_first_place.last_snapshot(), 60)) << "the game stopped";
  x->close_window();
  EXPECT_EQ(x->wait_exit(10), kInterruptExit);
}

}  // namespace
}  // namespace vornula::test
