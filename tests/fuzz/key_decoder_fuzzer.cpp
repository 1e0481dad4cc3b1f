// The terminal's key decoding on arbitrary input bytes: the terminal
// library reads them as a terminal's keys (escape sequences among them)
// and the decoder turns each into the PC's codes. Whatever the bytes, an
// extended key is always a 0 followed by a known scan code, and only
// Ctrl-C and Ctrl-Z interrupt or suspend.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "key_decoder.h"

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
    nodelay(stdscr, TRUE);
    set_escdelay(0);
  }
  int fds[2] = {-1, -1};
  SCREEN* screen = nullptr;
};

bool known_scan_code(std::uint8_t code) {
  return (code >= 59 && code <= 68) || code == 133 || code == 134 || code == 15 || code == 3 ||
         (code >= 71 && code <= 83 && code != 74 && code != 76 && code != 78);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static PipeTerminal terminal;
  // A pipe holds this much at once without blocking.
  if (size > 4096) return 0;
  if (size > 0 && ::write(terminal.fds[1], data, size) != static_cast<ssize_t>(size)) std::abort();
  vornula::KeyQueue keys;
  int characters_3_or_26 = 0;
  int interrupts = 0;
  for (;;) {
    wint_t value = 0;
    const int kind = wget_wch(stdscr, &value);
    if (kind == ERR) break;
    if (kind != KEY_CODE_YES && (value == 3 || value == 26)) ++characters_3_or_26;
    if (vornula::front::decode_terminal_key(kind == KEY_CODE_YES, static_cast<unsigned>(value), keys) !=
        vornula::front::TerminalKey::keys)
      ++interrupts;
  }
  if (interrupts != characters_3_or_26) std::abort();
  while (!keys.empty()) {
    if (keys.pop() == vornula::key::extended) {
      if (keys.empty() || !known_scan_code(keys.pop())) std::abort();
    }
  }
  return 0;
}
