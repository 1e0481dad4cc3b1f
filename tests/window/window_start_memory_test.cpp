// The window's opening while the system's memory fails: the tests' own
// preloaded library fails one allocation of the opening, sampled evenly
// over all it makes until the window is open (some 5 300, too many to try
// each in the ordinary run). Each start either plays on or ends with 1
// and the program's own one line; it never dies of a signal. The count is
// read once the first frame is logged; the window opened some 40 to 130
// allocations before (the first frame's drawing and the display library's
// events, more or fewer with the load), and those are playing, not
// opening: the display's library may abort or wait for ever on one of its
// own that failed, as it may at any later moment of play.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/cases_side_by_side.h"
#include "tests/support/scratch_dir.h"
#include "tests/window/x_session.h"

namespace vornula::test {
namespace {

using Clock = std::chrono::steady_clock;

// How many of the opening's allocations are tried.
constexpr long kSamples = 150;
// More than the first frame and the title make after the opening.
constexpr long kAfterOpening = 200;
// Long enough for an opening on a machine busy with other work.
constexpr auto kOpening = std::chrono::seconds(20);

struct Run {
  pid_t pid;
  std::string err;  // its standard error's file
};

Run start(const std::string& display, const std::string& dir, const std::vector<std::string>& env) {
  Run run{-1, dir + "/stderr"};
  run.pid = ::fork();
  if (run.pid == 0) {
    const int err = ::open(run.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("HOME", dir.c_str(), 1);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const std::string& setting : env) ::putenv(const_cast<char*>(setting.c_str()));
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    ::execl(FIRST_WINDOW, FIRST_WINDOW, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return run;
}

// The exit code (1000 + the signal for a death), or -1 when it runs on.
int exit_within(pid_t pid, Clock::duration wait) {
  for (const auto until = Clock::now() + wait; Clock::now() < until;) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

bool has_frame(const std::string& log) {
  struct stat st {};
  return ::stat(log.c_str(), &st) == 0 && st.st_size > 0;
}

std::string preload() { return std::string("LD_PRELOAD=") + FAIL_NTH_ALLOC; }

// How many allocations the program makes up to its first frame.
long calls_to_first_frame(const std::string& display) {
  ScratchDir dir;
  const std::string count = dir.file("count");
  const std::string frames = dir.file("frames");
  write_file(count, std::string(sizeof(long), '\0'));
  const Run run =
      start(display, dir.path(),
            {preload(), "VORNULA_ALLOC_COUNT=" + count, "VORNULA_PRESENT_LOG=" + frames});
  long calls = 0;
  for (const auto until = Clock::now() + std::chrono::seconds(20); Clock::now() < until;) {
    if (has_frame(frames)) {
      std::ifstream in(count, std::ios::binary);
      in.read(reinterpret_cast<char*>(&calls), sizeof calls);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(run.pid, SIGKILL);
  ::waitpid(run.pid, nullptr, 0);
  return calls;
}

// "" when the start with its n-th allocation failing kept the rules.
std::string start_failing_at(const std::string& display, long n) {
  ScratchDir dir;
  const std::string frames = dir.file("frames");
  const Run run = start(
      display, dir.path(),
      {preload(), "VORNULA_FAIL_ALLOC=" + std::to_string(n), "VORNULA_PRESENT_LOG=" + frames});
  int code = -1;
  for (const auto until = Clock::now() + kOpening; code == -1 && Clock::now() < until;) {
    if (has_frame(frames)) break;  // the window shows its first frame
    code = exit_within(run.pid, std::chrono::milliseconds(20));
  }
  // Whatever ends a game once it has shown its first frame is play.
  if (code != -1 && has_frame(frames)) return "";
  if (code == -1) {
    // Playing on: it ends as a closed window does, or, held inside the
    // display's library, as the signal would end any program.
    ::kill(run.pid, SIGTERM);
    code = exit_within(run.pid, std::chrono::seconds(10));
    if (code == 130 || (code == 1000 + SIGTERM && has_frame(frames))) return "";
    if (code == -1) {
      ::kill(run.pid, SIGKILL);
      ::waitpid(run.pid, nullptr, 0);
    }
  }
  const std::string err = read_file(run.err);
  if (code != 1) return "ended with " + std::to_string(code) + ": " + err;
  if (err.rfind("vornula1-window: cannot ", 0) != 0 ||
      std::count(err.begin(), err.end(), '\n') != 1)
    return "ended without its own one line: " + err;
  return "";
}

TEST(WindowStart, MemoryFailingAtAnAllocationPlaysOnOrEndsWithTheReason) {
  if (!why_no_display().empty()) GTEST_SKIP() << why_no_display();
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' run time must come first among the libraries";
#endif
  XSession x(1280, 1024);
  const long calls = calls_to_first_frame(x.display_name()) - kAfterOpening;
  ASSERT_GT(calls, 1000) << "the count of allocations was not read";
  const long stride = std::max(1L, calls / kSamples);
  std::vector<long> cases;
  for (long n = 1; n <= calls; n += stride) cases.push_back(n);
  expect_every_case_holds(cases, 8, "allocation",
                          [&](long n) { return start_failing_at(x.display_name(), n); });
}

}  // namespace
}  // namespace vornula::test
