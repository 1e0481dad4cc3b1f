#include "terminal/palette.h"

#include <gtest/gtest.h>

namespace vornula::terminal {
namespace {

TEST(Palette, NearestOf256AndAnsiOrder) {
  // The nearest fixed entries worked out by hand: the cube levels are
  // 0,95,135,175,215,255 and the grey ramp 8,18,…,238.
  const int expected_256[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                                240, 63, 83, 87, 203, 207, 227, 231};
  const int expected_ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(nearest_xterm256(pc), expected_256[pc]) << "PC colour " << pc;
    EXPECT_EQ(ansi_of(pc), expected_ansi[pc]) << "PC colour " << pc;
  }
  EXPECT_EQ(xterm256_rgb(130), 0xAF5F00u);
  EXPECT_EQ(xterm256_rgb(248), 0xA8A8A8u);
}

}  // namespace
}  // namespace vornula::terminal
