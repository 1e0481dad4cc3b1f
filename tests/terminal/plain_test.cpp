// The games in plain lines (--plain) in a pseudo-terminal, as a screen
// reader or a braille display reads them: whole games won in both
// languages, every screen's words written and never an escape byte;
// Ctrl+R writes the screen again without reaching the game.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "console/narration.h"
#include "console/run.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/case_name.h"
#include "tests/support/whole_games.h"
#include "tests/terminal/pty_session.h"
#include "virtual_console/virtual_console.h"

namespace vornula {
namespace {

using test::PtyLaunch;
using test::PtySession;
namespace one = test::whole_game::episode1;
namespace two = test::whole_game::episode2;

// The sounds go off at the first turn ("s" and its pause's key), so no
// turn waits for its end-of-turn click.
constexpr std::string_view kSoundsOff = "s\n";

struct PlainGame {
  const char* name;
  const char* program;
  GameProgram play;
  const char* language;
  std::string keys;
};

void PrintTo(const PlainGame& g, std::ostream* out) { *out << g.name; }

std::string whole_keys(const std::string& intro, const std::string& chain) {
  return intro + std::string(kSoundsOff) + chain;
}

Language language_of_code(const char* code) {
  return std::string_view(code) == "en" ? Language::english : Language::finnish;
}

// The key as a terminal sends it: Enter is a carriage return.
std::string as_typed(const std::string& keys) {
  std::string typed = keys;
  for (char& c : typed)
    if (c == '\n') c = '\r';
  return typed;
}

// Every line of `words` that `output` lacks; "" when it has them all.
std::string missing_lines(std::string_view words, const std::string& output) {
  std::string missing;
  for (std::size_t at = 0; at < words.size();) {
    std::size_t end = words.find('\n', at);
    if (end == std::string_view::npos) end = words.size();
    const std::string line(words.substr(at, end - at));
    if (output.find(line) == std::string::npos) missing += "  " + line + "\n";
    at = end + 1;
  }
  return missing;
}

// The escape byte, and the C1 control that some terminals take for one
// (U+009B, or the byte alone where it is no part of a UTF-8 character).
bool has_escape(const std::string& output) {
  for (std::size_t i = 0; i < output.size(); ++i) {
    const auto byte = static_cast<unsigned char>(output[i]);
    if (byte == 0x1B) return true;
    if (byte == 0x9B && (i == 0 || static_cast<unsigned char>(output[i - 1]) == 0xC2 ||
                         static_cast<unsigned char>(output[i - 1]) < 0x80))
      return true;
  }
  return false;
}

PtyLaunch plain_launch(const char* language) {
  PtyLaunch launch;
  launch.arguments = {"--plain", std::string("--language=") + language};
  return launch;
}

// Pumps until `text` has been written after `from`, or `ms` pass.
bool written(PtySession& session, const std::string& text, std::size_t from, int ms) {
  for (int waited = 0; waited < ms; waited += 50) {
    if (session.output().find(text, from) != std::string::npos) return true;
    session.pump(50);
  }
  return session.output().find(text, from) != std::string::npos;
}

// The program's first words, once it has taken the keys from its
// terminal: keys sent before would meet the terminal's own line editing.
PtySession& started(PtySession& session) {
  for (int waited = 0; waited < 10'000 && session.output().empty(); waited += 50) session.pump(50);
  return session;
}

class PlainWholeGame : public ::testing::TestWithParam<PlainGame> {};

TEST_P(PlainWholeGame, WonWithEveryScreensWordsAndNoEscapeByte) {
  const PlainGame& g = GetParam();
  const Language language = language_of_code(g.language);
  // The same keys in-process give every screen the player waits at.
  virtual_console::VirtualConsole reference(g.keys);
  ASSERT_EQ(run_game(reference, g.play, language).exit_code, 0);

  PtySession session(g.program, "xterm-256color", {}, plain_launch(g.language));
  started(session).send(as_typed(g.keys));
  ASSERT_EQ(session.wait_exit(120'000), 0) << session.output();
  const std::string& output = session.output();
  EXPECT_FALSE(has_escape(output));
  EXPECT_TRUE(session.termios_unchanged());
  Narration narration;
  for (std::size_t i = 0; i < reference.snapshots().size(); ++i) {
    const std::string missing =
        missing_lines(narration.whole(reference.snapshots()[i].screen), output);
    ASSERT_EQ(missing, "") << "the words of the screen of key " << i << " are not all written";
  }
  EXPECT_EQ(missing_lines(narration.whole(reference.final_screen()), output), "");
}

const PlainGame kGames[] = {
    {"FirstInFinnish", FIRST_GAME, ep1::play, "fi", whole_keys(one::kIntro, one::chain())},
    {"FirstInEnglish", FIRST_GAME, ep1::play, "en", whole_keys(one::kIntro, one::chain())},
    {"SecondInFinnish", SECOND_GAME, ep2::play, "fi", whole_keys(two::kIntro, two::chain())},
    {"SecondInEnglish", SECOND_GAME, ep2::play, "en", whole_keys(two::kIntro, two::chain())},
};

INSTANTIATE_TEST_SUITE_P(Games, PlainWholeGame, ::testing::ValuesIn(kGames), test::kCaseName);

// The lines as the terminal shows them, each ended by CR LF.
std::string as_shown(std::string_view words) {
  std::string shown;
  for (const char c : words) shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return shown + "\r\n";
}

// At a message, which any key would close: Ctrl+R writes that screen's
// words again, the message stays, and Enter then closes it.
TEST(Plain, CtrlRWritesTheScreenAgainAndReachesNoGame) {
  const std::string to_message = two::kIntro + "ba";
  virtual_console::VirtualConsole reference(to_message);
  run_game(reference, ep2::play);
  const auto& waits = reference.snapshots();
  ASSERT_GE(waits.size(), 2U);
  Narration narration;
  const std::string before_message(narration.whole(waits[waits.size() - 2].screen));
  const std::string screen = as_shown(narration.whole(reference.last_snapshot()));
  // The message's first line: one the screen before it did not have.
  std::string message;
  for (std::size_t at = 0; message.empty() && at < screen.size();) {
    const std::size_t end = screen.find("\r\n", at);
    const std::string line = screen.substr(at, end - at);
    if (before_message.find(line) == std::string::npos) message = line;
    at = end + 2;
  }
  ASSERT_FALSE(message.empty());

  PtySession session(SECOND_GAME, "xterm-256color", {}, plain_launch("fi"));
  started(session).send(as_typed(to_message));
  ASSERT_TRUE(written(session, message, 0, 20'000)) << session.output();
  session.pump(300);
  const std::size_t before = session.output().size();
  session.send("\x12");
  ASSERT_TRUE(written(session, screen, before, 5'000)) << session.output().substr(before);
  session.pump(300);
  EXPECT_EQ(session.output().substr(before), screen) << "only the screen, once";
  session.send("\r");
  EXPECT_TRUE(written(session, "Viesti suljettu.", before, 5'000)) << "Enter closes the message";
  session.send("q");
  EXPECT_EQ(session.wait_exit(10'000), 0);
}

// The name's line echoes each character the game takes after its prompt;
// a character rubbed out writes the line anew as it now stands.
TEST(Plain, TheNamesLineEchoesWhatTheGameTakes) {
  PtySession session(FIRST_GAME, "xterm-256color", {}, plain_launch("fi"));
  started(session).send(
      "\r\rVil\x7f"
      "le\rq");
  ASSERT_EQ(session.wait_exit(30'000), 0) << session.output();
  EXPECT_NE(session.output().find("Kirjoitapas nimesi: >Vil\r\nKirjoitapas nimesi: >Vile\r\n"),
            std::string::npos)
      << session.output();
  EXPECT_NE(session.output().find("NIMI: Vile\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vornula
