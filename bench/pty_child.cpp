/*
 * Runs a program on its own pseudo-terminal and works out, from the master side and from /proc,
 * when it is waiting. What the program writes is taken in by drain, which adds to the kept output
 * and the byte count; the waiting methods call it as they go, so that a full terminal buffer does
 * not stall the program. A key is timed by send and then wait_until_waiting, which combines the
 * run count with the system call the main thread sleeps in. wait_exit reaps the program and fills
 * in the usage.
 */
#include "bench/pty_child.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vornula::bench {

namespace {

// Reads a small /proc file whole; "" when it cannot be read.
std::string read_proc(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char buffer[512];
  const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
  ::close(fd);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// The state letter of /proc/PID/stat (after the name in parentheses).
char state_of(pid_t pid) {
  const std::string stat = read_proc("/proc/" + std::to_string(pid) + "/stat");
  // The last parenthesis is sought because the name may hold some itself: in "7 (a) b) S 1" the
  // state S stands two characters after the last one.
  const std::size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

}  // namespace

// speech_bench.cpp subtracts these readings from steady_clock times, so both clocks must count
// from the same origin.
std::int64_t now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

PtyChild::PtyChild(const std::string& program, const std::string& home,
                   const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int slave = -1;
  if (::openpty(&master_, &slave, nullptr, nullptr, &size) != 0) {
    std::perror("openpty");
    std::exit(2);
  }
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  started_ns_ = now_ns();
  pid_ = ::fork();
  // The child leads a new session first, since only a session leader can take the slave as its
  // controlling terminal.
  if (pid_ == 0) {
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    ::dup2(slave, 0);
    ::dup2(slave, 1);
    ::dup2(slave, 2);
    // A slave that is itself 0, 1 or 2 must stay open as a standard stream.
    if (slave > 2) ::close(slave);
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("TERMINFO");
    // putenv keeps the pointer, not a copy; the strings live until execv replaces the process.
    // Coming last, these settings override the ones above.
    for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
    if (::chdir(home.c_str()) != 0) ::_exit(126);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(slave);
}

PtyChild::~PtyChild() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  ::close(master_);
}

void PtyChild::send(const std::string& bytes) {
  if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::perror("write to the pseudo-terminal");
    std::exit(2);
  }
}

std::size_t PtyChild::drain() {
  std::size_t total = 0;
  for (;;) {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, 0) <= 0 || !(fd.revents & POLLIN)) return total;
    char buffer[8192];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return total;  // EIO: the program has closed its side
    output_.append(buffer, static_cast<std::size_t>(n));
    bytes_ += static_cast<std::uint64_t>(n);
    total += static_cast<std::size_t>(n);
  }
}

bool PtyChild::wait_for_text(const std::string& text, int ms) {
  const std::int64_t end = now_ns() + std::int64_t{ms} * 1'000'000;
  while (output_.find(text) == std::string::npos) {
    const std::int64_t left = end - now_ns();
    if (left <= 0) return false;
    pollfd fd{master_, POLLIN, 0};
    // The added millisecond keeps the last fraction from becoming a zero timeout and a busy loop:
    // 400,000 ns left gives 0 + 1 = 1 ms.
    if (::poll(&fd, 1, static_cast<int>(left / 1'000'000) + 1) > 0) {
      if (fd.revents & POLLIN) {
        if (drain() == 0) return false;
      } else {
        return false;  // hung up
      }
    }
  }
  return true;
}

// An unreadable file gives 0, which wait_until_waiting cannot take for a new run, since 0 is not
// above any since_runs.
std::uint64_t PtyChild::runs() const {
  // "cpu time, wait time, times run on a processor"
  const std::string s = read_proc("/proc/" + std::to_string(pid_) + "/schedstat");
  unsigned long long cpu = 0, waited = 0, count = 0;
  if (std::sscanf(s.c_str(), "%llu %llu %llu", &cpu, &waited, &count) != 3) return 0;
  return count;
}

PtyChild::Sched PtyChild::sched() const {
  const std::string s = read_proc("/proc/" + std::to_string(pid_) + "/schedstat");
  long long cpu = 0, waited = 0;
  if (std::sscanf(s.c_str(), "%lld %lld", &cpu, &waited) != 2) return Sched{-1, -1};
  return Sched{cpu, waited};
}

std::int64_t PtyChild::cpu_ns() const {
  const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
  DIR* dir = ::opendir(tasks.c_str());
  if (dir == nullptr) return -1;
  std::int64_t total = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const std::string s = read_proc(tasks + "/" + entry->d_name + "/schedstat");
    long long cpu = 0;
    if (std::sscanf(s.c_str(), "%lld", &cpu) == 1) total += cpu;
  }
  ::closedir(dir);
  return total;
}

// Asleep in ppoll, the call both kinds of wait make; a key wait passes no
// timeout (its third argument is a null pointer).
bool PtyChild::sleeping_in(Wait kind) const {
  if (state_of(pid_) != 'S') return false;
  const std::string s = read_proc("/proc/" + std::to_string(pid_) + "/syscall");
  long number = -1;
  unsigned long long fds = 0, nfds = 0, timeout = 1;
  // The line holds the call's number and its arguments in hexadecimal; while the thread runs it is
  // the word "running", so fewer than four fields match.
  if (std::sscanf(s.c_str(), "%ld %llx %llx %llx", &number, &fds, &nfds, &timeout) != 4)
    return false;
  if (number != SYS_ppoll) return false;
  return kind == Wait::any || timeout == 0;
}

bool PtyChild::wait_until_waiting(Wait kind, std::uint64_t since_runs, int ms, bool spin) {
  const std::int64_t end = now_ns() + std::int64_t{ms} * 1'000'000;
  for (bool first = true; now_ns() < end; first = false) {
    if (!first) {
      // Even the close watch gives the processor away between looks: the
      // terminal's input is handed to the program by a kernel worker that
      // may be queued on this very processor.
      pollfd fd{master_, POLLIN, 0};
      const timespec pause{0, spin ? 20'000 : 1'000'000};
      ::ppoll(&fd, 1, &pause, nullptr);
    }
    drain();
    const std::uint64_t before = runs();
    // With since_runs 41, a count still at 41 is the old wait; at 42 the program has run again.
    // The count is read before the state so that the second reading below can expose a wake-up in
    // between.
    if (before <= since_runs || !sleeping_in(kind)) continue;
    // Still asleep in the same sleep: nothing ran in between.
    if (runs() != before || state_of(pid_) != 'S') continue;
    drain();  // what it wrote before falling asleep
    return true;
  }
  return false;
}

int PtyChild::wait_exit(int ms) {
  const std::int64_t end = now_ns() + std::int64_t{ms} * 1'000'000;
  int status = 0;
  for (;;) {
    drain();
    const pid_t done = ::wait4(pid_, &status, WNOHANG, &usage_);
    if (done == pid_) break;
    if (now_ns() > end) return -1;
    pollfd fd{master_, POLLIN, 0};
    ::poll(&fd, 1, 5);
  }
  // The process is reaped and its number may be reused, so the destructor must not signal it.
  // After a timeout pid_ stays set and the destructor still kills the program.
  pid_ = -1;
  drain();
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // SIGKILL, 9, gives 1009, clear of the exit codes 0 to 255.
  return 1000 + WTERMSIG(status);
}

}  // namespace vornula::bench
