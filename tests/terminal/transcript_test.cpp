// The programs through pipes: screens as text, one per wait for a key.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct PipedRun {
  std::string out;
  std::string err;
  int exit_code;
};

// Runs `program` with `keys` on a pipe as its standard input.
PipedRun run_piped(const std::string& program, const std::string& keys) {
  // Test cases run in parallel processes: each run has files of its own.
  static int runs = 0;
  const std::string dir = ::testing::TempDir() + "vornula-pipe-" + std::to_string(::getpid()) +
                          "-" + std::to_string(++runs) + "-";
  const std::string in = dir + "keys.bin", out = dir + "out.txt", err = dir + "err.txt";
  std::ofstream(in, std::ios::binary) << keys;
  const std::string command = "cat '" + in + "' | '" + program + "' >'" + out + "' 2>'" + err + "'";
  const int status = std::system(command.c_str());
  const auto slurp = [](const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  PipedRun run{slurp(out), slurp(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  for (const std::string& path : {in, out, err}) std::remove(path.c_str());
  return run;
}

std::vector<std::vector<std::string>> screens_of(const std::string& out) {
  std::vector<std::vector<std::string>> screens(1);
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = out.find('\n', at);
    const std::string line = out.substr(at, end - at);
    at = end == std::string::npos ? out.size() : end + 1;
    if (line == "\f") {
      screens.emplace_back();
      continue;
    }
    screens.back().push_back(line);
  }
  screens.pop_back();  // nothing follows the last form feed
  return screens;
}

TEST(Transcript, OneScreenPerWaitAsPlainTextThenTheLastOne) {
  // CR LF is one Enter, "ä" is CP437 132, 0 then 72 is Up.
  const PipedRun run = run_piped(DEMO_PROGRAM, std::string("a\r\n\0H", 5) + "nMä\nq");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "no escape sequences";
  const auto screens = screens_of(run.out);
  // Key reads giving a, Enter, 0, 72, n, then one screen for the whole line,
  // then the read giving q; and the last screen.
  ASSERT_EQ(screens.size(), 8u);
  for (const auto& screen : screens) {
    ASSERT_EQ(screen.size(), 25u);
    for (const auto& line : screen)
      EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blank: " << line;
  }
  EXPECT_EQ(screens[0][0],
            "Väri 0 ░▒▓█         Väri 1 ░▒▓█         Väri 2 ░▒▓█         Väri 3 ░▒▓█");
  EXPECT_EQ(screens[0][13], "Edellinen näppäin: 0  nimi:");
  EXPECT_EQ(screens[1][13], "Edellinen näppäin: 97  nimi:");
  EXPECT_EQ(screens[2][13], "Edellinen näppäin: 13  nimi:");
  EXPECT_EQ(screens[3][13], "Edellinen näppäin: 0  nimi:");
  EXPECT_EQ(screens[4][13], "Edellinen näppäin: 72  nimi:");
  EXPECT_EQ(screens[5][16], "Nimesi:");
  EXPECT_EQ(screens[6][13], "Edellinen näppäin: 110  nimi: Mä");
  EXPECT_EQ(screens[7][2], "Pelaa pian taas!");
  EXPECT_EQ(screens[7][0], "");
}

TEST(Transcript, EndOfInputIsARuntimeError) {
  const struct {
    const char* keys;
    const char* report;
    std::size_t screens;
  } cases[] = {
      {"", "Runtime error 100 at read key.\n", 2},
      {"a", "Runtime error 100 at read key.\n", 3},
      {"nMatti", "Runtime error 100 at read line.\n", 3},
  };
  for (const auto& c : cases) {
    const PipedRun run = run_piped(DEMO_PROGRAM, c.keys);
    EXPECT_EQ(run.exit_code, 100) << c.keys;
    EXPECT_EQ(run.err, c.report) << c.keys;
    EXPECT_EQ(screens_of(run.out).size(), c.screens) << c.keys;
  }
}

// Standard input and output left non-blocking by whoever started the game:
// the keys come a second late, and the output's reader (a pipe of one page)
// starts reading a second after that. The game waits for both, as it
// would on blocking streams, and its transcript is whole.
TEST(Transcript, NonBlockingStreamsAreWaitedOn) {
  int in[2], out[2];
  ASSERT_EQ(::pipe(in), 0);
  ASSERT_EQ(::pipe(out), 0);
  ::fcntl(out[1], F_SETPIPE_SZ, 4096);
  for (int fd : {in[0], out[1]}) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  const std::string err =
      ::testing::TempDir() + "vornula-nonblocking-" + std::to_string(::getpid()) + ".txt";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(err_fd, 2);
    for (int fd : {in[0], in[1], out[0], out[1], err_fd}) ::close(fd);
    ::execl(DEMO_PROGRAM, DEMO_PROGRAM, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::sleep(1);
  const std::string keys = std::string("a\r\n\0H", 5) + "nMä\nq";
  // A game that gave up already has no reader of its keys: that shows below.
  ::signal(SIGPIPE, SIG_IGN);
  [[maybe_unused]] const ssize_t sent = ::write(in[1], keys.data(), keys.size());
  ::close(in[1]);
  ::sleep(1);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::ifstream err_file(err);
  const std::string report((std::istreambuf_iterator<char>(err_file)),
                           std::istreambuf_iterator<char>());
  std::remove(err.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << report;
  EXPECT_EQ(report, "");
  const auto screens = screens_of(text);
  ASSERT_EQ(screens.size(), 8u);
  EXPECT_EQ(screens[6][13], "Edellinen näppäin: 110  nimi: Mä");
  EXPECT_EQ(screens[7][2], "Pelaa pian taas!");
}

TEST(Transcript, TheFirstGameStartsAndQuits) {
  const PipedRun run = run_piped(FIRST_GAME, "\n\n\nq");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_GE(screens_of(run.out).size(), 2u);
}

}  // namespace
