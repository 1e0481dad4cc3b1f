#include "console.h"

#include "keys.h"

namespace vornula {

bool Console::edit_line(std::uint8_t code, std::uint8_t* line, std::size_t& length) {
  if (code == key::enter) {
    screen_.end_line();
    return false;
  }
  if (code == key::extended) {
    // The scan code that follows is no character of the line.
    backend_.read_key(screen_, KeyWait::line_more);
    return true;
  }
  if (code == key::backspace) {
    if (length > 0) {
      --length;
      erase_last();
    }
    return true;
  }
  if (code < 32 || length == kLineLimit) return true;
  line[length++] = code;
  screen_.put(code);
  return true;
}

// Steps back one cell (to the end of the row above after a wrap) and blanks it.
void Console::erase_last() {
  int column = screen_.column() - 1;
  int row = screen_.row();
  if (column < 1) {
    column = kColumns;
    row = row > 1 ? row - 1 : 1;
  }
  screen_.move(column, row);
  screen_.put(' ');
  screen_.move(column, row);
}

}  // namespace vornula
