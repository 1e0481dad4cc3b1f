// The text screen as the PC's VGA shows it: an RGBA picture of 720×400
// pixels, the 8×16 font in 9-pixel cells and the 16-colour text palette.
// Only cells that differ from the last picture are drawn again, and each
// row reports the span of columns it changed, so a window or a page copies
// no more.
#pragma once

#include <cstdint>
#include <vector>

#include "console/screen.h"
#include "render/glyphs.h"

namespace vornula::render {

// Columns first..last (0-based, inclusive) of a row; empty when last < first.
struct ColumnSpan {
  int first = 0;
  int last = -1;
  bool empty() const { return last < first; }
};

class CellPainter {
 public:
  explicit CellPainter(const Glyphs& glyphs = kConsoleFont);

  // Draws `screen`; with `cursor`, the underline cursor stands in the cell
  // at the screen's cursor, as on the PC while a line is typed.
  void paint(const Screen& screen, bool cursor);

  // Row by row, 4 bytes a pixel (R, G, B, A).
  const std::uint32_t* pixels() const { return pixels_.data(); }
  // What the last paint changed on row `row` (0-based).
  const ColumnSpan& changed(int row) const { return changed_[row]; }
  // The last paint changed something.
  bool changed_any() const;

 private:
  void paint_cell(int column, int row, const Cell& cell, bool underline);

  const Glyphs& glyphs_;
  std::vector<std::uint32_t> pixels_;
  Screen drawn_;
  bool anything_drawn_ = false;
  int cursor_column_ = -1;  // where the drawn cursor stands; -1: none
  int cursor_row_ = -1;
  ColumnSpan changed_[kRows];
};

}  // namespace vornula::render
