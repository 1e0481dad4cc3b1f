/*
 * Translates between CP437 codes, Unicode, plain ASCII and UTF-8. One constant table of 256 glyphs
 * serves both directions: indexed by a code it gives the character, searched by a character it
 * gives the code, and the ASCII fallback reads accented letters through it. The UTF-8 pair never
 * touches the table but deals in code points, so source text passes through next_utf8 and then
 * cp437_from_unicode, and a code goes out through cp437_to_unicode and put_utf8.
 */
#include "console/cp437.h"

namespace vornula {
namespace {

// Laid out by hand: sixteen code points a row, as the code page is drawn.
// clang-format off
constexpr char32_t kGlyphs[256] = {
    // 0x00–0x1F: the PC's glyphs for the control codes (NUL shows blank).
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20–0x7F: ASCII, with the house at 0x7F.
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80–0xFF
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};
// clang-format on

}  // namespace

char32_t cp437_to_unicode(std::uint8_t code) { return kGlyphs[code]; }

// Printable ASCII maps to itself, so only the upper half is searched: é is found at 0x82. The
// glyphs of 0x01–0x1F, such as ☺, are not looked for and give -1.
int cp437_from_unicode(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<int>(c);
  if (c == U'⌂') return 0x7F;
  for (int code = 0x80; code < 0x100; ++code)
    if (kGlyphs[code] == c) return code;
  return -1;
}

char cp437_to_ascii(std::uint8_t code) {
  if (code >= 0x20 && code < 0x7F) return static_cast<char>(code);
  // NUL shows blank, so it becomes a space; the other low glyphs and the house share one star.
  if (code < 0x20 || code == 0x7F) return code == 0 ? ' ' : '*';
  switch (code) {
    case 0x80: return 'C';
    case 0x8E:
    case 0x8F: return 'A';
    case 0x90: return 'E';
    case 0x92: return 'A';
    case 0x99: return 'O';
    case 0x9A: return 'U';
    case 0xA5: return 'N';
    case 0xB0: return '.';
    case 0xB1: return ':';
    case 0xB2:
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
    case 0xFE: return '#';
    case 0xFF: return ' ';
    default: break;
  }
  // The shades just below this range and the blocks just above it have already returned, so only
  // frame lines arrive here.
  if (code >= 0xB3 && code <= 0xDA) {
    // Box drawing: verticals '|', horizontals '-', corners and joins '+'.
    switch (code) {
      case 0xB3:
      case 0xBA: return '|';
      case 0xC4:
      case 0xCD: return '-';
      default: return '+';
    }
  }
  // The remaining codes are matched by glyph, not number: 0xA0 is á and gives 'a'.
  const char32_t u = kGlyphs[code];
  if (u >= U'à' && u <= U'å') return 'a';
  if (u == U'ä' || u == U'â' || u == U'á' || u == U'æ' || u == U'ª' || u == U'α') return 'a';
  if (u == U'é' || u == U'è' || u == U'ê' || u == U'ë' || u == U'ε') return 'e';
  if (u == U'ï' || u == U'î' || u == U'ì' || u == U'í') return 'i';
  if (u == U'ö' || u == U'ô' || u == U'ò' || u == U'ó' || u == U'º') return 'o';
  if (u == U'ü' || u == U'û' || u == U'ù' || u == U'ú' || u == U'µ') return 'u';
  if (u == U'ç') return 'c';
  if (u == U'ñ' || u == U'ⁿ') return 'n';
  if (u == U'ÿ') return 'y';
  if (u == U'ß') return 's';
  // Signs with no near letter, such as ½ or π, still fill their one column.
  return '?';
}

// The lead byte's high bits tell how many continuation bytes follow, each adding six bits: C3 A4
// gives 3, then 3 << 6 | 0x24 = 0xE4, ä. `pos` must be inside `text` on entry.
char32_t next_utf8(std::string_view text, std::size_t& pos) {
  // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  // The last byte needed stands at pos + extra: a three-byte lead at 4 in a text of 6 bytes needs
  // index 6, so it is cut short.
  if (pos + static_cast<std::size_t>(extra) >= text.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char b = byte(pos + static_cast<std::size_t>(i));
    if ((b & 0xC0) != 0x80) {
      // Only the lead is skipped, so the byte that broke the sequence is decoded afresh: C3 41
      // gives U+FFFD, then 'A'.
      ++pos;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return c;
}

// The length follows from the bits needed: up to 7, 11, 16 or more. ║, U+2551, takes three bytes,
// E2 95 91. No NUL is added after them.
int put_utf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

}  // namespace vornula
