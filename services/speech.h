// Speech through the desktop's speech service (speech-dispatcher). The
// game hands its words over and goes on: a thread of the speech's own
// passes them to the service, so no frame, key or tone waits for it. The
// service's client library is loaded only when speech is asked for, and a
// missing library or service leaves the game playing in silence.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string_view>
#include <thread>

#include "console/language.h"
#include "services/speech_client.h"

namespace vornula::services {

// Where the line that says the service went away mid-game is written: on
// standard error at once, or when the program asks for it (the terminal's
// programs, whose standard error is the game's screen until they end).
enum class SpeechLossNotice { at_once, when_asked };

class Speech {
 public:
  // The most words waiting to be said at once; more are left unsaid.
  static constexpr std::size_t kCapacity = 16384;

  // How long the program's end waits for the last words to be taken
  // before it breaks the connection off (a service that hangs).
  static constexpr std::chrono::milliseconds kEndingWait{1000};

  // Connects to the service, its voice in `language`. Where it cannot,
  // one line on standard error says why ("<program>: no speech: …") and
  // nothing is said.
  Speech(const char* program, Language language, SpeechLossNotice notice);
  // The last words are passed on, for as long as kEndingWait.
  ~Speech();
  Speech(const Speech&) = delete;
  Speech& operator=(const Speech&) = delete;

  // Queues `words`, in `language`'s voice, after what is being said.
  void say(std::string_view words, Language language);
  // What is being said stops, and what waits to be said is dropped.
  void cancel();
  // Whether the service was reached and has not gone away since.
  bool speaking() const;
  // When the service went away mid-game and the line saying so waits to
  // be written, writes it.
  void tell_loss();

 private:
  void speak();
  bool pass_on(bool cancel, Language language, std::size_t length);
  void lose();

  const char* program_;
  const SpeechLossNotice notice_;
  SpeechClient client_;  // the speech thread's alone once it runs

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  // What the game has handed over and the thread has not yet taken.
  char waiting_[kCapacity] = {};
  std::size_t waiting_length_ = 0;
  Language waiting_language_;
  bool cancel_ = false;
  bool stop_ = false;
  bool ended_ = false;  // the speech thread has returned
  std::condition_variable ending_;
  bool lost_ = false;
  bool loss_told_ = false;

  // The speech thread's copy of what it is passing on, and the voice's
  // language as the service has it.
  char passing_[kCapacity + 1] = {};
  const char* voice_ = nullptr;
  std::thread thread_;
};

}  // namespace vornula::services
