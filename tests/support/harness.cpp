/*
 * Reads a screen back as text, colours and a divider's row, and counts a console's tones, so that
 * tests can compare plain values.
 */
#include "tests/support/harness.h"

#include "tests/support/turns.h"

namespace vornula::test {

std::string dump(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    out += std::to_string(row) + (row < 10 ? " |" : "|");
    out += screen.row_text(row);
    out += '\n';
  }
  return out;
}

int colour_of(const Screen& screen, int row, const std::string& text) {
  const std::string line = screen.row_text(row, false);
  const auto at = line.find(text);
  if (at == std::string::npos) return -1;
  // Count the characters (not bytes) before the match to find its column.
  int column = 1;
  // UTF-8 continuation bytes (10xxxxxx) are skipped: in "äb" the "b" is at byte 2, yet its column
  // is 2, counted from 1.
  for (std::size_t i = 0; i < at; ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  return screen.at(column, row).fg;
}

std::string colours_at(const Screen& screen, int column, int row) {
  const Cell& cell = screen.at(column, row);
  return std::string(colour::colour_name(cell.fg)) + " on " + colour::colour_name(cell.bg);
}

// The row's text must be exactly 79 dashes and its first cell in colour 9; the topmost such row
// wins, -1 if none.
int divider_row(const Screen& screen) {
  const std::string line(79, '-');
  for (int r = 1; r <= kRows; ++r)
    if (screen.row_text(r) == line && screen.at(1, r).fg == 9) return r;
  return -1;
}

int tones_of(const virtual_console::VirtualConsole& vc, int hz) {
  int n = 0;
  for (const virtual_console::ToneRecord& t : vc.tones()) n += t.hz == hz;
  return n;
}

}  // namespace vornula::test
