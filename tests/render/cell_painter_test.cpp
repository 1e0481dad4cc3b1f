// The painter's cursor, pixel for pixel: the VGA's underline is the cell's
// two scan lines above its last, all nine columns, in the cell's text
// colour; nothing else of the screen changes, and it goes when the cursor
// does.
#include "render/cell_painter.h"

#include <gtest/gtest.h>

#include "render/vga_palette.h"

namespace vornula::render {
namespace {

// A font of blank glyphs: every pixel a cell's background but the cursor's.
const Glyphs kBlank = {};

// Every pixel of the picture as `expected(x, y)` says; the first that is
// not, as a failure naming it.
template <class Expected>
void expect_pixels(const CellPainter& painter, Expected expected) {
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x)
      if (painter.pixels()[y * kPictureWidth + x] != expected(x, y)) {
        ADD_FAILURE() << "pixel " << x << ", " << y << " (scan line " << y % kCellHeight
                      << " of its cell)";
        return;
      }
}

TEST(CellPainter, TheCursorIsTheCellsScanLines13And14InItsTextColour) {
  Screen screen;
  screen.set_background(1);
  screen.set_text_colour(13);
  screen.move(1, 3);
  screen.write("abc");
  screen.move(2, 3);  // the cursor on the "b"
  const int left = 1 * kCellWidth, top = 2 * kCellHeight;
  CellPainter painter(kBlank);
  painter.paint(screen, true);
  const std::uint32_t blue = rgba(kPalette[1]), black = rgba(kPalette[0]);
  const std::uint32_t magenta = rgba(kPalette[13]);
  // "abc" on blue, the rest of the screen black.
  const auto background = [&](int x, int y) {
    return y / kCellHeight == 2 && x / kCellWidth < 3 ? blue : black;
  };
  expect_pixels(painter, [&](int x, int y) {
    const bool in_cell = x >= left && x < left + kCellWidth && y >= top && y < top + kCellHeight;
    const bool underline = in_cell && (y - top == 13 || y - top == 14);
    return underline ? magenta : background(x, y);
  });
  EXPECT_EQ(painter.changed(2).first, 0);

  // Without the cursor the cell is its glyph again, and only it is drawn.
  painter.paint(screen, false);
  expect_pixels(painter, background);
  for (int row = 0; row < kRows; ++row) {
    SCOPED_TRACE(row);
    if (row == 2) {
      EXPECT_EQ(painter.changed(row).first, 1);
      EXPECT_EQ(painter.changed(row).last, 1);
    } else {
      EXPECT_TRUE(painter.changed(row).empty());
    }
  }
}

}  // namespace
}  // namespace vornula::render
