#include "window/opening_limit.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

namespace vornula::window {

OpeningLimit::OpeningLimit(std::chrono::seconds limit, const char* name, int report_fd,
                           int exit_code)
    : limit_(limit), name_(name), report_fd_(report_fd), exit_code_(exit_code) {
  // The watcher never takes Ctrl-C or SIGTERM: those stay the opening's own
  // thread's, and later the signal thread's.
  sigset_t blocked, before;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGINT);
  sigaddset(&blocked, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  try {
    watcher_ = std::thread([this] { watch(); });
  } catch (const std::exception&) {
    // No thread or no memory to spare: the opening goes without a limit
    // (and, short of memory, soon fails by itself), its signals as before.
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

OpeningLimit::~OpeningLimit() {
  {
    const std::lock_guard lock(guard_);
    done_ = true;
  }
  over_.notify_one();
  if (watcher_.joinable()) watcher_.join();
}

void OpeningLimit::watch() {
  std::unique_lock lock(guard_);
  if (over_.wait_for(lock, limit_, [this] { return done_; })) return;
  // The opening's thread is held inside a library: nothing of the program
  // is left to restore, and its exit handlers would wait on that thread.
  char line[160];
  const int n = std::snprintf(line, sizeof line,
                              "%s: cannot open a window: the display did not answer in %lld s\n",
                              name_, static_cast<long long>(limit_.count()));
  if (n > 0 && ::write(report_fd_, line, static_cast<std::size_t>(n)) < 0) {
    // Nowhere left to say it: the exit code still does.
  }
  ::_exit(exit_code_);
}

}  // namespace vornula::window
