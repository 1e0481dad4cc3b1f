#include "services/spoken_backend.h"

namespace vornula::services {

void SpokenBackend::say_new(const Screen& screen, bool key_wait) {
  const std::string_view words = narration_.hear(screen, key_wait, language_);
  if (!words.empty()) speech_.say(words, language_);
}

std::uint8_t SpokenBackend::read_key(const Screen& screen, KeyWait why) {
  say_new(screen, true);
  for (;;) {
    const std::uint8_t key = shown_.read_key(screen, why);
    // Whatever was being said, the player has moved on.
    speech_.cancel();
    if (key != kRepeatScreenKey) {
      narration_.key_read();
      return key;
    }
    speech_.say(narration_.whole(screen), language_);
  }
}

// The screens the game shows on its way (a title's, a tone's) are said as
// they come, without waiting for a key.
void SpokenBackend::tone_on(const Screen& screen, int hz) {
  say_new(screen, false);
  shown_.tone_on(screen, hz);
}

void SpokenBackend::delay(const Screen& screen, int ms) {
  say_new(screen, false);
  shown_.delay(screen, ms);
}

void SpokenBackend::finish(const Screen& screen) {
  say_new(screen, false);
  shown_.finish(screen);
}

Outcome run_said(Backend& backend, GameProgram program, Language language, Speech* speech) {
  if (speech == nullptr) return run_game(backend, program, language);
  SpokenBackend spoken(backend, *speech, language);
  return run_game(spoken, program, language);
}

}  // namespace vornula::services
