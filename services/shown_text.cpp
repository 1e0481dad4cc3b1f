/*
 * Escapes text one byte at a time, so a UTF-8 ä comes out as \xC3\xA4.
 */
#include "services/shown_text.h"

#include <cstdio>

namespace vornula::services {

std::string shown(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      out += static_cast<char>(byte);
    } else {
      // Four characters and the null; byte being unsigned keeps %02X to two digits.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out;
}

}  // namespace vornula::services
