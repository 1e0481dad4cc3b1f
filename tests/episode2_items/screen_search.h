// Finding texts on a screen of the second game's tests.
#pragma once

#include <string>
#include <string_view>

#include "screen.h"

namespace ep2::test {

// The first row (1–25) that holds `text`, 0 when none does.
inline int row_of(const vornula::Screen& screen, std::string_view text) {
  for (int row = 1; row <= vornula::kRows; ++row)
    if (screen.row_text(row).find(text) != std::string::npos) return row;
  return 0;
}

inline bool shows(const vornula::Screen& screen, std::string_view text) {
  return row_of(screen, text) != 0;
}

// How many rows hold `text`.
inline int rows_with(const vornula::Screen& screen, std::string_view text) {
  int n = 0;
  for (int row = 1; row <= vornula::kRows; ++row)
    n += screen.row_text(row).find(text) != std::string::npos;
  return n;
}

}  // namespace ep2::test
