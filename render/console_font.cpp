#include "render/glyphs.h"

namespace vornula::render {

// Written at build time by vornula-font-tool.
const Glyphs kConsoleFont = {
#include "console_font.inc"
};

}  // namespace vornula::render
