#include "terminal/key_decoder.h"

#include <cwchar>

#include "console/cp437.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace vornula::terminal {

namespace {

// The extended keys of the PC: the library's key → scan code.
constexpr struct {
  int curses;
  std::uint8_t scan;
} kExtendedKeys[] = {
    {KEY_UP, scan::up},
    {KEY_DOWN, scan::down},
    {KEY_LEFT, scan::left},
    {KEY_RIGHT, scan::right},
    {KEY_HOME, scan::home},
    {KEY_END, scan::end},
    {KEY_PPAGE, scan::page_up},
    {KEY_NPAGE, scan::page_down},
    {KEY_IC, scan::insert},
    {KEY_DC, scan::del},
    {KEY_F(11), scan::f11},
    {KEY_F(12), scan::f12},
    {KEY_BTAB, 15},
};

// The length of the UTF-8 sequence `lead` starts, or 0 when it starts none.
int sequence_length(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

char32_t decode_sequence(const std::uint8_t* bytes, int length) {
  char32_t c = bytes[0] & (0x7F >> length);
  for (int i = 1; i < length; ++i) c = (c << 6) | (bytes[i] & 0x3F);
  return c;
}

// A sequence spells a character only in its shortest form and outside the
// surrogates: a longer spelling of 3 is no Ctrl-C.
bool well_formed(char32_t c, int length) {
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return c >= kSmallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// A byte of an 8-bit charset: the locale's where it has one, else Latin-1
// (ä ö å Ä Ö Å are the same in Latin-1 and Latin-9).
char32_t eight_bit_character(std::uint8_t byte) {
  const std::wint_t c = std::btowc(byte);
  return c == WEOF ? char32_t{byte} : static_cast<char32_t>(c);
}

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
  // In raw mode Ctrl-C, Ctrl-Z and Ctrl-\ arrive as characters: they
  // interrupt, suspend and quit the program as the terminal's own keys
  // would.
  if (value == 3) return TerminalKey::interrupt;
  if (value == 26) return TerminalKey::suspend;
  if (value == 28) return TerminalKey::quit;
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

TerminalKey TerminalKeyDecoder::feed_byte(std::uint8_t byte, KeyQueue& out) {
  if (held_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      bytes_[held_++] = byte;
      if (held_ < expected_) return TerminalKey::keys;
      const char32_t c = decode_sequence(bytes_, expected_);
      if (!well_formed(c, expected_)) {
        // Not a character: its bytes are 8-bit characters, as when broken.
        release_held_bytes(out);
        return TerminalKey::keys;
      }
      held_ = 0;
      return character(c, out);
    }
    // The sequence is broken: its bytes were 8-bit characters after all.
    release_held_bytes(out);
  }
  if (byte < 0x80) return character(byte, out);
  expected_ = sequence_length(byte);
  if (expected_ == 0) return character(eight_bit_character(byte), out);
  bytes_[0] = byte;
  held_ = 1;
  return TerminalKey::keys;
}

TerminalKey TerminalKeyDecoder::feed_key(unsigned code, KeyQueue& out) {
  end_of_burst(out);
  return decode_terminal_key(true, code, out);
}

void TerminalKeyDecoder::end_of_burst(KeyQueue& out) {
  release_held_bytes(out);
  if (escape_held_) out.push(key::escape);
  escape_held_ = false;
}

void TerminalKeyDecoder::release_held_bytes(KeyQueue& out) {
  const int held = held_;
  held_ = 0;
  // Bytes above ASCII: never Ctrl-C, Ctrl-Z or Ctrl-\.
  for (int i = 0; i < held; ++i) character(eight_bit_character(bytes_[i]), out);
}

TerminalKey TerminalKeyDecoder::character(char32_t c, KeyQueue& out) {
  if (escape_held_) {
    escape_held_ = false;
    if (const int scan = alt_scan_code(c); scan >= 0) {
      out.push_extended(static_cast<std::uint8_t>(scan));
      return TerminalKey::keys;
    }
    out.push(key::escape);
  }
  if (c == key::escape) {
    escape_held_ = true;
    return TerminalKey::keys;
  }
  return decode_terminal_key(false, static_cast<unsigned>(c), out);
}

}  // namespace vornula::terminal
