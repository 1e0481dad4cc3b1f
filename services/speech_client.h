// The speech service's client library (libspeechd), loaded when speech is
// asked for, and one connection through it. Only the speech's own thread
// calls it once it is open. A program built where the library's header was
// missing has no client: opening one says so.
#pragma once

#include <memory>
#include <string>

namespace vornula::services {

class SpeechClient {
 public:
  SpeechClient();
  SpeechClient(const SpeechClient&) = delete;
  SpeechClient& operator=(const SpeechClient&) = delete;
  ~SpeechClient();

  // Loads the library and connects as `program`; on failure, why (a phrase
  // for the line "<program>: no speech: <why>").
  bool open(const char* program, std::string& why);
  // Each false when the service did not take it (it has gone away).
  bool set_language(const char* code);
  bool say(const char* text);
  bool cancel();
  void close();
  // Breaks the connection off, from any thread, so that a call waiting
  // for the service's answer returns failed.
  void break_off();

  // The library's functions, found when it is loaded.
  struct Functions;

 private:
  void* connection_ = nullptr;  // the library's SPDConnection
  std::unique_ptr<Functions> functions_;
};

}  // namespace vornula::services
