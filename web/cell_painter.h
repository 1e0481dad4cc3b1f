// The text screen as the PC's VGA shows it: an RGBA picture of 720×400
// pixels, the 8×16 font in 9-pixel cells and the 16-colour text palette.
// Only cells that differ from the last picture are drawn again, and each
// row reports the span of columns it changed, so the page copies no more.
#pragma once

#include <cstdint>
#include <vector>

#include "screen.h"

namespace vornula::front {

inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;
inline constexpr int kPictureWidth = kColumns * kCellWidth;
inline constexpr int kPictureHeight = kRows * kCellHeight;

// The glyphs, in CP437 order, one byte a pixel row (compiled in from the
// console font at build time).
extern const std::uint8_t kFontGlyphs[256][16];

// Columns first..last (0-based, inclusive) of a row; empty when last < first.
struct ColumnSpan {
  int first = 0;
  int last = -1;
};

class CellPainter {
 public:
  CellPainter();

  // Draws `screen`; with `cursor`, the underline cursor stands in the cell
  // at the screen's cursor, as on the PC while a line is typed.
  void paint(const Screen& screen, bool cursor);

  // Row by row, 4 bytes a pixel (R, G, B, A).
  const std::uint32_t* pixels() const { return pixels_.data(); }
  // What the last paint changed on row `row` (0-based).
  const ColumnSpan& changed(int row) const { return changed_[row]; }

 private:
  void paint_cell(int column, int row, const Cell& cell, bool underline);

  std::vector<std::uint32_t> pixels_;
  Screen drawn_;
  bool anything_drawn_ = false;
  int cursor_column_ = -1;  // where the drawn cursor stands; -1: none
  int cursor_row_ = -1;
  ColumnSpan changed_[kRows];
};

}  // namespace vornula::front
