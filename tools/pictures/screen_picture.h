// Pictures of the text screen: a screen snapshot drawn by the renderer the
// window and the page use (the PC's 8×16 font in 9-pixel VGA cells and the
// exact text palette), written as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen.h"
#include "render/glyphs.h"
#include "render/psf_font.h"
#include "render/vga_palette.h"

namespace vornula::pictures {

using render::Font;
using render::kCellHeight;
using render::kCellWidth;
using render::kPalette;
using render::load_psf_font;
using render::Rgb;

struct Image {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // row by row
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// 720×400: the 80×25 screen. The ninth column of a cell is its background,
// except for the line-drawing codes 0xC0–0xDF, which repeat their eighth.
Image render(const Screen& screen, const Font& font);

// Throws std::runtime_error when the file cannot be written.
void write_png(const Image& image, const std::string& path);

}  // namespace vornula::pictures
