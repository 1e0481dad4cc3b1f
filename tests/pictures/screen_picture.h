// Pictures of the text screen: a screen snapshot drawn with the PC's 8×16
// font in 9-pixel VGA cells and the exact text palette, written as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screen.h"

namespace vornula::pictures {

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The PC text palette, colours 0–15.
extern const Rgb kPalette[16];

// A console font: 256 glyphs of 16 rows, one byte a row, in CP437 order.
struct Font {
  std::uint8_t glyphs[256][16] = {};
};

// Reads a PSF1 console font (gzip-compressed or not) and orders its glyphs
// by CP437 code through the font's Unicode table. Throws std::runtime_error.
Font load_psf_font(const std::string& path);

struct Image {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // row by row
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;

// 720×400: the 80×25 screen. The ninth column of a cell is its background,
// except for the line-drawing codes 0xC0–0xDF, which repeat their eighth.
Image render(const Screen& screen, const Font& font);

// Throws std::runtime_error when the file cannot be written.
void write_png(const Image& image, const std::string& path);

}  // namespace vornula::pictures
