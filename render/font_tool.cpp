// vornula-font-tool: writes the PC's 8×16 console font as the body of a
// C++ array of 256 glyphs × 16 rows, one byte a row, in CP437 order, for
// the build to compile in.
//
//   vornula-font-tool FONT.psf.gz OUT.inc
#include <cstdio>
#include <stdexcept>
#include <string>

#include "render/psf_font.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FONT OUT\n", argv[0]);
    return 2;
  }
  try {
    const vornula::render::Font font = vornula::render::load_psf_font(argv[1]);
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    std::fprintf(out, "// Made by vornula-font-tool from %s.\n", argv[1]);
    for (const auto& glyph : font.glyphs) {
      std::fputc('{', out);
      for (const std::uint8_t row : glyph) std::fprintf(out, "%u,", row);
      std::fputs("},\n", out);
    }
    if (std::fclose(out) != 0) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vornula-font-tool: %s\n", e.what());
    return 1;
  }
  return 0;
}
