/*
 * Passes signals from the handler to the waiting code through an atomic mask, which tells what
 * came, and a pipe, which only wakes the poll. The handler sets its bit before it writes, and
 * readers empty the pipe before they load the mask, so a signal landing in between costs a spare
 * wake but is not lost. Repeats merge into one bit.
 */
#include "terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace vornula::terminal {

namespace {

int pipe_fds[2] = {-1, -1};
std::atomic<unsigned> pending{0};

constexpr struct {
  int signal;
  unsigned bit;
} kHandled[] = {
    {SIGINT, kInterrupt}, {SIGTERM, kTerminate}, {SIGHUP, kHangUp}, {SIGWINCH, kResize},
    {SIGTSTP, kSuspend},  {SIGCONT, kContinue},  {SIGQUIT, kQuit},
};

extern "C" void on_signal(int signal) {
  const int saved_errno = errno;
  for (const auto& h : kHandled)
    if (h.signal == signal) pending.fetch_or(h.bit);
  const char byte = 1;
  // A full pipe already wakes the poll; the byte may be dropped.
  [[maybe_unused]] const ssize_t n = ::write(pipe_fds[1], &byte, 1);
  errno = saved_errno;
}

void set_action(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

bool install_signal_handlers() {
  // The pipe outlives uninstall_signal_handlers(), so a later install reuses it. Non-blocking ends
  // keep the handler from stalling and end the loop in peek_signals().
  if (pipe_fds[0] < 0) {
    if (::pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
  }
  for (const auto& h : kHandled) set_action(h.signal, on_signal);
  return true;
}

void uninstall_signal_handlers() {
  for (const auto& h : kHandled) set_action(h.signal, SIG_DFL);
}

int signal_fd() { return pipe_fds[0]; }

unsigned peek_signals() {
  char buffer[64];
  while (::read(pipe_fds[0], buffer, sizeof buffer) > 0) {
  }
  return pending.load();
}

unsigned take_signals() {
  peek_signals();
  return pending.exchange(0);
}

int exit_code_for(unsigned bits) {
  // The order ranks signals pending together: kInterrupt | kHangUp gives 130, not 129.
  if (bits & kInterrupt) return 128 + SIGINT;
  if (bits & kQuit) return 128 + SIGQUIT;
  if (bits & kTerminate) return 128 + SIGTERM;
  if (bits & kHangUp) return 128 + SIGHUP;
  return 0;
}

void stop_self() {
  // With on_signal still in place, the kill() would only set kSuspend again.
  set_action(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  // Were SIGTSTP blocked, it would stay pending and the process would run on.
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::kill(::getpid(), SIGTSTP);
  // Here the process has been continued (fg).
  set_action(SIGTSTP, on_signal);
}

}  // namespace vornula::terminal
