/*
 * Turns a text screen into pixels by comparing it with the screen painted last. Each paint redraws
 * the cells whose content or cursor state differs, notes the columns touched in each row, and then
 * keeps the screen and cursor for the next comparison. The noted spans start afresh with each
 * paint, so a caller must use them before painting again.
 */
#include "render/cell_painter.h"

#include "render/vga_palette.h"

namespace vornula::render {

namespace {

// The VGA's cursor: the two scan lines above the cell's last.
constexpr int kCursorTop = 13;
constexpr int kCursorBottom = 14;

// Unchanged cells between two changes fall inside the span: columns 3 and 70 give 3..70.
void widen(ColumnSpan& span, int column) {
  if (span.last < span.first) {
    span.first = span.last = column;
    return;
  }
  if (column < span.first) span.first = column;
  if (column > span.last) span.last = column;
}

}  // namespace

CellPainter::CellPainter(const Glyphs& glyphs)
    : glyphs_(glyphs),
      pixels_(static_cast<std::size_t>(kPictureWidth * kPictureHeight), rgba(kPalette[0])) {}

bool CellPainter::changed_any() const {
  for (const ColumnSpan& span : changed_)
    if (!span.empty()) return true;
  return false;
}

void CellPainter::paint(const Screen& screen, bool cursor) {
  // The screen counts from 1, the picture from 0; -1 matches no cell, so no underline is drawn.
  const int cursor_column = cursor ? screen.column() - 1 : -1;
  const int cursor_row = cursor ? screen.row() - 1 : -1;
  for (int row = 0; row < kRows; ++row) {
    changed_[row] = ColumnSpan{};
    for (int column = 0; column < kColumns; ++column) {
      const Cell& cell = screen.at(column + 1, row + 1);
      const bool under_cursor = column == cursor_column && row == cursor_row;
      const bool had_cursor = column == cursor_column_ && row == cursor_row_;
      // Moving the cursor redraws both the cell it left and the one it entered, though their
      // characters stay the same.
      if (anything_drawn_ && cell == drawn_.at(column + 1, row + 1) && under_cursor == had_cursor)
        continue;
      paint_cell(column, row, cell, under_cursor);
      widen(changed_[row], column);
    }
  }
  drawn_ = screen;
  anything_drawn_ = true;
  cursor_column_ = cursor_column;
  cursor_row_ = cursor_row;
}

void CellPainter::paint_cell(int column, int row, const Cell& cell, bool underline) {
  const std::uint32_t fg = rgba(kPalette[cell.fg & 15]);
  const std::uint32_t bg = rgba(kPalette[cell.bg & 7]);
  // The ninth pixel column is the background, except that the line-drawing
  // codes repeat their eighth, so their lines join.
  const bool line_drawing = cell.code >= 0xC0 && cell.code <= 0xDF;
  // The cell's top left pixel: row 1, column 2 starts at 1 * 16 * 720 + 2 * 9 = 11538.
  std::uint32_t* line =
      &pixels_[static_cast<std::size_t>(row * kCellHeight * kPictureWidth + column * kCellWidth)];
  for (int y = 0; y < kCellHeight; ++y, line += kPictureWidth) {
    if (underline && y >= kCursorTop && y <= kCursorBottom) {
      for (int x = 0; x < kCellWidth; ++x) line[x] = fg;
      continue;
    }
    const unsigned bits = glyphs_[cell.code][y];
    for (int x = 0; x < 8; ++x) line[x] = (bits & (0x80u >> x)) != 0 ? fg : bg;
    line[8] = line_drawing && (bits & 1u) != 0 ? fg : bg;
  }
}

}  // namespace vornula::render
