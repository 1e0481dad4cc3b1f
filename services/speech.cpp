#include "services/speech.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "services/shown_text.h"

namespace vornula::services {

namespace {

// The language's code as the service takes it ("fi"); the names' codes
// are string literals, so each ends in a null.
const char* code_of(Language language) { return name_of(language).code.data(); }

// How much of `words` fits in `room` bytes without cutting a character.
std::size_t fitting(std::string_view words, std::size_t room) {
  if (words.size() <= room) return words.size();
  std::size_t n = room;
  while (n > 0 && (static_cast<unsigned char>(words[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace

Speech::Speech(const char* program, Language language, SpeechLossNotice notice)
    : program_(program), notice_(notice), waiting_language_(language) {
  std::string why;
  if (!client_.open(program, why)) {
    std::fprintf(stderr, "%s: no speech: %s\n", program, shown(why).c_str());
    lost_ = loss_told_ = true;  // nothing to tell later: it never spoke
    return;
  }
  // The thread takes no signal: the game's handlers run where they always
  // have, and a write to a service that went away fails instead of ending
  // the program (the thread inherits the mask it is started under).
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  thread_ = std::thread([this] {
    speak();
    {
      const std::lock_guard lock(mutex_);
      ended_ = true;
    }
    ending_.notify_one();
  });
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

Speech::~Speech() {
  if (thread_.joinable()) {
    std::unique_lock lock(mutex_);
    stop_ = true;
    wake_.notify_one();
    // A service that takes no more leaves the thread waiting for its
    // answer: the connection broken off, the wait ends and the game with it.
    if (!ending_.wait_for(lock, kEndingWait, [this] { return ended_; })) client_.break_off();
    lock.unlock();
    thread_.join();
  }
  client_.close();
}

void Speech::say(std::string_view words, Language language) {
  if (words.empty()) return;
  {
    const std::lock_guard lock(mutex_);
    if (lost_) return;
    // After words not yet taken, on a line of their own.
    std::size_t at = waiting_length_;
    if (at > 0 && at < kCapacity) waiting_[at++] = '\n';
    const std::size_t n = fitting(words, kCapacity - at);
    std::memcpy(waiting_ + at, words.data(), n);
    waiting_length_ = at + n;
    waiting_language_ = language;
  }
  wake_.notify_one();
}

void Speech::cancel() {
  {
    const std::lock_guard lock(mutex_);
    if (lost_) return;
    cancel_ = true;
    waiting_length_ = 0;
  }
  wake_.notify_one();
}

bool Speech::speaking() const {
  const std::lock_guard lock(mutex_);
  return !lost_;
}

void Speech::tell_loss() {
  {
    const std::lock_guard lock(mutex_);
    if (!lost_ || loss_told_) return;
    loss_told_ = true;
  }
  std::fprintf(stderr, "%s: speech stopped: the speech service went away\n", program_);
}

// The speech thread: takes what the game handed over and passes it on,
// until the program ends or the service goes away. Words still waiting
// when the program ends are passed on, so its last screen is said.
void Speech::speak() {
  for (;;) {
    bool cancel = false;
    bool stop = false;
    Language language;
    std::size_t length = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || cancel_ || waiting_length_ > 0; });
      stop = stop_;
      cancel = cancel_;
      cancel_ = false;
      length = waiting_length_;
      waiting_length_ = 0;
      language = waiting_language_;
      std::memcpy(passing_, waiting_, length);
    }
    passing_[length] = '\0';
    if (!pass_on(cancel, language, length)) return lose();
    if (stop) return;
  }
}

bool Speech::pass_on(bool cancel, Language language, std::size_t length) {
  if (cancel && !client_.cancel()) return false;
  if (length == 0) return true;
  const char* code = code_of(language);
  if (voice_ == nullptr || std::strcmp(voice_, code) != 0) {
    if (!client_.set_language(code)) return false;
    voice_ = code;
  }
  return client_.say(passing_);
}

void Speech::lose() {
  {
    const std::lock_guard lock(mutex_);
    lost_ = true;
    waiting_length_ = 0;
  }
  if (notice_ == SpeechLossNotice::at_once) tell_loss();
}

}  // namespace vornula::services
