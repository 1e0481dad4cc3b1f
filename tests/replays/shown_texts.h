// Which texts of the games' source no replay shows. A text is a string
// literal of a source file (pieces written side by side are one literal,
// as the compiler joins them); its lines (split at \n) must each stand,
// trailing blanks removed and mapped through CP437 as the screen maps
// them, within one row of text of some recorded screen. A name or a number
// written after a piece does not matter, since a piece only has to stand
// within a row. The marker, alone on its line,
//   // never on screen: <why>
// says that the next literal after it is one that no play can show, and
// it is not looked for; only that one, so a text beside it on its line is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vornula::test::replay {

struct SourceText {
  int line;          // where the literal starts
  std::string text;  // its characters, escapes read
  bool marked;       // a "never on screen:" marker with a reason stands before it
};

// The string literals of a C++ source, outside comments and preprocessor
// lines.
std::vector<SourceText> source_texts(std::string_view source);

// The rows of text of every screen in a .screens file (its colour lines
// left out), as one text with a line end after every row.
std::string screen_rows(std::string_view screens);

// Whether every line of `text` stands within one row of `rows`.
bool shown(std::string_view text, std::string_view rows);

}  // namespace vornula::test::replay
