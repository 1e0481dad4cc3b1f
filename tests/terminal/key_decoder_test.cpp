#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace vornula::terminal {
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
      {false, 28, {}, TerminalKey::quit},
  };
  for (const auto& c : cases) {
    KeyQueue out;
    EXPECT_EQ(decode_terminal_key(c.is_key_code, c.value, out), c.event) << c.value;
    std::vector<int> codes;
    while (!out.empty()) codes.push_back(out.pop());
    EXPECT_EQ(codes, c.codes) << (c.is_key_code ? "key " : "character ") << c.value;
  }
}

// Bytes as terminals send them, in bursts: what the decoder makes of each
// burst (the test runs in the C locale, whose 8-bit charset is Latin-1's).
TEST(TerminalKeys, BytesOfAnyCharsetAndAltKeys) {
  const struct {
    std::string bytes;
    std::vector<int> codes;
  } cases[] = {
      {"a\xc3\xa4"
       "b",
       {'a', 132, 'b'}},                                             // UTF-8 ä
      {"\xe4\xf6\xe5\xc4\xd6\xc5", {132, 148, 134, 142, 153, 143}},  // Latin-1
      {"\xc3"
       "b",
       {'b'}},              // a lead byte cut short: Ã has no CP437 code
      {"\xe2\x82", {131}},  // unfinished at the burst's end: its bytes are Latin-1, â and a control
      {"\xe2\x82\xac"
       "x",
       {'x'}},              // € has no CP437 code
      {"\xa4\xc4", {142}},  // a stray continuation byte, then Ä
      {"\xe0\x80\x83"
       "z",
       {133, 'z'}},  // a longer spelling of Ctrl-C is no character: à, two controls
      {"\xed\xa0\x80", {161, 255}},  // a surrogate is no character: í, a no-break space, a control
      {"\xf0\x9f\x98\x80"
       "y",
       {'y'}},  // outside CP437
      {"\x1b", {27}},
      {"\x1b"
       "a",
       {0, 30}},
      {"\x1b\x1b", {27, 27}},
      {"\x1b"
       "\xc3\xa4",
       {27, 132}},  // Alt with ä: no PC code
      {"\x1b"
       "=",
       {0, 131}},
  };
  for (const auto& c : cases) {
    TerminalKeyDecoder decoder;
    KeyQueue out;
    for (const char byte : c.bytes)
      EXPECT_EQ(decoder.feed_byte(static_cast<std::uint8_t>(byte), out), TerminalKey::keys);
    decoder.end_of_burst(out);
    std::vector<int> codes;
    while (!out.empty()) codes.push_back(out.pop());
    EXPECT_EQ(codes, c.codes) << testing::PrintToString(c.bytes);
  }
}

TEST(TerminalKeys, ALibraryKeyEndsAHeldEscapeAndControlKeysStillAct) {
  TerminalKeyDecoder decoder;
  KeyQueue out;
  decoder.feed_byte(27, out);
  EXPECT_EQ(decoder.feed_key(KEY_UP, out), TerminalKey::keys);
  decoder.feed_byte(0xC3, out);
  EXPECT_EQ(decoder.feed_byte(3, out), TerminalKey::interrupt);
  std::vector<int> codes;
  while (!out.empty()) codes.push_back(out.pop());
  EXPECT_EQ(codes, (std::vector<int>{27, 0, 72}));
}

}  // namespace
}  // namespace vornula::terminal
