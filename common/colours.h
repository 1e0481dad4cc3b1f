// The sixteen colours of the DOS text screen, by the names the PC gave
// them. Backgrounds take the first eight only.
#pragma once

namespace vornula::colour {

enum Colour : int {
  black = 0,
  blue = 1,
  green = 2,
  cyan = 3,
  red = 4,
  magenta = 5,
  brown = 6,
  light_grey = 7,
  dark_grey = 8,
  light_blue = 9,
  light_green = 10,
  light_cyan = 11,
  light_red = 12,
  light_magenta = 13,
  yellow = 14,
  white = 15,
};

}  // namespace vornula::colour
