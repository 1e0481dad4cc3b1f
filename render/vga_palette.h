// The PC's text palette as the renderer paints it: the console's colours
// 0–15 as bytes, and as the 32-bit pixels the pictures are made of.
#pragma once

#include <array>
#include <cstdint>

#include "console/pc_palette.h"

namespace vornula::render {

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb rgb_of_rrggbb(std::uint32_t rrggbb) {
  return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
          static_cast<std::uint8_t>(rrggbb)};
}

inline constexpr std::array<Rgb, 16> kPalette = [] {
  std::array<Rgb, 16> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = rgb_of_rrggbb(kPcPalette[i]);
  return palette;
}();

// A colour as one 32-bit pixel whose bytes in memory are R, G, B, A (on
// this little-endian PC).
constexpr std::uint32_t rgba(Rgb c) {
  return std::uint32_t{c.r} | std::uint32_t{c.g} << 8 | std::uint32_t{c.b} << 16 | 0xFF000000u;
}

constexpr Rgb rgb_of(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel >> 16)};
}

static_assert(kPalette[6] == Rgb{0xAA, 0x55, 0x00}, "brown, as the VGA shows it");

}  // namespace vornula::render
