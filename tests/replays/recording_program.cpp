// A game as the replays record it: the program's own transcript, with each
// screen's colour lines written between its text and its form feed, and
// with a screen also at every delay that shows something new, so that the
// title and the last words of a death, which no key waits for, are
// recorded too. Built once per game, with RECORDED_GAME naming the game's
// program.
#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>

#include "console/language.h"
#include "console/run.h"
#include RECORDED_GAME_HEADER  // the game this program records
#include "terminal/program_main.h"
#include "terminal/transcript.h"
#include "tests/replays/screen_colours.h"

namespace {

class ColouredTranscript final : public vornula::terminal::TranscriptBackend {
 public:
  using TranscriptBackend::TranscriptBackend;

 private:
  void delay(const vornula::Screen& screen, int) override {
    if (shown(screen) != last_written_) write_screen(screen);
  }

  void write_screen(const vornula::Screen& screen) override {
    last_written_ = shown(screen);
    const std::string block = last_written_ + "\f\n";
    write_out(block.data(), block.size());
  }

  // The screen's rows of text, then its colour lines.
  static std::string shown(const vornula::Screen& screen) {
    char text[vornula::Screen::kTextBytes];
    return std::string(text, screen.write_text(text)) + vornula::test::replay::colour_lines(screen);
  }

  std::string last_written_;
};

}  // namespace

// "--language=<code>" records the game in that language.
int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  constexpr std::string_view kOption = "--language=";
  const std::string_view argument = argc > 1 ? argv[1] : "";
  const vornula::Language language = argument.starts_with(kOption)
                                         ? vornula::language_of(argument.substr(kOption.size()))
                                               .value_or(vornula::Language::finnish)
                                         : vornula::Language::finnish;
  ColouredTranscript transcript(STDIN_FILENO, STDOUT_FILENO);
  return vornula::services::report(vornula::run_game(transcript, RECORDED_GAME, language));
}
