#include "window_program.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

namespace vornula::window {

namespace {

// The exit code of a program that could not open or keep its window.
constexpr int kWindowFailure = 1;

}  // namespace

int window_main(int argc, char** argv, const WindowGame& game) {
  Language language = Language::finnish;
  if (const std::optional<int> ended = front::handle_command_line(argc, argv, game.text, language))
    return *ended;
  try {
    // Made once, before the game: playing allocates nothing.
    const auto backend = std::make_unique<WindowBackend>();
    backend->open(game.text.title, game.icon);
    const Outcome outcome = run_game(*backend, game.play, language);
    if (outcome.failure_place == nullptr && outcome.exit_code == 0) backend->wait_after_end();
    backend->close();
    return front::report(outcome);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", game.text.name, failure.what());
    return kWindowFailure;
  }
}

}  // namespace vornula::window
