#include "key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace vornula::front {
namespace {

TEST(TerminalKeys, TableOfKeys) {
  const struct {
    bool is_key_code;
    unsigned value;
    std::vector<int> codes;
    TerminalKey event;
  } cases[] = {
      {true, KEY_UP, {0, 72}, TerminalKey::keys},
      {true, KEY_DOWN, {0, 80}, TerminalKey::keys},
      {true, KEY_LEFT, {0, 75}, TerminalKey::keys},
      {true, KEY_RIGHT, {0, 77}, TerminalKey::keys},
      {true, KEY_HOME, {0, 71}, TerminalKey::keys},
      {true, KEY_END, {0, 79}, TerminalKey::keys},
      {true, KEY_PPAGE, {0, 73}, TerminalKey::keys},
      {true, KEY_NPAGE, {0, 81}, TerminalKey::keys},
      {true, KEY_IC, {0, 82}, TerminalKey::keys},
      {true, KEY_DC, {0, 83}, TerminalKey::keys},
      {true, static_cast<unsigned>(KEY_F(1)), {0, 59}, TerminalKey::keys},
      {true, static_cast<unsigned>(KEY_F(10)), {0, 68}, TerminalKey::keys},
      {true, static_cast<unsigned>(KEY_F(11)), {0, 133}, TerminalKey::keys},
      {true, static_cast<unsigned>(KEY_F(12)), {0, 134}, TerminalKey::keys},
      {true, KEY_ENTER, {13}, TerminalKey::keys},
      {true, KEY_BACKSPACE, {8}, TerminalKey::keys},
      {true, KEY_RESIZE, {}, TerminalKey::keys},
      {true, KEY_MOUSE, {}, TerminalKey::keys},
      {false, 'a', {'a'}, TerminalKey::keys},
      {false, '\r', {13}, TerminalKey::keys},
      {false, '\n', {13}, TerminalKey::keys},
      {false, 127, {8}, TerminalKey::keys},
      {false, 8, {8}, TerminalKey::keys},
      {false, '\t', {9}, TerminalKey::keys},
      {false, 27, {27}, TerminalKey::keys},
      {false, 0, {0, 3}, TerminalKey::keys},
      {false, U'ä', {132}, TerminalKey::keys},
      {false, U'Ö', {153}, TerminalKey::keys},
      {false, U'å', {134}, TerminalKey::keys},
      {false, U'€', {}, TerminalKey::keys},
      {false, 3, {}, TerminalKey::interrupt},
      {false, 26, {}, TerminalKey::suspend},
  };
  for (const auto& c : cases) {
    KeyQueue out;
    EXPECT_EQ(decode_terminal_key(c.is_key_code, c.value, out), c.event) << c.value;
    std::vector<int> codes;
    while (!out.empty()) codes.push_back(out.pop());
    EXPECT_EQ(codes, c.codes) << (c.is_key_code ? "key " : "character ") << c.value;
  }
}

}  // namespace
}  // namespace vornula::front
