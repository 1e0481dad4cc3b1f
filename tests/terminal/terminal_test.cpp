// The demo game in a pseudo-terminal, read through libvterm: at every wait
// for a key the emulated screen, glyphs and colours, is the console's
// model; every way out gives the terminal back as it was.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/terminal/pty_session.h"

namespace vornula::test {
namespace {

// A 16-colour terminal, compiled into a folder of our own: xterm with the
// bright colours as SGR 90–97.
std::string sixteen_colour_terminfo() {
  static const std::string dir = [] {
    char dir_template[] = "/tmp/vornula-terminfo-XXXXXX";
    const std::string d = ::mkdtemp(dir_template);
    std::ofstream(d + "/src") << "xterm-16color|xterm with 16 colours,\n"
                                 "\tcolors#16, pairs#256,\n"
                                 "\tsetab=\\E[%?%p1%{8}%<%t%p1%{40}%+%e%p1%{92}%+%;%dm,\n"
                                 "\tsetaf=\\E[%?%p1%{8}%<%t%p1%{30}%+%e%p1%{82}%+%;%dm,\n"
                                 "\tuse=xterm,\n";
    const std::string command = "tic -x -o " + d + " " + d + "/src 2>/dev/null";
    if (std::system(command.c_str()) != 0) return std::string();
    return d;
  }();
  return dir;
}

struct Terminal {
  const char* name;
  const char* term;
  Depth depth;
};

void PrintTo(const Terminal& t, std::ostream* out) { *out << t.name; }

const Terminal kTerminals[] = {
    {"colours256", "xterm-256color", Depth::many},
    {"colours16", "xterm-16color", Depth::sixteen},
    {"colours8", "xterm-color", Depth::eight},
};

class EveryTerminal : public ::testing::TestWithParam<Terminal> {
 protected:
  PtySession start() {
    const Terminal t = GetParam();
    const std::string terminfo =
        t.depth == Depth::sixteen ? sixteen_colour_terminfo() : std::string();
    return PtySession(DEMO_PROGRAM, t.term, terminfo);
  }
  void expect_shown(PtySession& pty, const char* after) {
    const auto records = pty.records();
    ASSERT_FALSE(records.empty()) << after;
    EXPECT_EQ(pty.wait_for(records.back(), GetParam().depth, 2000), "") << "after " << after;
  }
};

TEST_P(EveryTerminal, ShowsTheModelAtEveryWaitAndLeavesTheTerminalAsItWas) {
  PtySession pty = start();
  pty.step("");
  expect_shown(pty, "the start");
  pty.step("a");
  expect_shown(pty, "a key");
  pty.step("\x1bOA");  // Up (the keypad mode's form): 0 and 72
  EXPECT_TRUE(pty.row_contains(13, "Edellinen näppäin: 72")) << pty.row_text(13);
  expect_shown(pty, "Up");
  // Keys typed during the tones are kept for the reads that follow.
  pty.step("tb");
  EXPECT_TRUE(pty.row_contains(13, "Edellinen näppäin: 98")) << pty.row_text(13);
  expect_shown(pty, "keys typed during tones");
  // A line read: each key of it is a wait; Backspace (DEL) erases.
  for (const char* keys : {"n", "M", "ä", "x", "\x7f", "\r"}) {
    pty.step(keys);
    expect_shown(pty, keys);
  }
  EXPECT_TRUE(pty.row_contains(13, "nimi: Mä")) << pty.row_text(13);
  pty.step("q");
  EXPECT_EQ(pty.wait_exit(3000), 0);
  EXPECT_TRUE(pty.termios_unchanged());
  // The farewell stays on the normal screen, the prompt's place under it.
  EXPECT_EQ(pty.row_text(2), "Pelaa pian taas!");
  EXPECT_EQ(pty.cursor().row, 3);
  EXPECT_EQ(pty.cursor().col, 0);
  EXPECT_TRUE(pty.cursor_visible());
  EXPECT_TRUE(pty.pen_is_default());
}

TEST_P(EveryTerminal, ASmallWindowShowsANoticeUntilItGrowsAgain) {
  PtySession pty = start();
  pty.step("");
  const std::size_t waits = pty.records().size();
  pty.resize(70, 20);
  pty.pump(300);
  EXPECT_EQ(pty.row_text(0), "Ikkuna on liian pieni.");
  pty.send("a");  // answers nothing the player can see
  pty.pump(200);
  pty.resize(80, 25);
  pty.pump(300);
  expect_shown(pty, "growing back");
  EXPECT_EQ(pty.records().size(), waits);
  // During a delay too, at once.
  pty.send("w");
  pty.pump(300);
  pty.resize(60, 25);
  pty.pump(200);
  EXPECT_EQ(pty.row_text(0), "Ikkuna on liian pieni.");
  pty.resize(100, 30);
  pty.pump(200);
  EXPECT_TRUE(pty.row_contains(0, "Väri 0")) << pty.row_text(0);
  pty.step("");
  expect_shown(pty, "a larger window");
  pty.send("q");
  EXPECT_EQ(pty.wait_exit(3000), 0);
  EXPECT_TRUE(pty.termios_unchanged());
}

INSTANTIATE_TEST_SUITE_P(Terminals, EveryTerminal, ::testing::ValuesIn(kTerminals), kCaseName);

TEST(TerminalExits, SignalsAndCtrlCEndAtOnceAndRestoreTheTerminal) {
  const struct {
    const char* what;
    int signal;  // 0: `typed` ends it
    const char* typed;
    const char* first;  // keys before: "w" ends it during a delay
    int exit_code;
  } cases[] = {
      {"Ctrl-C", 0, "\x03", "", 130},
      {"Ctrl-C during a delay", 0, "\x03", "w", 130},
      {"Ctrl-\\", 0, "\x1c", "", 131},
      {"SIGTERM", SIGTERM, "", "", 143},
      {"SIGQUIT", SIGQUIT, "", "", 131},
      {"SIGQUIT during a delay", SIGQUIT, "", "w", 131},
      {"SIGHUP during a delay", SIGHUP, "", "w", 129},
      {"the game ends by returning", 0, "", "x", 0},
  };
  for (const auto& c : cases) {
    PtySession pty(DEMO_PROGRAM, "xterm-256color");
    pty.step("");
    pty.send(c.first);
    pty.pump(200);
    if (c.signal == 0) {
      pty.send(c.typed);
    } else {
      pty.signal(c.signal);
    }
    EXPECT_EQ(pty.wait_exit(500), c.exit_code) << c.what;
    EXPECT_TRUE(pty.termios_unchanged()) << c.what;
    if (c.signal != SIGHUP) {
      EXPECT_TRUE(pty.cursor_visible()) << c.what;
      EXPECT_TRUE(pty.pen_is_default()) << c.what;
      // The last screen stays, printed again on the normal screen; its
      // bottom row is used, so it moves up one row for the prompt.
      EXPECT_TRUE(pty.row_contains(0, "Väri 4")) << c.what << ": " << pty.row_text(0);
      EXPECT_TRUE(pty.row_contains(23, "Rivi 25")) << c.what << ": " << pty.row_text(23);
      EXPECT_EQ(pty.cursor().row, 24) << c.what;
    }
  }
}

constexpr rlimit kFour{4, 4};
constexpr rlimit kSeven{7, 7};

// The most memory the process has held, in KiB.
long peak_memory_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  return -1;
}

// The game's CPU time so far, in seconds.
double cpu_seconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double seconds = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number)
    if (number >= 14) seconds += std::stod(field) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  return seconds;
}

// A terminal that stops reading (a stalled connection): resizes make the
// game draw far more than the terminal holds, and nothing is read. The
// game waits without spinning, also on a terminal left non-blocking, and
// a signal ends it at once, its terminal modes given back.
TEST(StalledTerminal, ASignalEndsTheGameAtOnce) {
  const struct {
    const char* what;
    void (*in_child)();
    int signal;
    int exit_code;
  } cases[] = {
      {"SIGTERM", nullptr, SIGTERM, 143},
      {"SIGHUP", nullptr, SIGHUP, 129},
      {"SIGINT, the terminal non-blocking",
       [] { ::fcntl(1, F_SETFL, ::fcntl(1, F_GETFL) | O_NONBLOCK); }, SIGINT, 130},
  };
  for (const auto& c : cases) {
    PtyLaunch launch;
    launch.in_child = c.in_child;
    PtySession pty(DEMO_PROGRAM, "xterm-256color", {}, launch);
    ASSERT_TRUE(pty.wait_for_text("Väri 0", 3000)) << c.what;
    const double before = cpu_seconds(pty.pid());
    for (int i = 0; i < 60; ++i) {
      pty.resize(i % 2 == 0 ? 200 : 80, i % 2 == 0 ? 60 : 25);
      ::usleep(30'000);
    }
    ::usleep(1'000'000);
    EXPECT_LT(cpu_seconds(pty.pid()) - before, 1.0) << c.what << ": the wait spins";
    pty.signal(c.signal);
    EXPECT_EQ(pty.wait_exit(1000, false), c.exit_code) << c.what;
    pty.pump(200);
    EXPECT_TRUE(pty.termios_unchanged()) << c.what;
  }
}

// A start without the descriptors the terminal needs: the program says why
// on standard error, the terminal as it was, and ends with 1, never
// falling back to a transcript on the real terminal.
TEST(TerminalStart, WithoutDescriptorsEndsWithTheReason) {
  if (sanitized()) GTEST_SKIP() << "the sanitizers' checks fail without descriptors to spare";
  const struct {
    int files;
    void (*in_child)();
  } cases[] = {
      {4, [] { ::setrlimit(RLIMIT_NOFILE, &kFour); }},
      {7, [] { ::setrlimit(RLIMIT_NOFILE, &kSeven); }},
  };
  for (const auto& c : cases) {
    PtyLaunch launch;
    launch.in_child = c.in_child;
    PtySession pty(DEMO_PROGRAM, "xterm-256color", {}, launch);
    EXPECT_EQ(pty.wait_exit(3000), 1) << c.files << " files\n" << pty.screen_text();
    EXPECT_GE(pty.row_of("cannot take over the terminal: Too many open files"), 0)
        << c.files << " files\n"
        << pty.screen_text();
    EXPECT_LT(pty.row_of("Väri 0"), 0) << c.files << " files: a transcript";
    EXPECT_TRUE(pty.termios_unchanged()) << c.files << " files";
    EXPECT_FALSE(pty.alternate_screen()) << c.files << " files";
  }
}

// A window far larger than the game (or variables that say so) shows the
// game at its top left, and the terminal library is never asked to hold
// the whole window.
TEST(TerminalStart, AHugeWindowShowsTheGameAtItsTopLeft) {
  const struct {
    const char* what;
    void (*in_child)();
  } cases[] = {
      {"a window of 10000 x 10000",
       [] {
         winsize size{};
         size.ws_row = size.ws_col = 10'000;
         ::ioctl(1, TIOCSWINSZ, &size);
       }},
      {"LINES=COLUMNS=100000",
       [] {
         ::setenv("LINES", "100000", 1);
         ::setenv("COLUMNS", "100000", 1);
       }},
  };
  for (const auto& c : cases) {
    PtyLaunch launch;
    launch.in_child = c.in_child;
    PtySession pty(DEMO_PROGRAM, "xterm-256color", {}, launch);
    ASSERT_TRUE(pty.wait_for_text("Väri 0", 3000)) << c.what << "\n" << pty.screen_text();
    EXPECT_TRUE(pty.row_contains(0, "Väri 0")) << c.what;
    EXPECT_TRUE(pty.row_contains(24, "Rivi 25")) << c.what;
    EXPECT_LT(peak_memory_kib(pty.pid()), 150 * 1024) << c.what;
    pty.send("q");
    EXPECT_EQ(pty.wait_exit(3000), 0) << c.what;
    EXPECT_TRUE(pty.termios_unchanged()) << c.what;
  }
}

// exit() called within a library, or the run time's abort, unwinds
// nothing: the terminal is given back all the same, and the last words on
// standard error are shown after it.
TEST(TerminalExits, EndsThatUnwindNothingLeaveTheTerminalAsItWasWithTheirWords) {
  const struct {
    const char* key;
    int exit_code;
    const char* words;
  } cases[] = {
      {"e", 70, "demo: the library gave up"},
      {"k", 1000 + SIGABRT, "terminate called without an active exception"},
  };
  for (const auto& c : cases) {
    PtySession pty(DEMO_PROGRAM, "xterm-256color");
    pty.step("");
    pty.step("a");
    pty.send(c.key);
    EXPECT_EQ(pty.wait_exit(3000), c.exit_code) << c.key;
    EXPECT_TRUE(pty.termios_unchanged()) << c.key;
    EXPECT_FALSE(pty.alternate_screen()) << c.key;
    EXPECT_TRUE(pty.cursor_visible()) << c.key;
    EXPECT_GE(pty.row_of(c.words), 0) << pty.screen_text();
  }
}

// A deadly signal (a fault in any library, or an abort) unwinds nothing:
// the terminal's modes, the normal screen and the cursor come back all the
// same, and the program dies of that signal.
TEST(TerminalExits, DeadlySignalsLeaveTheTerminalAsItWasAndKillAsThemselves) {
  PtyLaunch launch;
  launch.in_child = [] {  // no core dumps left behind
    constexpr rlimit kNone{0, 0};
    ::setrlimit(RLIMIT_CORE, &kNone);
  };
  for (const int deadly : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL}) {
    PtySession pty(DEMO_PROGRAM, "xterm-256color", {}, launch);
    pty.step("");
    ASSERT_TRUE(pty.alternate_screen()) << strsignal(deadly);
    ASSERT_FALSE(pty.termios_unchanged()) << strsignal(deadly);
    pty.send("w");  // during a delay
    pty.pump(100);
    pty.signal(deadly);
    // The sanitizers' handlers, which ours hands the signal on to, report
    // a fault themselves and exit with 1.
    const bool reported =
        sanitized() && (deadly == SIGSEGV || deadly == SIGBUS || deadly == SIGFPE);
    EXPECT_EQ(pty.wait_exit(3000), reported ? 1 : 1000 + deadly) << strsignal(deadly);
    EXPECT_TRUE(pty.termios_unchanged()) << strsignal(deadly);
    EXPECT_FALSE(pty.alternate_screen()) << strsignal(deadly);
    EXPECT_TRUE(pty.cursor_visible()) << strsignal(deadly);
  }
}

}  // namespace
}  // namespace vornula::test
