// The text mode's font and cells: 256 glyphs of 16 pixel rows, one byte a
// row (the leftmost pixel the highest bit), in CP437 order, each shown in a
// cell 9 pixels wide.
#pragma once

#include <cstdint>

#include "console/screen.h"

namespace vornula::render {

using Glyphs = std::uint8_t[256][16];

inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;
inline constexpr int kPictureWidth = kColumns * kCellWidth;  // 720
inline constexpr int kPictureHeight = kRows * kCellHeight;   // 400

// The PC's 8×16 console font, compiled in from the console font at build
// time.
extern const Glyphs kConsoleFont;

}  // namespace vornula::render
