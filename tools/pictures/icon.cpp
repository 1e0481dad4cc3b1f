/*
 * Makes square icons from letters found on a text screen. Both public functions begin with
 * letter_square(), which renders the whole screen and copies the wanted glyphs into a small square
 * at one pixel each. draw_icon() then enlarges or samples that square into an image, while
 * draw_svg_icon() writes it as vector shapes that scale freely.
 */
#include "tools/pictures/icon.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornula::pictures {
namespace {

// Counted from 1, as Screen::at() is called here, so pixel positions need one taken off.
struct Place {
  int column, row;
};

// The first match wins, so a letter given twice yields the same cell twice.
Place find_letter(const Screen& screen, char letter) {
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column)
      if (screen.at(column, row).code == static_cast<std::uint8_t>(letter)) return {column, row};
  throw std::runtime_error(std::string("the screen shows no ") + letter);
}

constexpr int kGlyphWidth = 8;

// The letters' glyphs side by side on a square of the first letter's
// background, one pixel of the screen to a pixel.
Image letter_square(const Screen& screen, const Font& font, std::string_view letters) {
  if (letters.empty()) throw std::runtime_error("an icon needs letters");
  std::vector<Place> places;
  for (const char letter : letters) places.push_back(find_letter(screen, letter));
  const Image picture = render(screen, font);

  const int strip_width = kGlyphWidth * static_cast<int>(places.size());
  // Two letters make a strip of 16 by 16, which fills the square; three make it 24 wide, with 4
  // rows of background above and below.
  const int side = std::max(strip_width, kCellHeight);
  Image square;
  square.width = square.height = side;
  square.pixels.assign(static_cast<std::size_t>(side * side),
                       kPalette[screen.at(places[0].column, places[0].row).bg & 7]);
  const int left = (side - strip_width) / 2;
  const int top = (side - kCellHeight) / 2;
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The step is the full cell width but only the glyph's columns are copied: with 9-pixel cells,
    // column 3 starts at x = 18 and its pixels 18 to 25 are taken.
    const int from_x = (places[i].column - 1) * kCellWidth;
    const int from_y = (places[i].row - 1) * kCellHeight;
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kGlyphWidth; ++x)
        square.pixels[static_cast<std::size_t>((top + y) * side + left +
                                               static_cast<int>(i) * kGlyphWidth + x)] =
            picture.at(from_x + x, from_y + y);
  }
  return square;
}

std::string hex(const Rgb& colour) {
  // Exactly enough for '#', six digits and the closing null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
  return text;
}

}  // namespace

Image draw_icon(const Screen& screen, const Font& font, std::string_view letters, int size,
                double room) {
  if (size <= 0) throw std::runtime_error("an icon needs a size");
  const Image square = letter_square(screen, font, letters);
  const Rgb background = square.pixels[0];
  const int side = square.width;
  // A size smaller than the letters samples them instead.
  const int scale = std::max(static_cast<int>(size * room) / side, 1);
  // With size 192, room 0.6 and side 16, the letters may take 115 pixels, so the scale is 7, they
  // fill 112 and the border is 40. When the size is below the side, the border is 0.
  const int border = std::max((size - side * scale) / 2, 0);
  Image icon;
  icon.width = icon.height = size;
  icon.pixels.reserve(static_cast<std::size_t>(size * size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int from_x = size < side ? x * side / size : (x - border) / scale;
      const int from_y = size < side ? y * side / size : (y - border) / scale;
      // Division rounds towards zero, so just left of the border (39 - 40) / 7 is 0 and would pass
      // for the first column; comparing x and y with the border keeps those pixels background.
      const bool inside = x >= border && y >= border && from_x < side && from_y < side;
      icon.pixels.push_back(inside ? square.at(from_x, from_y) : background);
    }
  return icon;
}

std::string draw_svg_icon(const Screen& screen, const Font& font, std::string_view letters) {
  const Image square = letter_square(screen, font, letters);
  const Rgb background = square.pixels[0];
  const std::string side = std::to_string(square.width);
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 " +
      side + " " + side + "\" shape-rendering=\"crispEdges\">\n<rect width=\"" + side +
      "\" height=\"" + side + "\" fill=\"" + hex(background) + "\"/>\n";
  // One path per colour, in the order the colours first appear.
  std::vector<Rgb> colours;
  // The background is left out because the rectangle already paints it.
  for (const Rgb& pixel : square.pixels)
    if (pixel != background && std::find(colours.begin(), colours.end(), pixel) == colours.end())
      colours.push_back(pixel);
  for (const Rgb& colour : colours) {
    svg += "<path fill=\"" + hex(colour) + "\" d=\"";
    for (int y = 0; y < square.height; ++y)
      for (int x = 0; x < square.width;) {
        if (square.at(x, y) != colour) {
          ++x;
          continue;
        }
        // A run of equal pixels becomes one rectangle: three pixels from x = 2 in row 5 give "M2
        // 5h3v1h-3z".
        int end = x;
        while (end < square.width && square.at(end, y) == colour) ++end;
        svg += "M" + std::to_string(x) + " " + std::to_string(y) + "h" + std::to_string(end - x) +
               "v1h-" + std::to_string(end - x) + "z";
        x = end;
      }
    svg += "\"/>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace vornula::pictures
