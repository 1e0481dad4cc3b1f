// A speech service of the tests' own: it listens on a Unix socket where
// the speech client library finds it (SPEECHD_ADDRESS=unix_socket:PATH),
// speaks its line protocol as speech-dispatcher does, and records what its
// clients ask of it, in order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vornula::test {

class FakeSpeechService {
 public:
  using Heard = std::vector<std::string>;

  // Listens on `socket_path` (a path short enough for a socket's name).
  explicit FakeSpeechService(std::string socket_path);
  ~FakeSpeechService();
  FakeSpeechService(const FakeSpeechService&) = delete;
  FakeSpeechService& operator=(const FakeSpeechService&) = delete;

  // The value of SPEECHD_ADDRESS that leads a client here.
  std::string address() const { return "unix_socket:" + socket_path_; }
  // What the clients asked, in order: "LANGUAGE fi", "SAY <text>" (its
  // lines joined by \n), "CANCEL".
  Heard heard() const;
  // When each of heard() was received, in the same order.
  std::vector<std::chrono::steady_clock::time_point> heard_times() const;
  // Waits until `done` holds of what was heard, up to a limit far longer
  // than any test takes; whether it came to hold.
  bool wait_until(const std::function<bool(const Heard&)>& done,
                  std::chrono::seconds limit = std::chrono::seconds(30)) const;
  // The service ends: every connection and the socket are closed.
  void go_away();
  // The service stays, hears on and records, but never answers again (a
  // service that hangs).
  void fall_silent();

 private:
  void serve();
  void record(std::string what);
  bool silenced() const;

  std::string socket_path_;
  int listening_ = -1;
  int stop_pipe_[2] = {-1, -1};
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  Heard heard_;
  bool silent_ = false;
  std::vector<std::chrono::steady_clock::time_point> times_;
  std::thread thread_;
};

// The texts of "SAY <text>" of what was heard, in order.
std::vector<std::string> said(const FakeSpeechService::Heard& heard);
// What was said after the `n`th cancel and before the next, joined by
// '\n'; "<no cancel yet>" while that cancel has not come.
std::string said_after_cancel(const FakeSpeechService::Heard& heard, std::size_t n);

}  // namespace vornula::test
