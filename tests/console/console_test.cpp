/*
 * Feeds scripted keys to a Console that stands on a VirtualConsole, and checks line entry and the
 * log of tones. The script is the whole keyboard, so a read past its end fails. Results are read
 * back from the name, the Console's screen and the virtual console's records.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "virtual_console/virtual_console.h"

namespace vornula {
namespace {

TEST(ReadLine, EchoesInTheColoursInForceAndEndsTheRow) {
  virtual_console::VirtualConsole vc("Matti\n");
  Console con(vc);
  con.text_colour(13);
  con.write("> ");
  PlayerName name;
  con.read_line(name);
  EXPECT_EQ(name.utf8(), "Matti");
  EXPECT_EQ(con.screen().row_text(1), "> Matti");
  EXPECT_EQ(con.screen().at(3, 1).fg, 13);
  EXPECT_EQ(con.screen().row(), 2);
  EXPECT_EQ(con.screen().column(), 1);
  // Snapshots: one at the start of the line and one per further key.
  ASSERT_EQ(vc.snapshots().size(), 6u);
  EXPECT_EQ(vc.snapshots()[0].why, KeyWait::line_start);
  EXPECT_EQ(vc.snapshots()[1].why, KeyWait::line_more);
}

TEST(ReadLine, BackspaceErasesTheLastCharacter) {
  // Two backspaces cut abc to a, and X makes it aX. The next four erase both characters and then
  // meet an empty line, where they do nothing.
  virtual_console::VirtualConsole vc("abc\b\bX\b\b\b\byö\n");
  Console con(vc);
  PlayerName name;
  con.read_line(name);
  EXPECT_EQ(name.utf8(), "yö");
  EXPECT_EQ(con.screen().row_text(1), "yö");
}

TEST(ReadLine, TakesAtMost126CharactersAndIgnoresExtendedAndControlKeys) {
  // The length 4 keeps the leading NUL byte, which would otherwise end the literal.
  virtual_console::VirtualConsole vc(std::string(130, 'n') + std::string("\0H\x1b\t", 4) + "\n");
  Console con(vc);
  PlayerName name;
  con.read_line(name);
  EXPECT_EQ(name.size(), 126u);
  EXPECT_EQ(name.utf8(), std::string(126, 'n'));
  // 126 characters fill row 1 and 46 columns of row 2; Enter ends on row 3.
  EXPECT_EQ(con.screen().row(), 3);
}

TEST(ReadLine, AnEmptyLineIsEmpty) {
  virtual_console::VirtualConsole vc("\n");
  Console con(vc);
  PlayerName name;
  // The old text is there so that an empty line has something to replace.
  name.assign_utf8("old");
  con.read_line(name);
  EXPECT_TRUE(name.empty());
}

TEST(VirtualConsole, DelaysAdvanceTheClockAndTonesAreLogged) {
  virtual_console::VirtualConsole vc("k");
  Console con(vc);
  con.tone_on(530);
  con.delay(3500);
  con.tone_on(500);  // a change of pitch without silence
  con.delay(3500);
  con.tone_off();
  con.tone(698, 2000);
  // 3500 + 3500 from the delays, and 2000 more because tone moves the clock by its own length.
  EXPECT_EQ(vc.now_ms(), 9000);
  EXPECT_EQ(vc.tones(), (std::vector<virtual_console::ToneRecord>{
                            {530, 0, 3500}, {500, 3500, 3500}, {698, 7000, 2000}}));
  EXPECT_EQ(con.read_key(), 'k');
}

TEST(VirtualConsole, AnExhaustedScriptFailsTheRead) {
  virtual_console::VirtualConsole vc;
  Console con(vc);
  try {
    con.read_key();
    FAIL() << "read succeeded";
  } catch (const ConsoleFailure& failure) {
    EXPECT_EQ(failure.code, 100);
  }
}

}  // namespace
}  // namespace vornula
