// Sound devices that do not play: the default device is ALSA's file plugin
// writing into a FIFO that nobody opens (its open blocks) or that nobody
// reads (its writes block), a process whose address space is too small for
// the speaker's thread as it once was, and sound settings that are deeply
// nested or never end. The demo game runs in a pseudo-terminal all the
// same, and every way out ends at once with the terminal as it was.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/terminal/pty_session.h"

namespace vornula::test {
namespace {

// A HOME whose sound settings send every sample into a FIFO.
struct FifoSoundHome {
  FifoSoundHome() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vornula-sound-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
    fifo = path + "/samples";
    if (::mkfifo(fifo.c_str(), 0600) != 0) std::abort();
    std::ofstream(path + "/.asoundrc")
        << "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" << fifo
        << "\"\n  format \"raw\"\n}\n";
  }
  ~FifoSoundHome() {
    if (reader >= 0) ::close(reader);
    std::filesystem::remove_all(path);
  }
  // Opens the FIFO for reading and never reads: the device's writes block
  // once the FIFO is full.
  void hold_unread() { reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }
  std::string path;
  std::string fifo;
  int reader = -1;
};

void expect_terminal_restored(const PtySession& pty, const char* what) {
  EXPECT_TRUE(pty.termios_unchanged()) << what;
  EXPECT_FALSE(pty.alternate_screen()) << what;
  EXPECT_TRUE(pty.cursor_visible()) << what;
}

// A key reaches the game after its tones, and q ends it as it should.
void expect_plays_on_and_quits(PtySession& pty, const char* what) {
  pty.step("t");
  pty.step("a");
  EXPECT_TRUE(pty.row_contains(13, "Edellinen näppäin: 97")) << what << ": " << pty.row_text(13);
  pty.send("q");
  EXPECT_EQ(pty.wait_exit(3000), 0) << what;
  expect_terminal_restored(pty, what);
}

TEST(StuckSoundDevice, TheGameGoesOnSilentAndEveryWayOutEndsAtOnce) {
  const struct {
    const char* what;
    bool read_end_held;  // false: the device's open blocks
    int signal;          // 0: quit with q
    int exit_code;
  } cases[] = {
      {"open blocks, q", false, 0, 0},
      {"open blocks, SIGTERM", false, SIGTERM, 143},
      {"writes block, q", true, 0, 0},
      {"writes block, SIGTERM", true, SIGTERM, 143},
  };
  for (const auto& c : cases) {
    FifoSoundHome home;
    if (c.read_end_held) home.hold_unread();
    PtyLaunch launch;
    launch.home = home.path;
    PtySession pty(DEMO_PROGRAM, "xterm-256color", {}, launch);
    ASSERT_TRUE(pty.wait_for_text("Väri 0", 3000)) << c.what << ": never started\n"
                                                   << pty.screen_text();
    // Tones enough to fill the FIFO several times over, with keys between.
    for (int i = 0; i < 4; ++i) pty.step("t");
    pty.step("a");
    EXPECT_TRUE(pty.row_contains(13, "Edellinen näppäin: 97"))
        << c.what << ": " << pty.row_text(13);
    if (c.signal == 0) {
      pty.send("q");
    } else {
      pty.signal(c.signal);
    }
    EXPECT_EQ(pty.wait_exit(3000), c.exit_code) << c.what;
    expect_terminal_restored(pty, c.what);
  }
}

TEST(SpeakerInALimitedAddressSpace, TheGameGoesOn) {
  // The sanitizers reserve far more address space than any such limit.
  if (sanitized()) GTEST_SKIP() << "an address space limit and the sanitizers do not go together";
  PtyLaunch launch;
  launch.in_child = [] {
    const rlimit small{16'000 * 1024, 16'000 * 1024};
    ::setrlimit(RLIMIT_AS, &small);
  };
  FifoSoundHome home;
  home.hold_unread();
  launch.home = home.path;
  PtySession pty(DEMO_PROGRAM, "xterm-256color", {}, launch);
  ASSERT_TRUE(pty.wait_for_text("Väri 0", 3000)) << pty.screen_text();
  expect_plays_on_and_quits(pty, "a limited address space");
}

// Settings of 12 000 entries and one value nested 5 000 levels deep, which
// a plain ALSA client parses: the game plays through them.
TEST(DeepSoundSettings, AreParsedAndTheGamePlays) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vornula-deep-XXXXXX").string();
  const std::string home = ::mkdtemp(pattern.data());
  const std::string samples = home + "/samples.raw";
  {
    std::ofstream settings(home + "/.asoundrc");
    settings << "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" << samples
             << "\"\n  format \"raw\"\n}\n";
    for (int i = 0; i < 12'000; ++i) settings << "vornula_entry_" << i << ' ' << i << '\n';
    settings << "vornula_deep ";
    for (int i = 0; i < 5'000; ++i) settings << "{ a ";
    settings << '1';
    for (int i = 0; i < 5'000; ++i) settings << " }";
    settings << '\n';
  }
  PtyLaunch launch;
  launch.home = home;
  PtySession pty(DEMO_PROGRAM, "xterm-256color", {}, launch);
  ASSERT_TRUE(pty.wait_for_text("Väri 0", 3000)) << pty.screen_text();
  // Parsing that much takes a while; tones before the device is open are
  // not played.
  pty.pump(2000);
  expect_plays_on_and_quits(pty, "deep settings");
  std::error_code ignored;
  EXPECT_GT(std::filesystem::file_size(samples, ignored), 0u) << "the tones were not played";
  std::filesystem::remove_all(home, ignored);
}

// The process's CPU time (its own threads', and its children's that it has
// waited for) in seconds, and its resident memory in KiB.
struct Usage {
  double own_cpu = 0;
  double children_cpu = 0;
  long resident_kib = 0;
};

Usage usage_of(pid_t pid) {
  Usage usage;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command's closing parenthesis: state is field 3,
  // utime 14, stime 15, cutime 16, cstime 17.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
  for (int number = 3; number <= 17 && fields >> field; ++number) {
    if (number == 14 || number == 15) usage.own_cpu += std::stod(field) / tick;
    if (number == 16 || number == 17) usage.children_cpu += std::stod(field) / tick;
  }
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) usage.resident_kib = std::stol(line.substr(6));
  return usage;
}

// The processes `pid` has started that still run.
std::string children_of(pid_t pid) {
  std::string all;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream children(task.path() / "children");
    all +=
        std::string((std::istreambuf_iterator<char>(children)), std::istreambuf_iterator<char>());
  }
  return all;
}

// Settings that never end (ALSA_CONFIG_PATH=/dev/zero) leave the game
// silent after a bound: over ten seconds of play neither the game nor what
// it started burns a core or grows, and nothing it started is left running.
TEST(EndlessSoundSettings, CostNeitherACoreNorMemory) {
  PtyLaunch launch;
  launch.in_child = [] { ::setenv("ALSA_CONFIG_PATH", "/dev/zero", 1); };
  PtySession pty(DEMO_PROGRAM, "xterm-256color", {}, launch);
  ASSERT_TRUE(pty.wait_for_text("Väri 0", 3000)) << pty.screen_text();
  const Usage start = usage_of(pty.pid());
  for (int second = 0; second < 10; ++second) {
    pty.step("t");
    pty.pump(900);
  }
  const Usage end = usage_of(pty.pid());
  EXPECT_LT(end.own_cpu, 2.0) << "of 10 s";
  EXPECT_LT(end.children_cpu, 2.0) << "of 10 s";
  EXPECT_LT(end.resident_kib - start.resident_kib, 20 * 1024) << "KiB grown";
  EXPECT_EQ(children_of(pty.pid()), "");
  expect_plays_on_and_quits(pty, "endless settings");
}

}  // namespace
}  // namespace vornula::test
