/*
 * Keeps a grid of cells and a zero-based cursor. Text, numbers and single codes all go through
 * put, which leaves wrapping and scrolling to next_row. The reading side turns the codes back into
 * UTF-8 and leaves the cursor alone.
 */
#include "console/screen.h"

#include <algorithm>

#include "console/cp437.h"

namespace vornula {

void Screen::clear() {
  for (auto& line : cells_)
    for (auto& cell : line) cell = Cell{' ', fg_, bg_};
  col_ = 0;
  row_ = 0;
}

void Screen::move(int column, int row) {
  col_ = std::clamp(column, 1, kColumns) - 1;
  row_ = std::clamp(row, 1, kRows) - 1;
}

void Screen::next_row() {
  col_ = 0;
  if (row_ < kRows - 1) {
    ++row_;
    return;
  }
  // The top row is lost; the new bottom row is blank in the colours in force.
  for (int r = 0; r < kRows - 1; ++r)
    std::copy(std::begin(cells_[r + 1]), std::end(cells_[r + 1]), std::begin(cells_[r]));
  for (auto& cell : cells_[kRows - 1]) cell = Cell{' ', fg_, bg_};
}

void Screen::put(std::uint8_t code) {
  cells_[row_][col_] = Cell{code, fg_, bg_};
  // The wrap happens at once, so the cursor rests on a cell inside the grid when the next code
  // comes.
  if (++col_ == kColumns) next_row();
}

void Screen::write(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    const int code = cp437_from_unicode(next_utf8(utf8, pos));
    put(static_cast<std::uint8_t>(code < 0 ? '?' : code));
  }
}

void Screen::write_int(long value) {
  char digits[24];
  int n = 0;
  // Work on the negative side so that the most negative value also prints.
  long v = value < 0 ? value : -value;
  // The body runs once even for 0, which prints as one digit. For 42, v is -42: the remainder -2
  // gives '2', then v is -4 and gives '4', so the digits are put in reverse.
  do {
    digits[n++] = static_cast<char>('0' - v % 10);
    v /= 10;
  } while (v != 0);
  if (value < 0) put('-');
  while (n > 0) put(static_cast<std::uint8_t>(digits[--n]));
}

void Screen::end_line() { next_row(); }

std::string Screen::row_text(int row, bool trim) const {
  std::string out;
  out.reserve(kColumns * 3);
  char buf[4];
  for (const Cell& cell : cells_[row - 1])
    out.append(buf, static_cast<std::size_t>(put_utf8(cp437_to_unicode(cell.code), buf)));
  if (trim) {
    const auto last = out.find_last_not_of(' ');
    // A row of spaces alone gives npos and is erased whole.
    out.erase(last == std::string::npos ? 0 : last + 1);
  }
  return out;
}

std::size_t Screen::write_text(char* out) const {
  std::size_t size = 0;
  for (const auto& cells : cells_) {
    // Only the code counts, so trailing spaces on a coloured background are dropped too; a blank
    // row leaves 0 and adds just its '\n'.
    int last = kColumns;
    while (last > 0 && cells[last - 1].code == ' ') --last;
    for (int column = 0; column < last; ++column)
      size += static_cast<std::size_t>(put_utf8(cp437_to_unicode(cells[column].code), out + size));
    out[size++] = '\n';
  }
  return size;
}

}  // namespace vornula
