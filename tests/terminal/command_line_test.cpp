// Both programs' options, run in a pseudo-terminal as a player types them:
// --help and --version answer and end, anything else is a one-line mistake
// with exit code 2, and none of them touches the terminal (no mode changed,
// not one escape sequence written).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "pty_session.h"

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
     {"Usage: vornula1 [--help | --version]\r\n", "find a bottle\r\nof soda", "--version  show"}},
    {"second_help",
     SECOND_GAME,
     {"--help"},
     0,
     {"Usage: vornula2 [--help | --version]\r\n", "vornula2.sav in the current directory"}},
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

INSTANTIATE_TEST_SUITE_P(BothGames, CommandLine, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vornula::test
