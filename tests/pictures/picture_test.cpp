#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tools/pictures/screen_picture.h"

namespace vornula::pictures {
namespace {

constexpr const char* kFont = "/usr/share/consolefonts/default8x16.psf.gz";

TEST(Pictures, CellsTakeThePaletteAndTheFontsCp437Glyphs) {
  const Font font = load_psf_font(kFont);
  Screen screen;
  screen.set_text_colour(14);
  screen.set_background(6);
  screen.put(219);  // full block: all foreground
  screen.set_text_colour(12);
  screen.set_background(1);
  screen.put(' ');
  screen.write("Ä");
  screen.put(196);  // a horizontal line reaches into the ninth column
  const Image image = render(screen, font);
  EXPECT_EQ(image.width, 720);
  EXPECT_EQ(image.height, 400);
  EXPECT_EQ(image.at(3, 8), (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(image.at(8, 8), (Rgb{0xFF, 0xFF, 0x55}));  // blocks draw lines: their ninth column too
  EXPECT_EQ(image.at(9 + 4, 8), (Rgb{0x00, 0x00, 0xAA}));
  // The line-drawing character: its row is lit in all nine columns.
  int lit_row = -1;
  for (int y = 0; y < 16; ++y)
    if (image.at(27 + 3, y) == kPalette[12]) lit_row = y;
  ASSERT_GE(lit_row, 0);
  EXPECT_EQ(image.at(27 + 8, lit_row), kPalette[12]);
  EXPECT_EQ(image.at(18 + 8, 8), kPalette[1]);  // a letter's ninth column is background
  // "Ä" has its dots: some pixel of the upper rows is lit.
  int lit = 0;
  for (int y = 0; y < 5; ++y)
    for (int x = 18; x < 26; ++x) lit += image.at(x, y) == kPalette[12];
  EXPECT_GT(lit, 0);
}

TEST(Pictures, WritesAPng) {
  const Font font = load_psf_font(kFont);
  Screen screen;
  const std::string path = ::testing::TempDir() + "picture_test.png";
  write_png(render(screen, font), path);
  std::ifstream in(path, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  std::remove(path.c_str());
}

}  // namespace
}  // namespace vornula::pictures
