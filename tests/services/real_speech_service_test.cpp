// Speech through the real speech-dispatcher, started by the test on a
// socket of its own, with its dummy voice and sound that goes nowhere:
// the words reach it, in their language, after the cancel before them.
// Skipped where speech-dispatcher is not installed.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "services/speech.h"
#include "tests/support/scratch_dir.h"

namespace vornula::test {
namespace {

using namespace std::chrono_literals;

bool installed(const char* program) {
  const std::string command = std::string("command -v ") + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// Far longer than any start or message takes, on a machine busy with
// other work too.
bool eventually(const std::function<bool()>& done) {
  for (auto until = std::chrono::steady_clock::now() + 30s;
       std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(20ms))
    if (done()) return true;
  return done();
}

// Whether the service listens at `path`: its socket's file is made before
// it listens, so the file alone may still refuse a client.
bool listens(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  const bool connected =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

class RealSpeechService : public testing::Test {
 protected:
  void SetUp() override {
    if (!installed("speech-dispatcher")) GTEST_SKIP() << "speech-dispatcher is not installed";
    write_file(dir.file("speechd.conf"),
               "LogLevel 5\n"
               "LogDir \"" +
                   dir.path() +
                   "\"\n"
                   "AudioOutputMethod \"libao\"\n"
                   "AddModule \"dummy\" \"sd_dummy\" \"\"\n"
                   "DefaultModule dummy\n");
    const std::string socket = dir.file("speechd.sock");
    const std::string pid_file = dir.file("speechd.pid");
    const char* argv[] = {"speech-dispatcher",
                          "--run-single",
                          "--timeout",
                          "60",
                          "--communication-method",
                          "unix_socket",
                          "--socket-path",
                          socket.c_str(),
                          "--config-dir",
                          dir.path().c_str(),
                          "--log-dir",
                          dir.path().c_str(),
                          "--pid-file",
                          pid_file.c_str(),
                          nullptr};
    ASSERT_EQ(::posix_spawnp(&server, "speech-dispatcher", nullptr, nullptr,
                             const_cast<char**>(argv), environ),
              0);
    ASSERT_TRUE(eventually([&] { return listens(socket); }))
        << "speech-dispatcher made no socket: " << read_file(dir.file("speech-dispatcher.log"));
    ::setenv("SPEECHD_ADDRESS", ("unix_socket:" + socket).c_str(), 1);
    ::setenv("SPEECHD_CMD", "/bin/false", 1);
  }
  void TearDown() override {
    ::unsetenv("SPEECHD_ADDRESS");
    if (server <= 0) return;
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
  }
  bool logged(const std::string& what) const {
    return read_file(dir.file("speech-dispatcher.log")).find(what) != std::string::npos;
  }

  ScratchDir dir;
  pid_t server = 0;
};

TEST_F(RealSpeechService, TakesTheWordsInTheirLanguage) {
  services::Speech speech("vornula1", Language::finnish, services::SpeechLossNotice::at_once);
  ASSERT_TRUE(speech.speaking());
  speech.say("Olet kotonasi.", Language::finnish);
  EXPECT_TRUE(eventually([&] { return logged("Queueing message |Olet kotonasi.|"); }));
  speech.cancel();
  speech.say("You are at home.", Language::english);
  EXPECT_TRUE(eventually([&] { return logged("Queueing message |You are at home.|"); }));
  const std::string log = read_file(dir.file("speech-dispatcher.log"));
  const std::size_t finnish = log.find("SET SELF LANGUAGE fi");
  const std::size_t cancel = log.find("CANCEL");
  const std::size_t english = log.find("SET SELF LANGUAGE en");
  EXPECT_LT(finnish, cancel);
  EXPECT_LT(cancel, english);
  EXPECT_NE(english, std::string::npos);
  EXPECT_TRUE(speech.speaking());
}

}  // namespace
}  // namespace vornula::test
