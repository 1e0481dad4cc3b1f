#include "services/deadly_signals.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <iterator>

namespace vornula::services {

namespace {

constexpr int kDeadly[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kMostLeaveBytes = 256;
// A stack of the handler's own, so a fault of a stack run out (a library's
// deep recursion) is handled too.
constexpr std::size_t kHandlerStack = 64 * 1024;
alignas(16) char handler_stack[kHandlerStack];

struct Restore {
  int fd = -1;
  termios in{};
  termios out{};
  char leave[kMostLeaveBytes] = {};
  std::size_t size = 0;
};

// Written only while no signal can use it: the flag is cleared first.
Restore restore_state;
std::atomic<bool> restore_armed{false};

// What each deadly signal did before: it does that still, once the
// terminal is back (the sanitizers' reports, say).
struct sigaction earlier[std::size(kDeadly)];

sigjmp_buf fault_jump;
std::atomic<pid_t> guarded_thread{0};  // the thread whose step a fault cuts short

pid_t this_thread() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

void give_back_terminal() {
  if (!restore_armed.exchange(false)) return;
  const Restore& r = restore_state;
  ::tcsetattr(STDOUT_FILENO, TCSANOW, &r.out);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &r.in);
  // The terminal's description never blocks: what it does not take now is
  // dropped rather than hold up the end.
  for (std::size_t done = 0; done < r.size;) {
    const ssize_t n = ::write(r.fd, r.leave + done, r.size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

extern "C" void on_deadly_signal(int signal, siginfo_t* info, void*) {
  // Right after a failed allocation, within a guarded step of this
  // thread: a fault raised by the processor (not sent), or an assertion of
  // the library that aborts on the null it got.
  const bool fault =
      info != nullptr && info->si_code > 0 && (signal == SIGSEGV || signal == SIGBUS);
  const bool gave_up = info != nullptr && signal == SIGABRT && info->si_code == SI_TKILL &&
                       info->si_pid == ::getpid();
  const bool from_memory = errno == ENOMEM && (fault || gave_up);
  if (from_memory && guarded_thread.load() == this_thread()) {
    guarded_thread.store(0);
    siglongjmp(fault_jump, 1);
  }
  give_back_terminal();
  for (std::size_t i = 0; i < std::size(kDeadly); ++i)
    if (kDeadly[i] == signal) ::sigaction(signal, &earlier[i], nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signal);
}

}  // namespace

void install_deadly_signal_handlers() {
  static std::atomic<bool> installed{false};
  if (installed.exchange(true)) return;
  struct sigaction action {};
  action.sa_sigaction = on_deadly_signal;
  sigemptyset(&action.sa_mask);
  // The other deadly signals wait while one is handled.
  for (const int s : kDeadly) sigaddset(&action.sa_mask, s);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  // Only where none is set already (the sanitizers set their own).
  stack_t current{};
  if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    stack_t own{};
    own.ss_sp = handler_stack;
    own.ss_size = sizeof handler_stack;
    ::sigaltstack(&own, nullptr);
  }
  for (std::size_t i = 0; i < std::size(kDeadly); ++i)
    ::sigaction(kDeadly[i], &action, &earlier[i]);
}

void arm_terminal_restore(int fd, const termios& in, const termios& out, const char* leave,
                          std::size_t size) {
  restore_armed.store(false);
  Restore& r = restore_state;
  r.fd = fd;
  r.in = in;
  r.out = out;
  r.size = std::min(size, kMostLeaveBytes);
  if (r.size > 0) std::memcpy(r.leave, leave, r.size);
  restore_armed.store(true);
}

void disarm_terminal_restore() { restore_armed.store(false); }

bool survives_memory_fault(void (*step)(void*), void* context) {
  if (sigsetjmp(fault_jump, 1) != 0) return false;
  guarded_thread.store(this_thread());
  try {
    step(context);
  } catch (...) {
    guarded_thread.store(0);
    throw;
  }
  guarded_thread.store(0);
  return true;
}

}  // namespace vornula::services
