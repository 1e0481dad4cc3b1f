#include "glyphs.h"

namespace vornula::vga {

// Written at build time by vornula-font-tool.
const Glyphs kConsoleFont = {
#include "console_font.inc"
};

}  // namespace vornula::vga
