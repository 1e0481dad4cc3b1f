// Two real second games in one directory, each through pipes, answer the
// save's question at the same moment, round after round; in every third
// round the second is killed at a random moment of its save. The save file
// is then always one game's whole save, and what each game said is true:
// one that said "Peli tallennettu" wrote its save, and no game that was
// left alone failed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kQuestion = "Haluatko varmasti tallentaa? (Y/N)";
const std::string kSaved = "Peli tallennettu - PAINA ENTER";
const char* const kClosing = " - PAINA ENTER";  // ends the failure's message too

// One game run with pipes for its keys and its transcript.
class PipedGame {
 public:
  explicit PipedGame(const std::string& directory) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      if (::chdir(directory.c_str()) == 0)
        ::execl(SECOND_GAME, SECOND_GAME, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    keys_ = in[1];
    screens_ = out[0];
  }
  ~PipedGame() {
    ::close(keys_);
    ::close(screens_);
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  PipedGame(const PipedGame&) = delete;
  PipedGame& operator=(const PipedGame&) = delete;

  bool send(const std::string& keys) const {
    return ::write(keys_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
  }
  // Reads the transcript until a line after what was seen before holds
  // `text`; that whole line, or "" when the game ends or `ms` pass first.
  std::string wait_for(const std::string& text, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      const std::size_t at = transcript_.find(text, seen_);
      const std::size_t end = at == std::string::npos ? at : transcript_.find('\n', at);
      if (end != std::string::npos) {
        const std::size_t start = transcript_.rfind('\n', at) + 1;  // npos + 1 is 0
        seen_ = end;
        return transcript_.substr(start, end - start);
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now());
      pollfd p{screens_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return "";
      char chunk[4096];
      const ssize_t n = ::read(screens_, chunk, sizeof chunk);
      if (n <= 0) return "";
      transcript_.append(chunk, static_cast<std::size_t>(n));
    }
  }
  void kill() const { ::kill(pid_, SIGKILL); }
  // The exit status, as waitpid gives it.
  int wait_end() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    ended_ = true;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int keys_ = -1;
  int screens_ = -1;
  bool ended_ = false;
  std::string transcript_;
  std::size_t seen_ = 0;
};

std::string start_save(const std::string& name) {
  std::string out = "1\r\n3\r\n";
  for (int i = 0; i < 21; ++i) out += "0\r\n";
  return out + name;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RunDir {
  RunDir() {
    std::string pattern = (fs::temp_directory_path() / "vornula-two-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~RunDir() { fs::remove_all(path); }
  RunDir(const RunDir&) = delete;
  RunDir& operator=(const RunDir&) = delete;
  std::string path;
};

TEST(TwoGames, SavingAtOnceEachSayWhatTheyDid) {
  RunDir dir;
  const std::string path = dir.path + "/vornula2.sav";
  const std::string names[2] = {"Ensimmainen", "Toinen pelaaja"};
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> moment_us(0, 4000);
  int last_seen[2] = {0, 0};
  for (int round = 0; round < 150; ++round) {
    PipedGame a(dir.path), b(dir.path);
    PipedGame* games[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(games[i]->send("\n\n" + names[i] + "\nt"));
      ASSERT_EQ(games[i]->wait_for(kQuestion, 20'000), kQuestion) << "round " << round;
    }
    a.send("y");
    b.send("y");
    const bool kill_round = round % 3 == 2;
    if (kill_round) {
      ::usleep(static_cast<useconds_t>(moment_us(rng)));
      b.kill();
    }
    ASSERT_EQ(a.wait_for(kClosing, 20'000), kSaved) << "round " << round;
    const std::string b_said = b.wait_for(kClosing, kill_round ? 2000 : 20'000);
    ASSERT_TRUE(kill_round || b_said == kSaved)
        << "round " << round << ": the second said " << b_said;
    a.send("\nq");
    if (!kill_round) b.send("\nq");
    const int a_status = a.wait_end();
    EXPECT_TRUE(WIFEXITED(a_status) && WEXITSTATUS(a_status) == 0) << "round " << round;
    b.wait_end();
    const std::string now = contents(path);
    ASSERT_TRUE(now == start_save(names[0]) || now == start_save(names[1]))
        << "round " << round << ": " << now.size() << " bytes";
    last_seen[now == start_save(names[1])] += 1;
    // Beside the save, only a killed save leaves a file: its temporary one,
    // which the player may then delete.
    for (const auto& entry : fs::directory_iterator(dir.path)) {
      const std::string name = entry.path().filename().string();
      if (name == "vornula2.sav") continue;
      EXPECT_TRUE(kill_round && name.starts_with("vornula2.sav.") && name.ends_with(".tmp"))
          << "round " << round << ": " << name;
      fs::remove(entry.path());
    }
  }
  // The games finished first both ways round.
  EXPECT_GT(last_seen[0], 0);
  EXPECT_GT(last_seen[1], 0);
}

}  // namespace
