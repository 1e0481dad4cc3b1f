#include "terminal/program_main.h"

#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>

#include "services/language_setting.h"
#include "services/speech.h"
#include "services/spoken_backend.h"
#include "terminal/plain.h"
#include "terminal/terminal.h"
#include "terminal/transcript.h"

namespace vornula::terminal {

namespace {

// The exit code of a program ended by a failure of the system under it.
constexpr int kSystemFailure = 1;

// Shows the screen to an observer before the back end waits for the key.
class Observed final : public Backend {
 public:
  Observed(Backend& inner, KeyWaitObserver observe) : inner_(inner), observe_(observe) {}
  std::uint8_t read_key(const Screen& screen, KeyWait why) override {
    observe_(screen, why);
    return inner_.read_key(screen, why);
  }
  void tone_on(const Screen& screen, int hz) override { inner_.tone_on(screen, hz); }
  void tone_off() override { inner_.tone_off(); }
  void delay(const Screen& screen, int ms) override { inner_.delay(screen, ms); }
  void finish(const Screen& screen) override { inner_.finish(screen); }
  FileStore& files() override { return inner_.files(); }
  bool sound_switch(bool game_on) override { return inner_.sound_switch(game_on); }
  LanguageChoice language_choice() const override { return inner_.language_choice(); }

 private:
  Backend& inner_;
  KeyWaitObserver observe_;
};

// The game on `backend`, said by `speech` when there is one.
Outcome run_on(Backend& backend, GameProgram program, KeyWaitObserver observe, Language language,
               services::Speech* speech) {
  if (observe == nullptr) return services::run_said(backend, program, language, speech);
  Observed observed(backend, observe);
  return services::run_said(observed, program, language, speech);
}

int run_chosen(GameProgram program, KeyWaitObserver observe, Language language,
               services::Speech* speech) {
  // A reader that goes away makes the next write fail (Runtime error 101)
  // instead of killing the program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    TerminalBackend terminal(language);
    if (terminal.start()) {
      Outcome outcome;
      try {
        outcome = run_on(terminal, program, observe, language, speech);
      } catch (...) {
        // Whatever went wrong, the player gets the terminal back first.
        terminal.restore(nullptr);
        throw;
      }
      terminal.restore(nullptr);
      return services::report(outcome);
    }
  }
  TranscriptBackend transcript(STDIN_FILENO, STDOUT_FILENO);
  return services::report(run_on(transcript, program, observe, language, speech));
}

int run_main(GameProgram program, KeyWaitObserver observe, Language language,
             services::Speech* speech) {
  try {
    return run_chosen(program, observe, language, speech);
  } catch (const std::exception& failure) {
    // The system failed the program (no memory, no resource): the terminal
    // is restored by now, so the reason can be read there.
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, failure.what());
    return kSystemFailure;
  }
}

}  // namespace

int program_main(int argc, char** argv, const services::ProgramText& text, GameProgram program) {
  services::ProgramOptions options;
  if (const std::optional<int> ended = services::handle_command_line(argc, argv, text, options))
    return *ended;
  const Language language = services::language_to_play(options, text.name);
  // Speech connects before the terminal is the game's, so a reason for
  // its silence is read on a terminal as it was; a service that goes away
  // mid-game is told once the terminal is restored.
  std::optional<services::Speech> speech;
  if (options.speech) speech.emplace(text.name, language, services::SpeechLossNotice::when_asked);
  services::Speech* said = speech ? &*speech : nullptr;
  const int code = options.plain ? run_plain(program, language, said)
                                 : run_main(program, nullptr, language, said);
  if (speech) speech->tell_loss();
  return code;
}

int program_main_observed(GameProgram program, KeyWaitObserver observe, Language language) {
  return run_main(program, observe, language, nullptr);
}

}  // namespace vornula::terminal
