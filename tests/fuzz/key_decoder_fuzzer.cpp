// The terminal's key decoding on arbitrary input bytes: the terminal
// library reads them as a terminal's keys (escape sequences among them)
// and the decoder turns each into the PC's codes. Whatever the bytes, an
// extended key is always a 0 followed by a known scan code, and only
// Ctrl-C, Ctrl-Z and Ctrl-\ interrupt, suspend or quit.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "terminal/key_decoder.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace {

// One terminal for the whole run, reading from a pipe that each input
// fills; its output goes nowhere.
struct PipeTerminal {
  PipeTerminal() {
    if (::pipe(fds) != 0) std::abort();
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    FILE* in = ::fdopen(fds[0], "r");
    FILE* out = std::fopen("/dev/null", "w");
    screen = newterm("xterm-256color", out, in);
    if (screen == nullptr) std::abort();
    set_term(screen);
    raw();
    noecho();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    set_escdelay(0);
  }
  int fds[2] = {-1, -1};
  SCREEN* screen = nullptr;
};

bool known_scan_code(std::uint8_t code) {
  const bool alt = (code >= 16 && code <= 25) || (code >= 30 && code <= 38) ||
                   (code >= 44 && code <= 50) || (code >= 120 && code <= 131);
  return alt || (code >= 59 && code <= 68) || code == 133 || code == 134 || code == 15 ||
         code == 3 || (code >= 71 && code <= 83 && code != 74 && code != 76 && code != 78);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static PipeTerminal terminal;
  // A pipe holds this much at once without blocking.
  if (size > 4096) return 0;
  if (size > 0 && ::write(terminal.fds[1], data, size) != static_cast<ssize_t>(size)) std::abort();
  vornula::KeyQueue keys;
  vornula::terminal::TerminalKeyDecoder decoder;
  int control_bytes = 0;  // 3, 26 and 28 as characters
  int events = 0;
  for (;;) {
    const int c = wgetch(stdscr);
    if (c == ERR) break;
    if (c == 3 || c == 26 || c == 28) ++control_bytes;
    const auto event = c >= KEY_MIN ? decoder.feed_key(static_cast<unsigned>(c), keys)
                                    : decoder.feed_byte(static_cast<std::uint8_t>(c), keys);
    if (event != vornula::terminal::TerminalKey::keys) ++events;
  }
  decoder.end_of_burst(keys);
  if (events != control_bytes) std::abort();
  while (!keys.empty()) {
    if (keys.pop() == vornula::key::extended) {
      if (keys.empty() || !known_scan_code(keys.pop())) std::abort();
    }
  }
  return 0;
}
