#include "terminal/trial_apart.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>

#include "services/game_clock.h"

namespace vornula::terminal {

namespace {

// What the child may map beyond what it inherited.
constexpr rlim_t kTrialMemory = rlim_t{256} << 20;

// The child's address space as it starts: the game's, inherited. Read
// without allocating, as a child of a threaded process must.
rlim_t mapped_now() {
  const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[64];
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return 0;
  rlim_t pages = 0;
  for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
    pages = pages * 10 + static_cast<rlim_t>(text[i] - '0');
  return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

[[noreturn]] void run_child(bool (*trial)(void*), void* argument, int verdict, pid_t parent) {
  sigset_t all;
  sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, nullptr);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(1);
  // The cap counts from what is mapped already, so it holds as well where
  // the sanitizers have reserved terabytes.
  if (const rlim_t mapped = mapped_now(); mapped > 0) {
    const rlimit cap{mapped + kTrialMemory, mapped + kTrialMemory};
    ::setrlimit(RLIMIT_AS, &cap);
  }
  const char yes = 1;
  if (trial(argument)) [[maybe_unused]]
    const ssize_t n = ::write(verdict, &yes, 1);
  ::_exit(0);
}

// The child's word within `bound_ms`: true when it wrote its yes.
bool verdict_within(int fd, int bound_ms) {
  const std::int64_t start_ns = services::monotonic_ns();
  for (;;) {
    const long spent = static_cast<long>((services::monotonic_ns() - start_ns) / 1'000'000);
    if (spent >= bound_ms) return false;
    pollfd wait{fd, POLLIN, 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(bound_ms - spent));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char answer = 0;
    return ::read(fd, &answer, 1) == 1 && answer == 1;
  }
}

}  // namespace

bool succeeds_apart(bool (*trial)(void*), void* argument, int bound_ms) {
  int verdict[2];
  if (::pipe2(verdict, O_CLOEXEC) != 0) return false;
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(verdict[0]);
    run_child(trial, argument, verdict[1], parent);
  }
  ::close(verdict[1]);
  const bool passed = child > 0 && verdict_within(verdict[0], bound_ms);
  ::close(verdict[0]);
  if (child > 0) {
    ::kill(child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  return passed;
}

}  // namespace vornula::terminal
