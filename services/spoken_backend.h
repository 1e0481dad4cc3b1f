// A back end that says the screen as well as showing it: wrapped round
// the one that shows it, it hands each wait's new words to the speech,
// and a key cancels what is still being said. Ctrl+R says the whole
// screen again and never reaches the game. The terminal's and the
// window's programs wrap their back ends in it when --speech asks.
#pragma once

#include <cstdint>

#include "console/backend.h"
#include "console/narration.h"
#include "console/run.h"
#include "services/speech.h"

namespace vornula::services {

// The key that says the screen again: Ctrl+R, as the PC's control code.
inline constexpr std::uint8_t kRepeatScreenKey = 0x12;

class SpokenBackend final : public Backend {
 public:
  SpokenBackend(Backend& shown, Speech& speech, Language language)
      : shown_(shown), speech_(speech), language_(language) {}

  std::uint8_t read_key(const Screen& screen, KeyWait why) override;
  void tone_on(const Screen& screen, int hz) override;
  void tone_off() override { shown_.tone_off(); }
  void delay(const Screen& screen, int ms) override;
  void finish(const Screen& screen) override;
  FileStore& files() override { return shown_.files(); }
  bool sound_switch(bool game_on) override { return shown_.sound_switch(game_on); }
  LanguageChoice language_choice() const override { return shown_.language_choice(); }

 private:
  // Says what is new on `screen`; `key_wait` when the game waits for the
  // player there.
  void say_new(const Screen& screen, bool key_wait);

  Backend& shown_;
  Speech& speech_;
  const Language language_;
  Narration narration_;
};

// The game on `backend`, said by `speech` where there is one.
Outcome run_said(Backend& backend, GameProgram program, Language language, Speech* speech);

}  // namespace vornula::services
