// The keys of a real terminal in the PC's codes: what the terminal library
// reads (a character, or a key of its own such as an arrow) becomes one
// CP437 code, an extended key's 0 and scan code, or nothing.
#pragma once

#include "keys.h"

namespace vornula::front {

enum class TerminalKey {
  keys,       // whatever codes it gives are in the queue (maybe none)
  interrupt,  // Ctrl-C: the program ends at once
  suspend,    // Ctrl-Z: the program stops until fg
};

// `is_key_code` is true for the library's own keys (KEY_UP, …), false for
// a character; `value` is the key or the character's Unicode value.
TerminalKey decode_terminal_key(bool is_key_code, unsigned value, KeyQueue& out);

}  // namespace vornula::front
