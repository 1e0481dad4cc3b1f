/*
 * Turns PC colours into terminal ones, by a search for the smallest squared RGB distance on 256
 * colours and by a bit swap on 16.
 */
#include "terminal/palette.h"

#include "console/pc_palette.h"

namespace vornula::terminal {

namespace {

constexpr int kCubeLevels[6] = {0x00, 0x5F, 0x87, 0xAF, 0xD7, 0xFF};

long distance(std::uint32_t a, std::uint32_t b) {
  long sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const long d = static_cast<long>((a >> shift) & 0xFF) - static_cast<long>((b >> shift) & 0xFF);
    sum += d * d;
  }
  return sum;
}

}  // namespace

std::uint32_t xterm256_rgb(int index) {
  if (index >= 232) {
    const auto grey = static_cast<std::uint32_t>(8 + 10 * (index - 232));
    return grey << 16 | grey << 8 | grey;
  }
  // Index 110 gives cube 94, whose base-6 digits 2, 3, 4 pick the levels 0x87, 0xAF, 0xD7:
  // 0x87AFD7.
  const int cube = index - 16;
  const auto level = [](int i) { return static_cast<std::uint32_t>(kCubeLevels[i]); };
  return level(cube / 36) << 16 | level(cube / 6 % 6) << 8 | level(cube % 6);
}

int nearest_xterm256(int pc) {
  const std::uint32_t want = kPcPalette[pc & 15];
  int best = 16;
  // The strict comparison leaves a tie with the lower entry.
  for (int index = 17; index < 256; ++index)
    if (distance(xterm256_rgb(index), want) < distance(xterm256_rgb(best), want)) best = index;
  return best;
}

int ansi_of(int pc) {
  // The PC's order is blue-green-red in the low bits, ANSI's red-green-blue.
  constexpr int kSwap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  // Bit 3, the bright half, passes through: 9 becomes 8 | 4 = 12.
  return (pc & 8) | kSwap[pc & 7];
}

}  // namespace vornula::terminal
