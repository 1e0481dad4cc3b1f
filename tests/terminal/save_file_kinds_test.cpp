// The second game in a pseudo-terminal where the save's name holds no
// regular file but a FIFO or a link to a terminal device, as a player's
// directory might. The load must not wait on it: it says it cannot read
// the save, the game goes on, and the thing is left as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/whole_games.h"
#include "tests/terminal/pty_session.h"

namespace vornula::test {
namespace {

struct RunDir {
  RunDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vornula-kinds-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~RunDir() { std::filesystem::remove_all(path); }
  RunDir(const RunDir&) = delete;
  RunDir& operator=(const RunDir&) = delete;
  std::string path;
};

struct Kind {
  const char* name;
  bool (*make)(const std::string& path);
  mode_t type;
};

const Kind kKinds[] = {
    {"fifo", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, S_IFIFO},
    // The game's own terminal, the pseudo-terminal it runs in.
    {"link_to_the_terminal",
     [](const std::string& p) { return ::symlink("/dev/tty", p.c_str()) == 0; }, S_IFLNK},
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class SaveFileKinds : public ::testing::TestWithParam<Kind> {};

TEST_P(SaveFileKinds, TheLoadRefusesAtOnceAndTheGameGoesOn) {
  const Kind& kind = GetParam();
  RunDir dir;
  const std::string path = dir.path + "/vornula2.sav";
  ASSERT_TRUE(kind.make(path));
  PtyLaunch launch;
  launch.directory = dir.path;
  PtySession pty(SECOND_GAME, "xterm-256color", {}, launch);
  pty.send(whole_game::episode2::kIntro + "ly");
  ASSERT_TRUE(
      pty.wait_for_text("Lataus epäonnistui: tallennusta ei voi lukea - PAINA ENTER", 60'000))
      << pty.screen_text();
  pty.send("\n");
  ASSERT_TRUE(pty.wait_for_text("PAIKAN NUMERO : 1", 5000)) << pty.screen_text();
  pty.send("q");
  EXPECT_EQ(pty.wait_exit(10'000), 0) << pty.screen_text();
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & S_IFMT, kind.type);
}

INSTANTIATE_TEST_SUITE_P(NotARegularFile, SaveFileKinds, ::testing::ValuesIn(kKinds), kCaseName);

}  // namespace
}  // namespace vornula::test
