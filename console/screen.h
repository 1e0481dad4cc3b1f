// The 80×25 DOS text screen as the games see it: cells of a CP437 code, a
// text colour and a background colour, a cursor and the colours in force.
// Nothing here talks to a terminal; back ends read this model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vornula {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

struct Cell {
  std::uint8_t code = ' ';
  std::uint8_t fg = 7;  // 0–15
  std::uint8_t bg = 0;  // 0–7
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  Screen() { clear(); }

  // All cells blank in the colours in force; cursor to column 1, row 1.
  void clear();
  // Columns 1–80, rows 1–25; values outside are clamped to the screen.
  void move(int column, int row);
  void set_text_colour(int colour) { fg_ = static_cast<std::uint8_t>(colour & 15); }
  void set_background(int colour) { bg_ = static_cast<std::uint8_t>(colour & 7); }

  // One CP437 code at the cursor. Writing into column 80 moves the cursor
  // to column 1 of the next row; a wrap on row 25 scrolls the screen.
  void put(std::uint8_t code);
  // A UTF-8 text placed as CP437 codes, one cell per character.
  void write(std::string_view utf8);
  // A signed integer in decimal, without padding.
  void write_int(long value);
  // Cursor to column 1 of the next row; on row 25 the screen scrolls.
  void end_line();

  // 1-based, as the games count.
  int column() const { return col_ + 1; }
  int row() const { return row_ + 1; }
  int text_colour() const { return fg_; }
  const Cell& at(int column, int row) const { return cells_[row - 1][column - 1]; }

  // The row as UTF-8 text (80 characters, trailing blanks kept unless `trim`).
  std::string row_text(int row, bool trim = true) const;

  // The whole screen as UTF-8 text, without allocating: each row without
  // its trailing blanks and ended by '\n', into `out`, which holds at
  // least kTextBytes. Returns how many bytes it wrote.
  static constexpr std::size_t kTextBytes = kRows * (kColumns * 3 + 1);
  std::size_t write_text(char* out) const;

  friend bool operator==(const Screen&, const Screen&) = default;

 private:
  void next_row();

  Cell cells_[kRows][kColumns];
  int col_ = 0;
  int row_ = 0;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
};

}  // namespace vornula
