// Console fonts as Linux keeps them (PSF1, gzip-compressed or not), read
// into the text mode's glyphs: what the build compiles in, and what the
// pictures may read instead.
#pragma once

#include <string>

#include "render/glyphs.h"

namespace vornula::render {

struct Font {
  Glyphs glyphs = {};
};

// Reads a PSF1 font of 16 rows and orders its glyphs by CP437 code through
// the font's Unicode table. Throws std::runtime_error.
Font load_psf_font(const std::string& path);

}  // namespace vornula::render
