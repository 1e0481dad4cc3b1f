/*
 * Drives the 80-by-25 text screen through its public calls and checks where the cursor lands, when
 * rows scroll, which colours cells take and how UTF-8 text becomes single cells. Positions count
 * from 1, column first. Wrapping and scrolling run from one table of cases; the other tests are
 * single scenarios, each on a fresh Screen.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/case_name.h"

namespace vornula {
namespace {

struct WrapCase {
  const char* name;
  int start_row;
  int length;  // characters written
  bool end_line;
  int column, row;  // the cursor afterwards
  int text_row;     // where the text's first character stands then
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

// 79 characters leave the cursor in column 80. The 80th moves it at once to column 1 of the next
// row, so a line end after it goes one row further: 5, 6, 7. On row 25 the cursor's row stays and
// the text moves up to 24.
const WrapCase kWraps[] = {
    {"SeventyNineStaysOnItsRow", 5, 79, false, 80, 5, 5},
    {"EightyWrapsByItself", 5, 80, false, 1, 6, 5},
    {"EightyAndLineEndLeaveAnEmptyRow", 5, 80, true, 1, 7, 5},
    {"LineEndOnRow25Scrolls", 25, 10, true, 1, 25, 24},
    {"WrapOnRow25Scrolls", 25, 80, false, 1, 25, 24},
    {"CursorLeftInColumn80", 25, 79, false, 80, 25, 25},
};

class WrapAndScroll : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapAndScroll, CursorAndText) {
  const WrapCase& c = GetParam();
  Screen screen;
  screen.move(1, 1);
  screen.write("top");
  screen.move(1, c.start_row);
  screen.write(std::string(static_cast<std::size_t>(c.length), 'x'));
  if (c.end_line) screen.end_line();
  EXPECT_EQ(screen.column(), c.column);
  EXPECT_EQ(screen.row(), c.row);
  EXPECT_EQ(screen.at(1, c.text_row).code, 'x');
  // A scroll loses the top row.
  const bool scrolled = c.text_row < c.start_row;
  EXPECT_EQ(screen.row_text(1) == "top", !scrolled || c.start_row == 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapAndScroll, ::testing::ValuesIn(kWraps), test::kCaseName);

TEST(Screen, ColoursStayInForceAndColourTheClear) {
  Screen screen;
  screen.set_text_colour(12);
  screen.set_background(1);
  screen.write("ab");
  screen.end_line();
  screen.write("c");
  EXPECT_EQ(screen.at(1, 2), (Cell{'c', 12, 1}));
  screen.clear();
  // This cell was never written, so both of its colours can only come from the clear.
  EXPECT_EQ(screen.at(40, 13), (Cell{' ', 12, 1}));
  EXPECT_EQ(screen.column(), 1);
  EXPECT_EQ(screen.row(), 1);
}

TEST(Screen, ScrollBlanksTheNewRowInTheBackgroundInForce) {
  Screen screen;
  screen.set_background(4);
  screen.move(1, 25);
  screen.end_line();
  EXPECT_EQ(screen.at(1, 25).bg, 4);
}

TEST(Screen, Utf8TextTakesOneCellPerCharacter) {
  Screen screen;
  // Nine characters, though the non-ASCII ones take two or three bytes each, so the cursor ends in
  // column 10.
  screen.write("Ääni ░▒▓█");
  EXPECT_EQ(screen.column(), 10);
  EXPECT_EQ(screen.at(1, 1).code, 142);
  EXPECT_EQ(screen.at(6, 1).code, 176);
  EXPECT_EQ(screen.at(9, 1).code, 219);
  EXPECT_EQ(screen.row_text(1), "Ääni ░▒▓█");
}

TEST(Screen, IntegersInDecimalWithoutPadding) {
  Screen screen;
  screen.write_int(0);
  screen.put(' ');
  screen.write_int(-32768);
  screen.put(' ');
  screen.write_int(100);
  EXPECT_EQ(screen.row_text(1), "0 -32768 100");
}

}  // namespace
}  // namespace vornula
