#include "window/window_program.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

#include "services/deadly_signals.h"
#include "services/language_setting.h"
#include "services/speech.h"
#include "services/spoken_backend.h"
#include "window/opening_limit.h"

namespace vornula::window {

namespace {

// The exit code of a program that could not open or keep its window.
constexpr int kWindowFailure = 1;
// Far more than any opening takes, on a machine busy with other work too.
constexpr auto kOpeningLimit = std::chrono::seconds(10);

// While the window opens, what the libraries under it write on standard
// error is set aside: the display's library ends the program with words
// of its own when it runs out of memory, and the reason shown is then the
// program's own line. Process-wide, as exit() is.
struct Opening {
  const char* name = nullptr;
  int saved_stderr = -1;
  int aside = -1;
};
Opening opening;

void copy_aside(int to) {
  char buffer[4096];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(opening.aside, buffer, sizeof buffer, at);
    if (n <= 0 || ::write(to, buffer, static_cast<std::size_t>(n)) != n) return;
    at += n;
  }
}

// Standard error back. What was set aside is shown after an opening
// that went well; after one that failed, the program's own line is the
// reason, and here, when the libraries ran out of memory, it is written.
void end_opening(bool opened, bool out_of_memory) {
  if (opening.saved_stderr < 0) return;
  ::dup2(opening.saved_stderr, STDERR_FILENO);
  ::close(opening.saved_stderr);
  opening.saved_stderr = -1;
  if (opened) copy_aside(STDERR_FILENO);
  if (out_of_memory)
    std::fprintf(stderr, "%s: cannot open a window: %s\n", opening.name, std::strerror(ENOMEM));
  ::close(opening.aside);
  opening.aside = -1;
}

extern "C" void at_exit_while_opening() {
  const bool out_of_memory = errno == ENOMEM;
  end_opening(!out_of_memory, out_of_memory);
}

void begin_opening(const char* name) {
  opening.name = name;
  [[maybe_unused]] static const bool at_exit = [] {
    std::atexit(at_exit_while_opening);
    return true;
  }();
  opening.aside = ::memfd_create("vornula-stderr", MFD_CLOEXEC);
  if (opening.aside < 0) return;
  opening.saved_stderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (opening.saved_stderr < 0) {
    ::close(opening.aside);
    opening.aside = -1;
    return;
  }
  ::dup2(opening.aside, STDERR_FILENO);
}

// Opens the window; false when a library faulted on an allocation that
// failed (the backend is then half made, and left as it is).
bool open_window(WindowBackend& backend, const WindowGame& game) {
  services::install_deadly_signal_handlers();
  begin_opening(game.text.name);
  bool opened = false;
  try {
    const OpeningLimit limit(kOpeningLimit, game.text.name,
                             opening.saved_stderr >= 0 ? opening.saved_stderr : STDERR_FILENO,
                             kWindowFailure);
    opened = services::survives_memory_fault(
        [&] { backend.open(game.text.name, game.text.title, game.icon); });
  } catch (const std::bad_alloc&) {
    opened = false;  // the reason is the same as a fault's
  } catch (...) {
    end_opening(false, false);
    throw;
  }
  end_opening(opened, !opened);
  return opened;
}

}  // namespace

int window_main(int argc, char** argv, const WindowGame& game) {
  services::ProgramOptions options;
  if (const std::optional<int> ended =
          services::handle_command_line(argc, argv, game.text, options))
    return *ended;
  const Language language = services::language_to_play(options, game.text.name);
  // Its standard error is not the game's screen: a reason for silence, or
  // a service that goes away mid-game, is told there at once.
  std::optional<services::Speech> speech;
  if (options.speech) speech.emplace(game.text.name, language, services::SpeechLossNotice::at_once);
  try {
    // Made once, before the game: playing allocates nothing.
    auto backend = std::make_unique<WindowBackend>();
    if (!open_window(*backend, game)) {
      // Its reason is shown; a half-made window is not closed.
      [[maybe_unused]] WindowBackend* left = backend.release();
      return kWindowFailure;
    }
    const Outcome outcome =
        services::run_said(*backend, game.play, language, speech ? &*speech : nullptr);
    if (outcome.failure_place == nullptr && outcome.exit_code == 0)
      backend->wait_after_end(language);
    backend->close();
    return services::report(outcome);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", game.text.name, failure.what());
    return kWindowFailure;
  }
}

}  // namespace vornula::window
