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

// The name of a colour as written above ("light_grey"), for tests and
// transcripts that show colours to a reader; "?" for a number outside 0–15.
constexpr const char* colour_name(int colour) {
  constexpr const char* kNames[] = {"black",     "blue",          "green",       "cyan",
                                    "red",       "magenta",       "brown",       "light_grey",
                                    "dark_grey", "light_blue",    "light_green", "light_cyan",
                                    "light_red", "light_magenta", "yellow",      "white"};
  return colour >= 0 && colour < 16 ? kNames[colour] : "?";
}

}  // namespace vornula::colour
