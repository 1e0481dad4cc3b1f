#include "cell_painter.h"

namespace vornula::front {

// The console font, written at build time by vornula-web-font.
const std::uint8_t kFontGlyphs[256][16] = {
#include "font_glyphs.inc"
};

}  // namespace vornula::front
