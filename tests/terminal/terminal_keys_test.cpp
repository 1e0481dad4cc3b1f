// What a real terminal sends, read by the demo game in a pseudo-terminal:
// keys that mean nothing, Alt with a letter, letters in UTF-8 and in an
// 8-bit charset under any locale, a pasted line far over the limit, and a
// terminal that cannot address the cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/terminal/pty_session.h"

namespace vornula::test {
namespace {

// The last key the demo read, as its screen shows it.
std::string last_key_row(const PtySession& pty) { return pty.row_text(13); }

std::string shown_key(int code) { return "Edellinen näppäin: " + std::to_string(code); }

// The CP437 codes of row 14 of the demo's screen model at its last wait:
// "Edellinen näppäin: <key>  nimi: <name>".
std::string recorded_row(const PtySession& pty, std::size_t record) {
  const auto records = pty.records();
  std::string row;
  if (record >= records.size()) return row;
  for (int column = 1; column <= kColumns; ++column)
    row += static_cast<char>(records[record].screen.at(column, 14).code);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

std::vector<int> recorded_name(const PtySession& pty) {
  const std::string row = recorded_row(pty, pty.records().size() - 1);
  std::vector<int> codes;
  const std::size_t at = row.find("nimi: ");
  if (at == std::string::npos) return codes;
  for (std::size_t i = at + 6; i < row.size(); ++i)
    codes.push_back(static_cast<unsigned char>(row[i]));
  return codes;
}

TEST(TerminalKeys, KeysThatGiveNothingAreNoFailedRead) {
  const struct {
    const char* what;
    std::string keys;
  } cases[] = {
      {"Shift+Right", "\x1b[1;2C"},
      {"Ctrl+Up", "\x1b[1;5A"},
      {"a euro sign", "€"},
  };
  for (const auto& c : cases) {
    PtySession pty(DEMO_PROGRAM, "xterm-256color");
    pty.step("");
    // Pressed one by one, as a player would.
    for (int i = 0; i < 60; ++i) {
      pty.send(c.keys);
      pty.pump(5);
    }
    pty.step("a");
    EXPECT_EQ(last_key_row(pty).find(shown_key('a')), 0u) << c.what << ": " << last_key_row(pty);
    EXPECT_EQ(pty.wait_exit(0), -1) << c.what << " ended the program";
  }
}

TEST(TerminalKeys, KeysWhileTheWindowIsTooSmallAreNoFailedRead) {
  PtySession pty(DEMO_PROGRAM, "xterm-256color");
  pty.step("");
  pty.resize(70, 20);
  ASSERT_TRUE(pty.wait_for_text("Ikkuna on liian pieni.", 2000));
  for (int i = 0; i < 60; ++i) {
    pty.send("a");
    pty.pump(5);
  }
  pty.resize(80, 25);
  pty.pump(300);
  pty.step("b");
  EXPECT_EQ(last_key_row(pty).find(shown_key('b')), 0u) << last_key_row(pty);
  EXPECT_EQ(pty.wait_exit(0), -1);
}

TEST(TerminalKeys, AltWithALetterOrDigitIsAnExtendedKeyALoneEscapeIs27) {
  const struct {
    std::string keys;
    std::vector<int> codes;  // the keys the demo read, in order
  } cases[] = {
      {"\x1b"
       "a",
       {0, 30}},
      {"\x1b"
       "A",
       {0, 30}},
      {"\x1b"
       "p",
       {0, 25}},
      {"\x1b"
       "m",
       {0, 50}},
      {"\x1b"
       "2",
       {0, 121}},
      {"\x1b"
       "0",
       {0, 129}},
      {"\x1b", {27}},
      {"\x1b\x1b"
       "z",
       {27, 0, 44}},
      {"\x1b"
       ",",
       {27, ','}},
  };
  for (const auto& c : cases) {
    PtySession pty(DEMO_PROGRAM, "xterm-256color");
    pty.step("");
    const std::size_t before = pty.records().size();
    pty.step(c.keys);
    const auto records = pty.records();
    std::vector<int> read;
    // Each wait's screen shows the key read just before it.
    for (std::size_t i = before; i < records.size(); ++i) {
      const std::string row = recorded_row(pty, i);
      read.push_back(std::stoi(row.substr(row.find(": ") + 2)));
    }
    EXPECT_EQ(read, c.codes) << c.keys;
  }
}

TEST(TerminalKeys, EveryKeyOfALineArrivesInAnyLocaleAndCharset) {
  // CP437: Ä 142, ä 132, ö 148, Å 143.
  const struct {
    const char* locale;
    std::string typed;
    std::vector<int> name;
  } cases[] = {
      {"C",
       "A"
       "Ä"
       "BCDEFG",
       {'A', 142, 'B', 'C', 'D', 'E', 'F', 'G'}},
      {"C",
       "\xc4"
       "BC"
       "\xe4\xf6\xc5"
       "D",
       {142, 'B', 'C', 132, 148, 143, 'D'}},
      {"C",
       "a€b\xff"
       "c",
       {'a', 'b', 152, 'c'}},
      {"C.UTF-8",
       "A"
       "\xc4"
       "BC"
       "ö",
       {'A', 142, 'B', 'C', 148}},
      {"C.UTF-8", "\xe4", {132}},
  };
  for (const auto& c : cases) {
    PtyLaunch launch;
    launch.locale = c.locale;
    PtySession pty(DEMO_PROGRAM, "xterm-256color", {}, launch);
    pty.step("");
    pty.step("n");
    pty.step(c.typed);
    pty.step("\r");
    EXPECT_EQ(recorded_name(pty), c.name) << c.locale << ": " << c.typed;
  }
}

TEST(TerminalKeys, APastedLineFarOverTheLimitStillEndsAtItsEnter) {
  PtySession pty(FIRST_GAME, "xterm-256color");
  pty.send("\n\n");
  ASSERT_TRUE(pty.wait_for_text("Kirjoitapas nimesi: >", 20'000)) << pty.screen_text();
  pty.send(std::string(10'000, 'x') + "\r");
  // The game goes on past the name: the prompt's row no longer reads it.
  for (int i = 0; i < 100 && pty.row_of("Kirjoitapas nimesi: >") >= 0; ++i) pty.pump(100);
  EXPECT_LT(pty.row_of("Kirjoitapas nimesi: >"), 0) << pty.screen_text();
  const std::string text = pty.screen_text();
  EXPECT_EQ(text.find(std::string(127, 'x')), std::string::npos) << "the limit holds";
  pty.send("q");
  EXPECT_EQ(pty.wait_exit(5000), 0) << pty.screen_text();
}

TEST(TerminalKeys, ATerminalWithoutCursorAddressingGetsTheTranscript) {
  PtySession pty(DEMO_PROGRAM, "dumb");
  // 25 rows and the form feed's: the first has scrolled away.
  ASSERT_TRUE(pty.wait_for_text("Tausta 1", 3000)) << pty.screen_text();
  // Keys reach it a line at a time: the terminal is left as it was.
  pty.send("q\n");
  EXPECT_EQ(pty.wait_exit(3000), 0);
  EXPECT_NE(pty.output().find("\n\f\r\n"), std::string::npos) << "the transcript's form feed";
  EXPECT_EQ(pty.output().find('\x1b'), std::string::npos) << "no escape sequence";
  EXPECT_TRUE(pty.termios_unchanged());
}

}  // namespace
}  // namespace vornula::test
