// Both programs with --speech in a pseudo-terminal, through a speech
// service of the tests' own: at every key the service hears a cancel and
// then exactly the narration's words of what the game shows until the
// next key, in the game's language, whole games long; Ctrl+R says the
// screen again without reaching the game; no service, no client library
// or a service gone mid-game is a line on standard error and the game
// plays on; without --speech the client library is not even loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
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
#include "tests/terminal/pty_session.h"
#include "virtual_console/virtual_console.h"

namespace vornula::test {
namespace {

using Heard = FakeSpeechService::Heard;
namespace one = whole_game::episode1;
namespace two = whole_game::episode2;

// A game run with --speech in a pseudo-terminal, its speech heard by a
// service of the test's own.
class SpokenSession {
 public:
  SpokenSession(const char* program, const char* language,
                std::vector<std::string> environment = {},
                std::vector<std::string> arguments = {"--speech"})
      : service_(dir_.file("speech.sock")) {
    PtyLaunch launch;
    launch.directory = dir_.path();
    launch.arguments = std::move(arguments);
    launch.arguments.push_back(std::string("--language=") + language);
    launch.environment = {"SPEECHD_ADDRESS=" + service_.address(), "SPEECHD_CMD=/bin/false"};
    for (std::string& e : environment) launch.environment.push_back(std::move(e));
    pty_.emplace(program, "xterm-256color", "", launch);
  }
  PtySession& pty() { return *pty_; }
  FakeSpeechService& service() { return service_; }
  const ScratchDir& dir() const { return dir_; }

  // Reads the terminal until `done` holds of what the service heard; far
  // longer than any game takes between two keys, pauses and tones and all.
  bool wait_heard(const std::function<bool(const Heard&)>& done, int ms = 60'000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done(service_.heard())) {
      if (std::chrono::steady_clock::now() > until) return false;
      pty_->pump(5);
    }
    return true;
  }

 private:
  ScratchDir dir_;
  FakeSpeechService service_;
  std::optional<PtySession> pty_;
};

class SpokenTerminalGame : public testing::TestWithParam<SpokenGame> {};

// Each key is sent once the words before it are heard, as a listener
// waits: a key sent earlier would cancel them, as it should.
TEST_P(SpokenTerminalGame, SaysTheNarrationOfEveryScreenAndCancelsAtEveryKey) {
  const SpokenGame& c = GetParam();
  const std::string keys = *c.intro + c.chain();
  const std::vector<std::string> expected = heard_between_keys(c.play, keys, c.language);
  const std::vector<std::string> sent = each_key(keys);
  ASSERT_EQ(expected.size(), sent.size() + 1) << "the game reads every key of its chain";
  const std::string code(name_of(c.language).code);
  SpokenSession session(c.program, code.c_str());
  for (std::size_t i = 0; i <= sent.size(); ++i) {
    const bool heard =
        session.wait_heard([&](const Heard& h) { return said_after_cancel(h, i) == expected[i]; });
    ASSERT_TRUE(heard) << "after key " << i << " of " << sent.size() << ", expected\n"
                       << expected[i] << "\nheard\n"
                       << said_after_cancel(session.service().heard(), i);
    if (i < sent.size()) session.pty().send(sent[i]);
  }
  EXPECT_EQ(session.pty().wait_exit(20'000), 0);
  const Heard heard = session.service().heard();
  // Nothing came late into a step already passed.
  for (std::size_t i = 0; i <= sent.size(); ++i)
    EXPECT_EQ(said_after_cancel(heard, i), expected[i]);
  EXPECT_EQ(static_cast<std::size_t>(std::count(heard.begin(), heard.end(), "CANCEL")),
            sent.size());
  for (const std::string& h : heard) {
    if (h.rfind("LANGUAGE ", 0) == 0) {
      EXPECT_EQ(h, "LANGUAGE " + code);
    }
  }
  EXPECT_EQ(heard.front(), "LANGUAGE " + code);
}

INSTANTIATE_TEST_SUITE_P(BothGames, SpokenTerminalGame,
                         testing::ValuesIn(spoken_games(FIRST_GAME, SECOND_GAME)), kCaseName);

// The first screen as the virtual console shows it, and its words.
std::string whole_first_screen(GameProgram play, Language language) {
  virtual_console::VirtualConsole vc;
  run_game(vc, play, language);
  Narration narration;
  return std::string(narration.whole(vc.snapshots().at(0).screen));
}

TEST(SpokenTerminal, CtrlRSaysTheWholeScreenAgainAndTheGameNeverSeesIt) {
  const std::vector<std::string> expected = heard_between_keys(ep1::play, "\n", Language::finnish);
  SpokenSession session(FIRST_GAME, "fi");
  ASSERT_TRUE(
      session.wait_heard([&](const Heard& h) { return said_after_cancel(h, 0) == expected[0]; }));
  session.pty().send("\x12");
  const std::string whole = whole_first_screen(ep1::play, Language::finnish);
  ASSERT_TRUE(session.wait_heard([&](const Heard& h) { return said_after_cancel(h, 1) == whole; }))
      << said_after_cancel(session.service().heard(), 1);
  // The title still waits for its key, and its next screen is said as
  // if Ctrl+R had never been pressed.
  session.pty().send("\n");
  EXPECT_TRUE(session.wait_heard([&](const Heard& h) {
    return said_after_cancel(h, 2) == expected[1];
  })) << said_after_cancel(session.service().heard(), 2);
}

TEST(SpokenTerminal, PlainLinesAreSaidToo) {
  const std::vector<std::string> expected = heard_between_keys(ep2::play, "\n", Language::english);
  SpokenSession session(SECOND_GAME, "en", {}, {"--speech", "--plain"});
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_TRUE(session.wait_heard([&](const Heard& h) {
      return said_after_cancel(h, i) == expected[i];
    })) << "after key "
        << i << ": " << said_after_cancel(session.service().heard(), i);
    if (i == 0) session.pty().send("\n");
  }
  EXPECT_EQ(session.pty().output().find('\x1b'), std::string::npos) << "plain lines still";
}

// The line that says why the game is silent, written before the game
// takes the terminal.
struct Silence {
  const char* name;
  bool service_there;
  bool library_broken;
  const char* told;
};

void PrintTo(const Silence& c, std::ostream* out) { *out << c.name; }

const Silence kSilences[] = {
    {"no_service", false, false, "vornula2: no speech: the speech service cannot be reached"},
    {"no_library", true, true,
     "vornula2: no speech: the speech service's library cannot be loaded ("},
};

class SilentTerminal : public testing::TestWithParam<Silence> {};

TEST_P(SilentTerminal, SaysWhyOnOneLineAndPlays) {
  const Silence& c = GetParam();
  ScratchDir libraries;
  // A file of the library's name that is no library at all.
  write_file(libraries.file("libspeechd.so.2"), "not a library\n");
  std::vector<std::string> environment;
  if (c.library_broken) environment.push_back("LD_LIBRARY_PATH=" + libraries.path());
  SpokenSession session(SECOND_GAME, "fi", environment);
  if (!c.service_there) session.service().go_away();
  session.pty().send(two::kIntro);
  ASSERT_TRUE(session.pty().wait_for_text("PAIKAN NUMERO : 1", 30'000))
      << session.pty().screen_text();
  const std::string& output = session.pty().output();
  const std::size_t told = output.find(c.told);
  EXPECT_NE(told, std::string::npos) << output.substr(0, 300);
  // On the terminal as it was, before the game's screen.
  EXPECT_LT(told, output.find("\x1b[?1049h"));
  session.pty().send("q");
  EXPECT_EQ(session.pty().wait_exit(20'000), 0);
  EXPECT_EQ(said(session.service().heard()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Faults, SilentTerminal, testing::ValuesIn(kSilences), kCaseName);

TEST(SpokenTerminal, AServiceGoneMidGameIsToldAfterTheTerminalIsRestored) {
  SpokenSession session(SECOND_GAME, "en");
  ASSERT_TRUE(session.wait_heard([](const Heard& h) { return !said(h).empty(); }));
  session.service().go_away();
  session.pty().send(two::kIntro);
  ASSERT_TRUE(session.pty().wait_for_text("PLACE NUMBER  : 1", 30'000))
      << session.pty().screen_text();
  session.pty().send("q");
  EXPECT_EQ(session.pty().wait_exit(20'000), 0);
  const std::string& output = session.pty().output();
  const std::string line = "vornula2: speech stopped: the speech service went away";
  const std::size_t told = output.find(line);
  ASSERT_NE(told, std::string::npos)
      << output.substr(output.size() > 400 ? output.size() - 400 : 0);
  EXPECT_EQ(output.find(line, told + 1), std::string::npos) << "told more than once";
  EXPECT_GT(told, output.rfind("\x1b[?1049l"));
}

bool maps_libspeechd(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  return text.find("libspeechd") != std::string::npos;
}

TEST(SpokenTerminal, OnlySpeechLoadsTheClientLibrary) {
  for (const bool speech : {false, true}) {
    SCOPED_TRACE(speech ? "--speech" : "without --speech");
    SpokenSession session(
        FIRST_GAME, "fi", {},
        speech ? std::vector<std::string>{"--speech"} : std::vector<std::string>{});
    ASSERT_TRUE(session.pty().wait_for_text("HARMO SOFTWARE", 30'000))
        << session.pty().screen_text();
    EXPECT_EQ(maps_libspeechd(session.pty().pid()), speech);
    session.pty().send("\x03");
    session.pty().wait_exit(20'000);
    if (!speech) {
      EXPECT_EQ(session.service().heard(), Heard{});
    }
  }
}

}  // namespace
}  // namespace vornula::test
