// Both programs' options, run in a pseudo-terminal as a player types them:
// --help and --version answer and end, anything else is a one-line mistake
// with exit code 2, and none of them touches the terminal (no mode changed,
// not one escape sequence written).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/terminal/pty_session.h"

namespace vornula::test {
namespace {

// The program's standard output somewhere else than the terminal.
void output_to_null() { ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO); }
void output_to_full() { ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO); }

struct Case {
  const char* name;
  const char* program;
  std::vector<std::string> arguments;
  int exit_code;
  std::vector<std::string> shown;  // each on the terminal, in this order
  void (*in_child)() = nullptr;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::string kVersion = std::string(" ") + VORNULA_VERSION + "\r\n";

const Case kCases[] = {
    {"first_help",
     FIRST_GAME,
     {"--help"},
     0,
     {"Usage: vornula1 [--language=LANG] [--speech] [--plain] [--help | --version]\r\n",
      "in Finnish or English:\r\nfind a bottle of soda", "--language=LANG  play in LANG",
      "--version        show"}},
    {"second_help",
     SECOND_GAME,
     {"--help"},
     0,
     {"Usage: vornula2 [--language=LANG] [--speech] [--plain] [--help | --version]\r\n",
      "Press t to save the game\r\n(to vornula2.sav in the current directory)"}},
    // The first argument decides.
    {"help_before_a_mistake", FIRST_GAME, {"--help", "--nonsense"}, 0, {"Usage: vornula1"}},
    {"first_version", FIRST_GAME, {"--version"}, 0, {"vornula1 (Vornula)" + kVersion, "GPL"}},
    {"second_version", SECOND_GAME, {"--version"}, 0, {"vornula2 (Vornula 2)" + kVersion}},
    {"unknown_option",
     FIRST_GAME,
     {"--nonsense", "--help"},
     2,
     {"vornula1: unknown option '--nonsense'; try 'vornula1 --help'\r\n"}},
    {"short_option", SECOND_GAME, {"-x"}, 2, {"vornula2: unknown option '-x'"}},
    {"an_argument",
     SECOND_GAME,
     {"save.sav"},
     2,
     {"vornula2: unexpected argument 'save.sav'; try 'vornula2 --help'\r\n"}},
    // The language, either way of writing it, and then what follows.
    {"language_then_help", SECOND_GAME, {"--language", "en", "--help"}, 0, {"Usage: vornula2"}},
    {"language_then_version",
     FIRST_GAME,
     {"--language=fi", "--version"},
     0,
     {"vornula1 (Vornula)"}},
    {"unknown_language",
     FIRST_GAME,
     {"--language=sv"},
     2,
     {"vornula1: unknown language 'sv' (fi or en); try 'vornula1 --help'\r\n"}},
    {"language_in_capitals", SECOND_GAME, {"--language", "EN"}, 2, {"unknown language 'EN'"}},
    {"language_without_a_value",
     SECOND_GAME,
     {"--language"},
     2,
     {"vornula2: option '--language' needs a language (fi or en); try 'vornula2 --help'\r\n"}},
    // The options in any order, each as often as the player likes.
    {"options_in_any_order",
     SECOND_GAME,
     {"--speech", "--language", "en", "--plain", "--speech", "--version"},
     0,
     {"vornula2 (Vornula 2)"}},
    {"option_with_a_value", FIRST_GAME, {"--speech=yes"}, 2, {"unknown option '--speech=yes'"}},
    {"language_then_a_mistake",
     FIRST_GAME,
     {"--language=en", "--nonsense"},
     2,
     {"unknown option '--nonsense'"}},
    {"language_control_bytes_shown", FIRST_GAME, {"--language=\x1b[2J"}, 2, {"'\\x1B[2J'"}},
    // An argument's control bytes are shown, never sent to the terminal.
    {"control_bytes_shown",
     FIRST_GAME,
     {"--\x1b[2J\x9b"
      "1m\\"},
     2,
     {"unknown option '--\\x1B[2J\\x9B1m\\x5C'"}},
    // The mistake goes to standard error: with the output elsewhere, the
    // terminal still shows it; the help does not.
    {"mistake_on_standard_error",
     FIRST_GAME,
     {"--nonsense"},
     2,
     {"unknown option"},
     output_to_null},
    {"help_on_standard_output", SECOND_GAME, {"--help"}, 0, {}, output_to_null},
    // A help that cannot be written is a failure, said where it can be read.
    {"help_not_written",
     FIRST_GAME,
     {"--help"},
     1,
     {"vornula1: cannot write to standard output: No space left on device\r\n"},
     output_to_full},
};

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersAndLeavesTheTerminalAlone) {
  const Case& c = GetParam();
  PtyLaunch launch;
  launch.arguments = c.arguments;
  launch.in_child = c.in_child;
  PtySession session(c.program, "xterm-256color", {}, launch);
  ASSERT_EQ(session.wait_exit(5000), c.exit_code);
  const std::string& out = session.output();
  std::size_t at = 0;
  for (const std::string& text : c.shown) {
    at = out.find(text, at);
    ASSERT_NE(at, std::string::npos) << "missing \"" << text << "\" in:\n" << out;
  }
  if (c.shown.empty()) {
    EXPECT_EQ(out, "");
  }
  if (c.exit_code != 0) {
    // One line.
    EXPECT_EQ(out.find("\r\n"), out.size() - 2) << out;
  }
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
  EXPECT_TRUE(session.termios_unchanged());
  EXPECT_FALSE(session.alternate_screen());
}

INSTANTIATE_TEST_SUITE_P(BothGames, CommandLine, ::testing::ValuesIn(kCases), kCaseName);

// The game speaks the language chosen, its notice of a small window too,
// and the next start without the option speaks it again: starts one after
// another in one home, each game in turn.
TEST(Language, TheGameAndItsNoticeInTheLanguageChosenAndRemembered) {
  struct Start {
    const char* program;
    std::vector<std::string> arguments;
    const char* title;
    const char* notice;
  };
  const Start starts[] = {
      {FIRST_GAME, {}, "HARMO SOFTWARE esittää:", "Ikkuna on liian pieni."},
      {FIRST_GAME, {"--language=en"}, "HARMO SOFTWARE presents:", "Window too small."},
      {SECOND_GAME, {}, "HARMO SOFTWARE presents:", "Window too small."},
      {FIRST_GAME, {"--language", "fi"}, "HARMO SOFTWARE esittää:", "Ikkuna on liian pieni."},
      {FIRST_GAME, {}, "HARMO SOFTWARE esittää:", "Ikkuna on liian pieni."},
  };
  char home[] = "/tmp/vornula-home-XXXXXX";
  ASSERT_NE(::mkdtemp(home), nullptr);
  for (const Start& start : starts) {
    SCOPED_TRACE(start.title);
    PtyLaunch launch;
    launch.arguments = start.arguments;
    launch.home = home;
    launch.environment = {"XDG_CONFIG_HOME="};  // empty: the home's .config
    PtySession session(start.program, "xterm-256color", {}, launch);
    ASSERT_TRUE(session.wait_for_text(start.title, 3000)) << session.screen_text();
    session.resize(60, 20);
    ASSERT_TRUE(session.wait_for_text(start.notice, 3000)) << session.screen_text();
    session.signal(SIGTERM);
    EXPECT_EQ(session.wait_exit(3000), 143);
    EXPECT_TRUE(session.termios_unchanged());
  }
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace vornula::test
