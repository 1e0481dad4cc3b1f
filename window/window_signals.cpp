#include "window/window_signals.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace vornula::window {

namespace {

// Far longer than a game takes to close.
constexpr time_t kCloseGraceSeconds = 5;

// The signal's own end, as if nothing had caught it.
[[noreturn]] void end_by(int sig) {
  signal(sig, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, sig);
  kill(getpid(), sig);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  for (;;) pause();
}

// `open` is the thread's own copy of the pointer, which std::thread keeps
// until this returns.
void wait_for_signals(sigset_t waited, const std::shared_ptr<std::atomic<bool>>& open) {
  int sig = 0;
  while (sigwait(&waited, &sig) != 0) {
  }
  if (!open->load()) end_by(sig);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // A game held inside the display's library (one that lost an allocation
  // of its own may wait for a reply for ever) never takes the close: the
  // signal ends it after a while all the same, and a second one at once.
  const timespec grace{kCloseGraceSeconds, 0};
  siginfo_t again{};
  const int second = sigtimedwait(&waited, &again, &grace);
  end_by(second > 0 ? second : sig);
}

}  // namespace

void WindowSignals::start() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sigset_t waited;
  sigemptyset(&waited);
  for (const int sig : {SIGINT, SIGTERM}) {
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) sigaddset(&waited, sig);
  }
  open_ = std::make_shared<std::atomic<bool>>(false);
  if (pthread_sigmask(SIG_BLOCK, &waited, nullptr) != 0) return;
  try {
    std::thread(wait_for_signals, waited, open_).detach();
  } catch (const std::system_error&) {
    // No thread: the signals end the program as they would any other.
    pthread_sigmask(SIG_UNBLOCK, &waited, nullptr);
  }
}

void WindowSignals::window_open() {
  if (open_ != nullptr) open_->store(true);
}

}  // namespace vornula::window
