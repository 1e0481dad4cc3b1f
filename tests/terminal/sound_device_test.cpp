// Sound devices that do not play: the default device is ALSA's file plugin
// writing into a FIFO that nobody opens (its open blocks) or that nobody
// reads (its writes block), and a process whose address space is too
// small for the speaker's thread as it once was. The
// demo game runs in a pseudo-terminal all the same, silent, and every way
// out ends at once with the terminal as it was.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "pty_session.h"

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

bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#endif
#endif
  return false;
}

void expect_terminal_restored(const PtySession& pty, const char* what) {
  EXPECT_TRUE(pty.termios_unchanged()) << what;
  EXPECT_FALSE(pty.alternate_screen()) << what;
  EXPECT_TRUE(pty.cursor_visible()) << what;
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
  pty.step("t");
  pty.step("a");
  EXPECT_TRUE(pty.row_contains(13, "Edellinen näppäin: 97")) << pty.row_text(13);
  pty.send("q");
  EXPECT_EQ(pty.wait_exit(3000), 0);
  expect_terminal_restored(pty, "a limited address space");
}

}  // namespace
}  // namespace vornula::test
