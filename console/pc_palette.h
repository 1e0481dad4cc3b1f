// The PC's 16-colour text palette as the VGA shows it: colours 0–15 for
// the text, 0–7 for the background, as 0xRRGGBB. The palette is the text
// screen's own, so it lives with the screen model rather than with one
// of the ways of showing it: the terminal matches its nearest colours to
// it and the renderer paints its pixels with it, and the console is the
// one layer that both of them stand on.
#pragma once

#include <cstdint>

namespace vornula {

inline constexpr std::uint32_t kPcPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace vornula
