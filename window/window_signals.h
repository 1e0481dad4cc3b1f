// Ctrl-C in the terminal the window was started from, and SIGTERM. SDL's
// own handlers would take them before the display is even reached, and a
// display that never answers would then hold the program past every
// signal; so SDL is told to leave them, and a thread of the window's waits
// for them instead: until the window is open, one ends the program as it
// would any program, and after, it closes the window as Ctrl-C in it does.
#pragma once

#include <atomic>
#include <memory>

namespace vornula::window {

class WindowSignals {
 public:
  // Blocks SIGINT and SIGTERM (those not ignored: a game started in the
  // background of a shell keeps Ctrl-C ignored) in this thread and every
  // thread started after it, and starts the thread that waits for them.
  // Called before any other thread.
  void start();
  // From now on a signal is the window's close.
  void window_open();

 private:
  std::shared_ptr<std::atomic<bool>> open_;
};

}  // namespace vornula::window
