// The window's opening with a time limit of its own. The display's library
// that loses one of its own allocations may then wait for a reply that
// never comes, past the probe that found the display answering; after the
// limit the program ends with its reason rather than hang unseen.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vornula::window {

class OpeningLimit {
 public:
  // Unless ended first, writes "NAME: cannot open a window: …" to
  // `report_fd` and ends the process with `exit_code` after `limit`.
  OpeningLimit(std::chrono::seconds limit, const char* name, int report_fd, int exit_code);
  ~OpeningLimit();  // the opening is over, however it went
  OpeningLimit(const OpeningLimit&) = delete;
  OpeningLimit& operator=(const OpeningLimit&) = delete;

 private:
  void watch();

  std::chrono::seconds limit_;
  const char* name_;
  int report_fd_;
  int exit_code_;
  std::mutex guard_;
  std::condition_variable over_;
  bool done_ = false;
  std::thread watcher_;
};

}  // namespace vornula::window
