#include <gtest/gtest.h>

#include <bit>
#include <stdexcept>
#include <string>

#include "tools/pictures/icon.h"

namespace vornula::pictures {
namespace {

constexpr const char* kFont = "/usr/share/consolefonts/default8x16.psf.gz";

// The glyph of `code` in `colour` on black, enlarged `scale` times, stands at
// (left, top) of the icon.
void expect_glyph(const Image& icon, const Font& font, std::uint8_t code, int colour, int left,
                  int top, int scale) {
  for (int y = 0; y < kCellHeight * scale; ++y)
    for (int x = 0; x < 8 * scale; ++x) {
      const bool on = (font.glyphs[code][y / scale] & (0x80 >> (x / scale))) != 0;
      ASSERT_EQ(icon.at(left + x, top + y), on ? kPalette[colour] : kPalette[0])
          << "code " << int(code) << " at " << x << "," << y;
    }
}

TEST(Icons, TheLettersFirstCellsSideBySideCentredAndEnlarged) {
  const Font font = load_psf_font(kFont);
  Screen screen;
  screen.move(5, 1);
  screen.set_text_colour(14);
  screen.write("HARMO");  // no V, no 2
  screen.move(10, 2);
  screen.set_text_colour(12);
  screen.write("V2 V2");
  screen.set_text_colour(9);
  screen.write(" V2");  // later cells are not taken

  struct Case {
    const char* letters;
    int size, scale, left, top;
  } cases[] = {
      {"V", 32, 2, 8, 0},     // one glyph: 8 of 16 columns, 4 blank each side
      {"V", 256, 16, 64, 0},  //
      {"V2", 64, 4, 0, 0},    // two glyphs fill the square
      {"V2", 16, 1, 0, 0},    // the screen's own pixels
      {"V2", 48, 3, 0, 0},    //
      // No whole scale fills 24: the pixels stay whole, a border around them.
      {"V2", 24, 1, 4, 4},
      {"V", 40, 2, 12, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters + std::string(" at ") + std::to_string(c.size));
    const Image icon = draw_icon(screen, font, c.letters, c.size);
    ASSERT_EQ(icon.width, c.size);
    ASSERT_EQ(icon.height, c.size);
    ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(c.size * c.size));
    for (int i = 0; c.letters[i] != 0; ++i)
      expect_glyph(icon, font, static_cast<std::uint8_t>(c.letters[i]), 12,
                   c.left + i * 8 * c.scale, c.top, c.scale);
    // The letters' square, bordered by their background.
    int lit = 0;
    for (const Rgb& pixel : icon.pixels) lit += pixel != kPalette[0];
    int glyph_pixels = 0;
    for (int i = 0; c.letters[i] != 0; ++i)
      for (const std::uint8_t row : font.glyphs[static_cast<std::uint8_t>(c.letters[i])])
        glyph_pixels += std::popcount(row);
    EXPECT_EQ(lit, glyph_pixels * c.scale * c.scale);
  }
}

TEST(Icons, ThreeLettersAreCentredUpAndDown) {
  const Font font = load_psf_font(kFont);
  Screen screen;
  screen.set_text_colour(10);
  screen.write("ABC");
  // 24 columns wide: a square of 24, the glyphs' rows from 4 on.
  const Image icon = draw_icon(screen, font, "ABC", 48);
  for (int i = 0; i < 3; ++i)
    expect_glyph(icon, font, static_cast<std::uint8_t>('A' + i), 10, i * 16, 8, 2);
}

// Its pixels, as the SVG's paths paint them (rsvg-convert's rendering is
// compared with the PNG by check-icons.sh).
TEST(Icons, TheSvgPaintsEachColourOfTheLettersOnTheirBackground) {
  const Font font = load_psf_font(kFont);
  Screen screen;
  screen.set_background(1);
  screen.set_text_colour(14);
  screen.write("V");
  screen.set_text_colour(10);
  screen.write("2");
  const std::string svg = draw_svg_icon(screen, font, "V2");
  EXPECT_NE(svg.find("viewBox=\"0 0 16 16\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect width=\"16\" height=\"16\" fill=\"#0000aa\"/>"), std::string::npos);
  EXPECT_NE(svg.find("<path fill=\"#ffff55\""), std::string::npos);
  EXPECT_NE(svg.find("<path fill=\"#55ff55\""), std::string::npos);
  EXPECT_EQ(svg.find("<path", svg.find("#55ff55")), std::string::npos) << "a path per colour";
  EXPECT_THROW(draw_svg_icon(screen, font, "X"), std::runtime_error);
}

TEST(Icons, ALetterTheScreenLacksIsAnError) {
  const Font font = load_psf_font(kFont);
  Screen screen;
  screen.write("VORNULA");
  EXPECT_THROW(draw_icon(screen, font, "V2", 32), std::runtime_error);
  EXPECT_THROW(draw_icon(screen, font, "", 32), std::runtime_error);
}

}  // namespace
}  // namespace vornula::pictures
