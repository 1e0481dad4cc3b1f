#include "key_decoder.h"

#include <cstdint>

#include "cp437.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace vornula::front {

namespace {

// The extended keys of the PC: the library's key → scan code.
constexpr struct {
  int curses;
  std::uint8_t scan;
} kExtendedKeys[] = {
    {KEY_UP, scan::up},         {KEY_DOWN, scan::down},       {KEY_LEFT, scan::left},
    {KEY_RIGHT, scan::right},   {KEY_HOME, scan::home},       {KEY_END, scan::end},
    {KEY_PPAGE, scan::page_up}, {KEY_NPAGE, scan::page_down}, {KEY_IC, scan::insert},
    {KEY_DC, scan::del},        {KEY_F(11), scan::f11},       {KEY_F(12), scan::f12},
    {KEY_BTAB, 15},
};

}  // namespace

TerminalKey decode_terminal_key(bool is_key_code, unsigned value, KeyQueue& out) {
  if (is_key_code) {
    if (value == KEY_ENTER) out.push(key::enter);
    if (value == KEY_BACKSPACE) out.push(key::backspace);
    if (value >= static_cast<unsigned>(KEY_F(1)) && value <= static_cast<unsigned>(KEY_F(10)))
      out.push_extended(static_cast<std::uint8_t>(scan::f1 + (value - KEY_F(1))));
    for (const auto& k : kExtendedKeys)
      if (value == static_cast<unsigned>(k.curses)) out.push_extended(k.scan);
    // Any other key of the library (a resize among them) has no PC code.
    return TerminalKey::keys;
  }
  // In raw mode Ctrl-C and Ctrl-Z arrive as characters: they interrupt and
  // suspend the program as the terminal's own keys would.
  if (value == 3) return TerminalKey::interrupt;
  if (value == 26) return TerminalKey::suspend;
  if (value == 0) {
    // Ctrl-@ (Ctrl-Space): the PC gives it as an extended key.
    out.push_extended(3);
  } else if (value == '\r' || value == '\n') {
    out.push(key::enter);
  } else if (value == 127) {
    out.push(key::backspace);
  } else if (value < 0x80) {
    out.push(static_cast<std::uint8_t>(value));
  } else {
    const int code = cp437_from_unicode(static_cast<char32_t>(value));
    if (code >= 0x80) out.push(static_cast<std::uint8_t>(code));
  }
  return TerminalKey::keys;
}

}  // namespace vornula::front
