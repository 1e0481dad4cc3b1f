// vornula-web-font: writes the PC's 8×16 console font as a C++ array of
// 256 glyphs × 16 rows, one byte a row, in CP437 order, for the browser
// build to compile in. It reads the font the way the screen pictures do,
// so the page and the pictures show the same glyphs.
//
//   vornula-web-font FONT.psf.gz OUT.inc
#include <cstdio>
#include <stdexcept>
#include <string>

#include "screen_picture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FONT OUT\n", argv[0]);
    return 2;
  }
  try {
    const vornula::pictures::Font font = vornula::pictures::load_psf_font(argv[1]);
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    std::fprintf(out, "// Made by vornula-web-font from %s.\n", argv[1]);
    for (const auto& glyph : font.glyphs) {
      std::fputc('{', out);
      for (const std::uint8_t row : glyph) std::fprintf(out, "%u,", row);
      std::fputs("},\n", out);
    }
    if (std::fclose(out) != 0) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vornula-web-font: %s\n", e.what());
    return 1;
  }
  return 0;
}
