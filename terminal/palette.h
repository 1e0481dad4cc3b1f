// The PC text palette's nearest colours on the terminals we meet:
// 256-colour terminals get the closest fixed entry, 16-colour terminals the
// ANSI colour of the same name (the PC counts blue as 1, ANSI as 4).
#pragma once

#include <cstdint>

namespace vornula::terminal {

// The 0xRRGGBB of a 256-colour palette entry 16–255 (the 6×6×6 cube and
// the grey ramp, which every such terminal shows alike).
std::uint32_t xterm256_rgb(int index);

// The entry 16–255 nearest to PC colour `pc`. Entries 0–15 are left out:
// themes repaint them, and black must stay black on a light theme.
int nearest_xterm256(int pc);

// The ANSI colour 0–15 that bears PC colour `pc`'s name.
int ansi_of(int pc);

}  // namespace vornula::terminal
