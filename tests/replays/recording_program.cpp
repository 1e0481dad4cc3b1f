// A game as the replays record it: the program's own transcript, with each
// screen's colour lines written between its text and its form feed. Built
// once per game, with RECORDED_GAME naming the game's program.
#include <unistd.h>

#include <csignal>

#include "game.h"
#include "program_main.h"
#include "run.h"
#include "screen_colours.h"
#include "transcript.h"

namespace {

class ColouredTranscript final : public vornula::front::TranscriptBackend {
 public:
  using TranscriptBackend::TranscriptBackend;

 private:
  void write_screen(const vornula::Screen& screen) override {
    char text[vornula::Screen::kTextBytes];
    write_out(text, screen.write_text(text));
    const std::string colours = vornula::test::replay::colour_lines(screen) + "\f\n";
    write_out(colours.data(), colours.size());
  }
};

}  // namespace

int main() {
  std::signal(SIGPIPE, SIG_IGN);
  ColouredTranscript transcript(STDIN_FILENO, STDOUT_FILENO);
  return vornula::front::report(vornula::run_game(transcript, RECORDED_GAME));
}
