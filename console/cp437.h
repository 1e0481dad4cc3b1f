// The DOS code page: every screen cell and every key is one CP437 code.
// Texts in the source are UTF-8; these helpers translate between the two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vornula {

// The glyph a code shows on a PC text screen (0 shows as a blank).
char32_t cp437_to_unicode(std::uint8_t code);

// The code that shows `c`, or -1 where CP437 has no such glyph.
// Control characters (below 32) are not glyphs here: they give -1.
int cp437_from_unicode(char32_t c);

// The nearest plain ASCII character for a code, for terminals that are not
// UTF-8; always exactly one column wide.
char cp437_to_ascii(std::uint8_t code);

// Decodes one UTF-8 character of `text` at `pos` and moves `pos` past it.
// A malformed sequence gives U+FFFD and consumes one byte.
char32_t next_utf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of `c` to `out` (room for 4 bytes); returns the
// number of bytes written.
int put_utf8(char32_t c, char* out);

}  // namespace vornula
