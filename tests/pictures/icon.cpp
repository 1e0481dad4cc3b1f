/*
 * Cuts chosen letters out of a text screen and makes a square picture of them. The letters' cells
 * are looked up first, so a missing one throws before anything is rendered. The whole screen is
 * then rendered once, and the glyphs are copied side by side into a centred strip, which is
 * sampled at the size asked for.
 */
#include "icon.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornula::pictures {
namespace {

struct Place {
  int column, row;
};

// Scans row by row from the top, so a repeated letter gives its uppermost, then leftmost cell.
Place find_letter(const Screen& screen, char letter) {
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column)
      if (screen.at(column, row).code == static_cast<std::uint8_t>(letter)) return {column, row};
  throw std::runtime_error(std::string("the screen shows no ") + letter);
}

constexpr int kGlyphWidth = 8;

}  // namespace

Image draw_icon(const Screen& screen, const Font& font, std::string_view letters, int size) {
  if (letters.empty() || size <= 0) throw std::runtime_error("an icon needs letters and a size");
  std::vector<Place> places;
  for (const char letter : letters) places.push_back(find_letter(screen, letter));
  const Image picture = render(screen, font);

  // The letters' strip on a square of the first letter's background.
  const int strip_width = kGlyphWidth * static_cast<int>(places.size());
  // One letter makes a strip of 8 in a square of 16, with left 4 and top 0; three make 24, with
  // left 0 and top 4.
  const int side = std::max(strip_width, kCellHeight);
  Image square;
  square.width = square.height = side;
  square.pixels.assign(static_cast<std::size_t>(side * side),
                       kPalette[screen.at(places[0].column, places[0].row).bg & 7]);
  const int left = (side - strip_width) / 2;
  const int top = (side - kCellHeight) / 2;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Cells count from 1, pixels from 0. Cells lie kCellWidth apart, but only their first
    // kGlyphWidth columns are copied.
    const int from_x = (places[i].column - 1) * kCellWidth;
    const int from_y = (places[i].row - 1) * kCellHeight;
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kGlyphWidth; ++x)
        square.pixels[static_cast<std::size_t>((top + y) * side + left +
                                               static_cast<int>(i) * kGlyphWidth + x)] =
            picture.at(from_x + x, from_y + y);
  }

  // Enlarged by repeating pixels: sharp like the screen at any size.
  Image icon;
  icon.width = icon.height = size;
  icon.pixels.reserve(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      icon.pixels.push_back(square.at(x * side / size, y * side / size));
  return icon;
}

}  // namespace vornula::pictures
