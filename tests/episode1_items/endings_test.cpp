// The menus that end the game: the diskette's winning sequence with its
// tones, waits and closing picture, and the two deadly choices.
#include <gtest/gtest.h>

#include "episode1/game.h"
#include "tests/support/harness.h"
#include "tests/support/screen_search.h"

namespace ep1 {
namespace {

using vornula::test::dump;
using vornula::test::exit_code_of;
using vornula::test::row_of;
using vornula::test::Table;
using vornula::virtual_console::ToneRecord;

// The diskette at the computer with the password known; seven key reads:
// the menu's, five steps and the closing picture.
struct Win : Table<Game> {
  // "b" picks the option that uses the diskette, and the six digits answer the reads that follow.
  // Distinct characters do no harm, since those reads accept any of them here.
  explicit Win(int sound_off) : Table<Game>("b123456") {
    World& w = game.world;
    game.sound_off = static_cast<std::int16_t>(sound_off);
    w.player_name.assign_utf8("Ville");
    w.disk = 1;
    // Place, seen computer and known password are all needed. The use-case table shows the menu
    // answering with a refusal when one of them is lacking.
    w.location = 7;
    w.seen_computer = 1;
    w.knows_password = 1;
    // The menu acts only on its own letter, so this must be set before the call.
    w.inventory_key = 'g';
    // The win leaves the menu by ending the game, so exit_code_of has to wrap the call to turn
    // that into a number the tests can compare.
    code = exit_code_of([&] { disk_menu(game); });
  }
  int code;
};

// Keeps the order but drops start and length, for tests that care only about which tones sounded.
std::vector<int> hz_of(const std::vector<ToneRecord>& tones) {
  std::vector<int> hz;
  for (const auto& t : tones) hz.push_back(t.hz);
  return hz;
}

TEST(WinningSequence, TonesAndWaitsWithSoundsOn) {
  Win t(0);
  EXPECT_EQ(t.code, 0);
  EXPECT_EQ(t.vc.key_reads(), 7u);
  EXPECT_EQ(hz_of(t.vc.tones()), (std::vector<int>{440, 880, 530, 500, 748, 100}));
  for (const auto& tone : t.vc.tones()) EXPECT_EQ(tone.length_ms, 500);
  // Index 2 is the third key read. By then 440 and 880 Hz have sounded for 500 ms each, hence the
  // 1000.
  const auto& shots = t.vc.snapshots();
  // 880 Hz sounds after the "what will you find" line, before its key.
  EXPECT_EQ(shots[2].time_ms, 1000);
  EXPECT_GT(row_of(shots[2].screen, "...mitä löydätkään..."), 0);
  EXPECT_GT(row_of(shots[5].screen, "HIENOA, Ville!!!!!!!!!!!"), 0) << dump(shots[5].screen);
}

TEST(WinningSequence, WithSoundsOffNoTonesAndTheSameWaits) {
  Win t(1);
  EXPECT_EQ(t.code, 0);
  EXPECT_TRUE(t.vc.tones().empty());
  EXPECT_EQ(t.vc.key_reads(), 7u);
  // The clock stays at 0, so with sounds off no silent delay replaces the tones. Only the seven
  // key reads hold the sequence up.
  EXPECT_EQ(t.vc.now_ms(), 0);
  EXPECT_EQ(t.screen().row_text(3), "Pelaa pian taas!");
}

TEST(WinningSequence, TheClosingPictureAndTheBrownFarewell) {
  Win t(0);
  const vornula::Screen& pic = t.vc.last_snapshot();
  EXPECT_EQ(pic.row_text(1), "Olet nyt sitten siellä talossa.");
  EXPECT_EQ(pic.row_text(2), "");
  EXPECT_EQ(pic.row_text(3), "A) katselet talon sisätiloja tarkemmin");
  EXPECT_EQ(pic.row_text(6), "D) yrität käyttää tietokonetta");
  EXPECT_EQ(pic.row_text(7), "E) Mene varastohuoneeseen");
  EXPECT_EQ(pic.row_text(8), std::string(79, '-'));
  EXPECT_EQ(pic.at(1, 8).fg, 9);
  EXPECT_EQ(pic.at(1, 1).fg, 3);

  EXPECT_EQ(pic.row_text(14), std::string(79, '-'));
  EXPECT_EQ(pic.at(1, 14).fg, 4);
  EXPECT_EQ(pic.row_text(15),
            "(P) =Poimi tavara  (S) =Äänet  (I) =Inventaario  (Q) =Lopeta (quit)");
  EXPECT_EQ(pic.at(79, 15).bg, 1);
  EXPECT_EQ(pic.at(80, 15).bg, 0);
  EXPECT_EQ(pic.at(1, 15).fg, 12);
  EXPECT_EQ(pic.row_text(16), "");
  // The bands run symmetrically around the fourth, which falls on row 17 + 3 = 20, the row that
  // also carries the thanks.
  const std::uint8_t bands[] = {176, 177, 178, 219, 178, 177, 176};
  for (int i = 0; i < 7; ++i) {
    const int row = 17 + i;
    const int from = row == 20 ? 44 : 1;  // the thanks cover the full blocks' start
    for (int col = from; col <= 79; ++col) {
      // ASSERT ends the test at the first wrong cell instead of reporting hundreds of them.
      ASSERT_EQ(pic.at(col, row).code, bands[i]) << col << "," << row;
      ASSERT_EQ(pic.at(col, row).fg, 6);
    }
    EXPECT_EQ(pic.at(80, row).code, ' ');
  }
  // The 44 counts bytes: the thanks are 43 characters, but the Ä takes two bytes in UTF-8. That
  // agrees with the bar starting at column 44 above.
  EXPECT_EQ(pic.row_text(20).substr(0, 44), "KIITOS PELISTÄ! PELAA TAAS JOSKUS!!!!!!!!!!");
  EXPECT_EQ(pic.at(1, 20).fg, 14);
  EXPECT_EQ(pic.at(1, 20).bg, 6);
  EXPECT_EQ(pic.row_text(24), "");
  const std::string title = pic.row_text(25);
  // This picture carries v1.0 while the status panel's title says v1.2, so the two titles cannot
  // share one text.
  EXPECT_EQ(title.rfind("Vornula - seikkailutekstipeli v1.0", 0), 0u);
  EXPECT_NE(pic.at(79, 25).code, ' ');
  EXPECT_EQ(pic.at(80, 25).code, ' ');
  EXPECT_EQ(pic.at(1, 25).fg, 1);
  EXPECT_EQ(pic.at(79, 25).bg, 4);

  // The last snapshot was taken at the final key read. The farewell is drawn after it and is found
  // only on the live screen.
  const vornula::Screen& bye = t.screen();
  EXPECT_EQ(bye.row_text(3), "Pelaa pian taas!");
  EXPECT_EQ(bye.at(1, 3).fg, 15);
  for (int row : {1, 12, 25}) EXPECT_EQ(bye.at(40, row).bg, 6) << row;
  EXPECT_EQ(t.game.command_key, 'q');
}

TEST(Deaths, EatingTheBerriesOrDrinkingTheBrothTooEarlyEndsTheGame) {
  // "c" takes the deadly option and the digits serve the reads after it. In "ac12" the "c" is
  // typed at the wait of A, so the death has to work from there as well.
  struct Case {
    const char* name;
    void (*menu)(Game&);
    char letter;
    const char* keys;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"berries eaten", berries_menu, 'h', "c12", "Tunnet polttavaa kuumuutta koko kehossasi...",
       "...sitten sinua alkaa huimata ja kaadut kuolleena maahan."},
      {"berries eaten at the wait of A", berries_menu, 'h', "ac12",
       "Tunnet polttavaa kuumuutta koko kehossasi...",
       "...sitten sinua alkaa huimata ja kaadut kuolleena maahan."},
      {"broth drunk too early", broth_bottle_menu, 'j', "c12", "Maailma sumenee silmiesi edessä...",
       "...ja kaadut kuolleena maahan!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table<Game> t(c.keys);
    World& w = t.game.world;
    // Both items are given in every case, so one setup serves both menus.
    w.berries = 1;
    w.broth_bottle = 1;
    w.inventory_key = static_cast<std::uint8_t>(c.letter);
    EXPECT_EQ(exit_code_of([&] { c.menu(t.game); }), 0);
    const vornula::Screen& last = t.vc.last_snapshot();
    const int first = row_of(last, c.first);
    // The row found here is used as a coordinate below, and 0 would lie outside the screen.
    ASSERT_GT(first, 0) << dump(last);
    EXPECT_EQ(row_of(last, c.second), first + 1);
    // The colour must be the same in all cases, also after the wait of A has printed its prompt in
    // another one.
    EXPECT_EQ(last.at(1, first).fg, 3);
    EXPECT_EQ(last.at(1, first + 1).fg, 3);
    // After "a" the prompt of A's wait stands three rows above the death text, with two empty rows
    // between. Without "a" there is no prompt at all, so the deadly option's own waits show none.
    EXPECT_EQ(row_of(last, "PAINA ENTER"), c.keys[0] == 'a' ? first - 3 : 0);
    EXPECT_EQ(hz_of(t.vc.tones()), (std::vector<int>{40, 100}));
    EXPECT_EQ(t.screen().row_text(3), "Pelaa pian taas!");
  }
}

}  // namespace
}  // namespace ep1
