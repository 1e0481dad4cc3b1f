// The start of a game in a terminal while the system's memory fails: the
// tests' own preloaded library fails one allocation, in turn each one the
// second game makes up to its title's first tone, which comes just after
// the first screen is drawn. Each start either plays on in the terminal
// (until a SIGTERM, which it acts on only as it waits in that tone) or
// ends with 1 and the program's own one line, the terminal as it was; it
// never falls back to the transcript, never ends silently and never
// crashes.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/cases_side_by_side.h"
#include "tests/support/scratch_dir.h"
#include "tests/terminal/pty_session.h"

namespace vornula::test {
namespace {

constexpr const char* kReason = "vornula2: cannot take over the terminal: Cannot allocate memory";
// The title's first screen, shown as its first tone starts.
constexpr const char* kTitle = "HARMO SOFTWARE";
// Long enough for a start on a machine that is busy with other work.
constexpr int kStartMs = 20'000;
// The count is read this long after the title shows: within its first
// tone (550 ms), well after the tone began.
constexpr int kIntoTheToneMs = 200;

long now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

PtyLaunch failing(long n, const std::string& count_file) {
  PtyLaunch launch;
  launch.environment = {std::string("LD_PRELOAD=") + FAIL_NTH_ALLOC,
                        "VORNULA_FAIL_ALLOC=" + std::to_string(n)};
  if (!count_file.empty()) launch.environment.push_back("VORNULA_ALLOC_COUNT=" + count_file);
  return launch;
}

// Pumps until the title shows or the program ends: its exit code, or -1
// once the title shows, or -2 when it did neither in time.
int until_title_or_end(PtySession& pty) {
  for (const long end = now_ms() + kStartMs; now_ms() < end;) {
    pty.pump(20);
    if (const int code = pty.exit_now(); code != -1) return code;
    if (pty.row_of(kTitle) >= 0) return -1;
  }
  return -2;
}

// How many allocations the start makes up to the title's first tone.
long calls_to_first_tone() {
  ScratchDir dir;
  const std::string count_file = dir.file("count");
  write_file(count_file, std::string(sizeof(long), '\0'));
  PtySession pty(SECOND_GAME, "xterm-256color", {}, failing(0, count_file));
  if (until_title_or_end(pty) != -1) return 0;
  pty.pump(kIntoTheToneMs);
  long count = 0;
  std::FILE* file = std::fopen(count_file.c_str(), "rb");
  if (file == nullptr || std::fread(&count, sizeof count, 1, file) != 1) count = 0;
  if (file != nullptr) std::fclose(file);
  return count;
}

// What went wrong with the terminal after the program ended; "" when
// nothing did.
std::string terminal_after_end(const PtySession& pty) {
  if (!pty.termios_unchanged()) return "the terminal's modes changed";
  if (pty.alternate_screen()) return "left on the alternate screen";
  if (!pty.cursor_visible()) return "the cursor left hidden";
  return "";
}

// The start with its n-th allocation failing; "" when it went by the
// rules, else what broke them.
std::string start_failing_at(long n) {
  PtySession pty(SECOND_GAME, "xterm-256color", {}, failing(n, {}));
  int code = until_title_or_end(pty);
  if (code == -2) return "neither showed the title nor ended\n" + pty.screen_text();
  if (code == -1) {
    // The game's screen, on the alternate screen where the transcript
    // never goes. Where the library got by without what it could not
    // allocate, a glyph or the cursor may be drawn with less than the
    // terminal can show, so only the words are looked for.
    if (!pty.alternate_screen())
      return "shows the title off the game's screen (the transcript?)\n" + pty.screen_text();
    pty.signal(SIGTERM);
    code = pty.wait_exit(kStartMs);
    if (code == 128 + SIGTERM) return terminal_after_end(pty);
  }
  if (code != 1) return "ended with " + std::to_string(code) + "\n" + pty.screen_text();
  if (pty.row_of(kReason) < 0) return "ended without its reason\n" + pty.screen_text();
  if (pty.output().find("Out of memory") != std::string::npos)
    return "the terminal library's own words were shown\n" + pty.screen_text();
  return terminal_after_end(pty);
}

TEST(TerminalStart, MemoryFailingAtAnyAllocationPlaysOnOrEndsWithTheReason) {
  if (sanitized()) GTEST_SKIP() << "the sanitizers' run time must come first among the libraries";
  const long calls = calls_to_first_tone();
  ASSERT_GT(calls, 100) << "the count of allocations was not read";
  // The starts run side by side: each spends most of its time waiting for
  // the sound device.
  std::vector<long> cases;
  for (long n = 1; n <= calls; ++n) cases.push_back(n);
  const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u);
  expect_every_case_holds(cases, workers, "allocation", start_failing_at);
}

}  // namespace
}  // namespace vornula::test
