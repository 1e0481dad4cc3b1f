// Finding texts on a screen, for the item menus' tests.
#pragma once

#include <string>

#include "screen.h"

namespace ep1::test {

// The first row whose text holds `text`, or 0.
inline int row_of(const vornula::Screen& screen, const std::string& text) {
  for (int row = 1; row <= vornula::kRows; ++row)
    if (screen.row_text(row).find(text) != std::string::npos) return row;
  return 0;
}

// How many rows hold `text`.
inline int rows_with(const vornula::Screen& screen, const std::string& text) {
  int n = 0;
  for (int row = 1; row <= vornula::kRows; ++row)
    n += screen.row_text(row).find(text) != std::string::npos;
  return n;
}

}  // namespace ep1::test
