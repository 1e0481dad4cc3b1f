// Finding texts on a screen of the virtual console, for every test that
// plays a game in-process.
#pragma once

#include <string>
#include <string_view>

#include "console/screen.h"

namespace vornula::test {

// How a row's text must match: holding the text anywhere, or being the
// whole of it (trailing blanks are never part of a row's text).
enum class Match { part, whole_row };

// The first row (1–25) that holds `text`, 0 when none does.
inline int row_of(const Screen& screen, std::string_view text, Match match = Match::part) {
  for (int row = 1; row <= kRows; ++row) {
    const std::string line = screen.row_text(row);
    if (match == Match::whole_row ? line == text : line.find(text) != std::string::npos) return row;
  }
  return 0;
}

inline bool shows(const Screen& screen, std::string_view text) { return row_of(screen, text) != 0; }

// How many rows hold `text`.
inline int rows_with(const Screen& screen, std::string_view text) {
  int n = 0;
  for (int row = 1; row <= kRows; ++row) n += screen.row_text(row).find(text) != std::string::npos;
  return n;
}

}  // namespace vornula::test
