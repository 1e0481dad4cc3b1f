/*
 * Plays sequences of screens to a Narration and checks the words it gives for a listener after
 * each one. A case lists its waits as rows of text; screen_of draws them, and a single Narration
 * hears them in order, because what it says depends on what it has heard and said before. The last
 * tests ask for the whole screen instead, which leaves that memory as it was.
 */
#include "console/narration.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace vornula {
namespace {

// Rows count from 1, and the text starts in column 1.
struct Text {
  int row;
  const char* utf8;
};

// One wait: the screen it shows (its rows of text, the others blank), and
// the words it must say (nullptr: a wait that only sets the scene).
struct Wait {
  std::vector<Text> rows;
  // An empty string is not the same as nullptr: it demands that the wait says nothing.
  const char* said = nullptr;
  bool key_before = true;  // a key was read since the last wait
  // False for a screen that is shown without waiting for a key; a message that vanishes on such a
  // screen is not told as closed.
  bool key_wait = true;
};

struct NarrationCase {
  const char* name;
  std::vector<Wait> waits;
  Language language = Language::finnish;
};

void PrintTo(const NarrationCase& c, std::ostream* out) { *out << c.name; }

// Both places share these rows, so a move between them leaves them unchanged and unsaid. The
// vector must stay above the places built from it, as globals of one file are initialised in the
// order they are written.
const std::vector<Text> kFrame = {
    {1, "Vornula 2 - seikkailutekstipeli (v1.0)"},
    {2, "────────────────────────────────────────"},
    {17, "-------------------------------------------------------------------------------"},
    {18, "(P) =poimi tavara      (I)   =inventaario"},
};

// The order of the rows matters beyond their numbers: the last one drawn leaves the cursor on its
// row.
std::vector<Text> with_frame(std::initializer_list<Text> rows) {
  std::vector<Text> all = kFrame;
  all.insert(all.end(), rows);
  return all;
}

const std::vector<Text> kGlacier = with_frame({
    {4, "Olet jäätikön reunalla."},
    {6, "A) katselet ympäristöä tarkemmin"},
    {7, "B) menet jäävuorille"},
    {24, "PAIKAN NUMERO : 1"},
});
// Row 6 is the same as at the glacier, yet it is said again on arrival, because it belongs to the
// block under the changed row 4.
const std::vector<Text> kMountains = with_frame({
    {4, "Olet jäävuorien juurella."},
    {6, "A) katselet ympäristöä tarkemmin"},
    {7, "B) menet luolaan"},
    {8, "C) lähdet pois"},
    {24, "PAIKAN NUMERO : 2"},
});
// Row 20 keeps the message apart from the place number on row 24: the three blank rows between
// them end the block, so only the message is said.
std::vector<Text> with_message(const std::vector<Text>& place, const char* message) {
  std::vector<Text> all = place;
  all.push_back({20, message});
  return all;
}

const std::vector<Text> kPicture = {
    {3, "░░░▒▒▒▓▓▓███▀▀▄▄▌▐■"}, {4, "┌──────┐"}, {5, "│      │"}, {6, "╚══════╝"},
    {7, "=====-----_____"},
};

// Where a place is expected, option letters lose their bracket, A) becoming A:, while the (P) row
// stays as written. In SameTextTwiceBeforeAKey, VORNULA is said on row 10, is silent on rows 11
// and 12 as no key came between, and is said again on row 10 after a key. In
// RowsBelowTheCursorComeFirst the empty text on row 7 only moves the cursor there, so row 24 is
// said before rows 4 and 6.
const NarrationCase kCases[] = {
    {"NewPlaceSaysItsRowsAndOptionsButNotTheFrame",
     {{kGlacier, nullptr},
      {kMountains,
       "Olet jäävuorien juurella.\nA: katselet ympäristöä tarkemmin\nB: menet luolaan\n"
       "C: lähdet pois\nPAIKAN NUMERO : 2"}}},
    {"FirstScreenSaysAllItsWords",
     {{kGlacier,
       "Vornula 2 - seikkailutekstipeli (v1.0)\nOlet jäätikön reunalla.\n"
       "A: katselet ympäristöä tarkemmin\nB: menet jäävuorille\n"
       "(P) =poimi tavara      (I)   =inventaario\nPAIKAN NUMERO : 1"}}},
    {"MessageSaysItsRows",
     {{kMountains, nullptr},
      {with_message(kMountains, "Et näe mitään erikoista.  PAINA ENTER"),
       "Et näe mitään erikoista.  PAINA ENTER"}}},
    {"MessageGoneIsToldClosed",
     {{kMountains, nullptr},
      {with_message(kMountains, "Et näe mitään erikoista.  PAINA ENTER"), nullptr},
      {kMountains, "Viesti suljettu."}}},
    {"MessageClosedInTheGamesLanguage",
     {{kMountains, nullptr},
      {with_message(kMountains, "You see nothing special.  PRESS ENTER"), nullptr},
      {kMountains, "Message closed."}},
     Language::english},
    {"MessageGoneOnTheWayIsNotTold",
     {{with_message(kMountains, "PAINA ENTER"), nullptr}, {kMountains, "", true, false}}},
    {"PictureSaysNothingAndItsClearingIsNoMessage", {{kPicture, nullptr}, {{}, ""}}},
    {"WordsAreSaidWithoutThePicturesBesideThem",
     {{{{3, "██ Vornula ██"}, {5, "░░"}, {7, "Paikka nro. 2▓▓▓▓"}}, "Vornula\nPaikka nro. 2"}}},
    {"RowsBelowTheCursorComeFirst",
     {{kGlacier, nullptr},
      {with_frame({{4, "Olet jäävuorien juurella."},
                   {6, "A) katselet ympäristöä tarkemmin"},
                   {24, "PAIKAN NUMERO : 2"},
                   {7, ""}}),
       "PAIKAN NUMERO : 2\nOlet jäävuorien juurella.\nA: katselet ympäristöä tarkemmin"}}},
    {"SameTextTwiceBeforeAKeyIsSaidOnce",
     {{{{10, "VORNULA"}}, "VORNULA", true, false},
      {{{11, "VORNULA"}}, "", false, false},
      {{{12, "VORNULA"}, {14, "(C) HARMO SOFTWARE"}}, "(C) HARMO SOFTWARE", false, true},
      {{{10, "VORNULA"}}, "VORNULA"}}},
    {"UnchangedScreenAfterAKeySaysNothing", {{kMountains, nullptr}, {kMountains, ""}}},
    {"TwoBlankRowsEndABlock",
     {{{{3, "Eka"}, {4, "Toka"}, {6, "Kolmas"}, {9, "Neljäs"}}, nullptr},
      {{{3, "Uusi"}, {4, "Toka"}, {6, "Kolmas"}, {9, "Neljäs"}}, "Uusi\nToka\nKolmas"}}},
    {"NameIsSaidOnceTyped",
     {{{{12, "Kirjoitapas nimesi: >"}}, "Kirjoitapas nimesi: >"},
      {{{12, "Kirjoitapas nimesi: >Pää"}}, "Kirjoitapas nimesi: >Pää"}}},
    {"QuestionOfYesOrNo",
     {{kMountains, nullptr},
      {with_message(kMountains, "Haluatko varmasti tallentaa? (Y/N)"),
       "Haluatko varmasti tallentaa? (Y/N)"}}},
    {"Inventory",
     {{kMountains, nullptr},
      {{{3, "Tässä ovat tavarasi:"},
        {5, "Disketti    (käytä: \"G\" )"},
        {6, "Marjoja     (käytä: \"H\" )"},
        {24, "PAINA ENTER"}},
       "Tässä ovat tavarasi:\nDisketti    (käytä: \"G\" )\nMarjoja     (käytä: \"H\" )\n"
       "PAINA ENTER"}}},
};

// Each call starts from a blank screen, so a row missing from the list counts as cleared since the
// wait before.
Screen screen_of(const std::vector<Text>& rows) {
  Screen screen;
  for (const Text& text : rows) {
    screen.move(1, text.row);
    screen.write(text.utf8);
  }
  return screen;
}

class Narrated : public ::testing::TestWithParam<NarrationCase> {};

TEST_P(Narrated, EachWaitSaysWhatIsNew) {
  const NarrationCase& c = GetParam();
  Narration narration;
  for (std::size_t i = 0; i < c.waits.size(); ++i) {
    const Wait& wait = c.waits[i];
    // This has to come before hear, as the key is what allows words already said to be said again.
    if (wait.key_before) narration.key_read();
    const std::string_view said = narration.hear(screen_of(wait.rows), wait.key_wait, c.language);
    // A wait without expected words has still been heard above, and so sets what the next one is
    // compared with.
    if (wait.said != nullptr) {
      EXPECT_EQ(said, wait.said) << "at wait " << i;
    }
  }
}

// The last argument makes the test names, which gtest requires to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Narrated, ::testing::ValuesIn(kCases), test::kCaseName);

TEST(Narration, WholeSaysEveryWordAgainAndForgetsNothing) {
  Narration narration;
  const Screen mountains = screen_of(kMountains);
  narration.hear(mountains, true, Language::finnish);
  // Unlike hear, whole also gives the unchanged title and key help, but still leaves out the ruled
  // lines on rows 2 and 17.
  EXPECT_EQ(narration.whole(mountains),
            "Vornula 2 - seikkailutekstipeli (v1.0)\nOlet jäävuorien juurella.\n"
            "A: katselet ympäristöä tarkemmin\nB: menet luolaan\nC: lähdet pois\n"
            "(P) =poimi tavara      (I)   =inventaario\nPAIKAN NUMERO : 2");
  // What was said stays said, and the screen stays the one last heard.
  EXPECT_EQ(narration.hear(mountains, true, Language::finnish), "");
}

TEST(Narration, WholeScreenOfWideCharactersFits) {
  Narration narration;
  Screen screen;
  for (int row = 1; row <= kRows; ++row) {
    screen.move(1, row);
    // The last cell of the last row would scroll the screen.
    const int columns = row == kRows ? kColumns - 1 : kColumns;
    // Even rows are filled with ä and odd rows with √, so row 25 holds 79 of the wider character.
    // With 24 line ends the words come to 5061 bytes.
    for (int column = 1; column <= columns; ++column) screen.put(row % 2 == 0 ? 0x84 : 0xFB);
  }
  const std::string_view words = narration.whole(screen);
  // ä and √ take two and three bytes: the rows of them and their line ends.
  EXPECT_EQ(words.size(), 12 * 80 * 3 + 12 * 80 * 2 + 79 * 3 + 24);
}

}  // namespace
}  // namespace vornula
