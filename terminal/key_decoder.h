// The keys of a real terminal in the PC's codes: what the terminal library
// reads (a byte of a character, or a key of its own such as an arrow)
// becomes one CP437 code, an extended key's 0 and scan code, or nothing.
#pragma once

#include <cstdint>

#include "console/keys.h"

namespace vornula::terminal {

enum class TerminalKey {
  keys,       // whatever codes it gives are in the queue (maybe none)
  interrupt,  // Ctrl-C: the program ends at once
  suspend,    // Ctrl-Z: the program stops until fg
  quit,       // Ctrl-\: the program ends at once
};

// The most codes one byte or key can give (a broken sequence's held
// bytes, an Escape held for a possible Alt and the new key itself).
inline constexpr std::size_t kMostCodesPerInput = 12;

// `is_key_code` is true for the library's own keys (KEY_UP, …), false for
// a character; `value` is the key or the character's Unicode value.
TerminalKey decode_terminal_key(bool is_key_code, unsigned value, KeyQueue& out);

// Turns the terminal's bytes into keys, whatever charset it sends: a whole
// UTF-8 sequence is its character, and any other byte above ASCII is a
// character of the locale's 8-bit charset (Latin-1 where the locale has
// none), so a byte that fits no sequence never swallows the keys after
// it. An Escape that comes with a letter or digit in the same burst is
// Alt with that key, as the terminal sends it; alone it is the Escape key.
class TerminalKeyDecoder {
 public:
  // A byte of the terminal's text, as the library read it.
  TerminalKey feed_byte(std::uint8_t byte, KeyQueue& out);
  // A key of the library's own (KEY_UP, …).
  TerminalKey feed_key(unsigned code, KeyQueue& out);
  // Nothing more has come for now: a held Escape is the Escape key, and
  // an unfinished sequence is its bytes, each a character.
  void end_of_burst(KeyQueue& out);
  // Part of a UTF-8 sequence is held: the rest may still be on its way.
  bool mid_character() const { return held_ > 0; }

 private:
  TerminalKey character(char32_t c, KeyQueue& out);
  void release_held_bytes(KeyQueue& out);

  std::uint8_t bytes_[4] = {};
  int held_ = 0;      // bytes of an unfinished UTF-8 sequence
  int expected_ = 0;  // the sequence's length
  bool escape_held_ = false;
};

}  // namespace vornula::terminal
