// Where every option leads, and the messages of the places: their line
// counts, colours and the lines that change with the state.
#include <gtest/gtest.h>

#include "episode1/game.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"

namespace ep1::test {
namespace {

using Turns = vornula::test::Turns<Game, kPlaces>;
using vornula::Screen;
using vornula::test::divider_row;
using vornula::test::row_of;

using Setup = void (*)(World&);
// For rows that need no preparation. The captureless lambdas in the tables convert to the same
// function pointer type, so each row can carry its own setup.
void nothing(World&) {}

// One turn: start at from, adjust the world with setup, feed keys, end at to. The keys must be
// exactly those the turn reads. A row whose to equals from states that the option does nothing.
struct Move {
  int from;
  const char* keys;
  Setup setup;
  int to;
};

// An "\n" after the letter marks a move that waits for a key on the way, such as the climb from 3
// or the teleporter at 4. Items that open a way have to be at 2: the key at 1, the gear at 3, the
// flint at 11. The two rows for "e" at 7 differ only in the bottle, which must be at 2 even when
// the storeroom is open.
const Move kMoves[] = {
    {1, "b", [](World& w) { w.key = 2; }, 17},
    {1, "c", nothing, 2},
    {1, "C", nothing, 1},  // upper case matches nothing
    {2, "b", nothing, 3},
    {2, "c", nothing, 4},
    {2, "d", nothing, 1},
    {3, "b\n", [](World& w) { w.gear = 2; }, 10},
    {3, "c", nothing, 2},
    {4, "b", nothing, 5},
    {4, "c", nothing, 2},
    {4, "d\n", [](World& w) { w.seen_teleporter = 1, w.microchip = 2; }, 8},
    {5, "c", nothing, 4},
    {5, "d", nothing, 6},
    {6, "b", nothing, 7},
    {6, "c", nothing, 5},
    {7, "b", nothing, 6},
    {7, "e", [](World& w) { w.broth_bottle = 2, w.storeroom_open = 1; }, 9},
    {7, "e", [](World& w) { w.broth_bottle = 1, w.storeroom_open = 1; }, 7},
    {8, "c", nothing, 4},
    {9, "b", nothing, 7},
    {10, "b", nothing, 11},
    {10, "c", nothing, 3},
    {11, "b\n", [](World& w) { w.flint = 2; }, 16},
    {11, "c", nothing, 12},
    {11, "d", nothing, 10},
    {12, "b", nothing, 13},
    {12, "c", nothing, 14},
    {12, "d", nothing, 15},
    {12, "e", nothing, 11},
    {13, "d", nothing, 12},
    {14, "d", nothing, 12},
    {15, "b", nothing, 12},
    {16, "b", nothing, 11},
    {17, "d", nothing, 1},
};

TEST(Locations, EveryOptionLeadsWhereItShould) {
  for (const Move& m : kMoves) {
    SCOPED_TRACE(std::to_string(m.from) + " " + m.keys);
    Turns t(m.keys);
    t.w().location = static_cast<std::int16_t>(m.from);
    // Runs after the location is set and before the pass, because the options offered depend on
    // the world's state when the turn starts.
    m.setup(t.w());
    t.pass();
    EXPECT_EQ(t.w().location, m.to);
    // A key left over would mean that the turn waited fewer times than the row says.
    EXPECT_EQ(t.vc.keys_left(), 0u);
  }
}

// One option that shows a message and leaves the player where he is. Null in includes or flag
// means that the row checks nothing there, not that no such text or change exists.
struct Message {
  int location;
  char key;
  Setup setup;
  // The check counts these rows from the one directly under the divider.
  int lines;                  // rows between the divider's empty row and the pause
  const char* includes;       // a line of the message, or null
  std::int16_t World::*flag;  // set to 1 by it, or null
  // Decides where a message after the pause would land: with the line ended, its opening line end
  // leaves an empty row; otherwise it follows directly.
  bool pause_line_end;        // "PAINA ENTER" ends its line
};

// Rows that share a place and a key differ in their setup, and the line count may change with it:
// looking around at 5 gives 2 lines, but 3 once the money is at 2. At 8, "b" with the bottle at 2
// gives 2 lines while the storeroom is closed and 1 when it is open. No setup touches the flag its
// own row checks, so a 1 found there is not the row's own doing.
const Message kMessages[] = {
    {1, 'a', nothing, 3, nullptr, nullptr, true},
    {1, 'b', [](World& w) { w.key = 1; }, 2, nullptr, nullptr, true},
    {2, 'a', nothing, 2, nullptr, &World::seen_long_branch, true},
    {3, 'a', nothing, 2, "Kallion alaosassa on pienehkö kolo jossa on heitteillejätetty disketti.",
     &World::seen_disk, false},
    {3, 'a', [](World& w) { w.disk = 1; }, 2,
     "Kallion alaosassa on pienehkö kolo. Tarpeellista kerättävää ei ole.", nullptr, false},
    {3, 'b', [](World& w) { w.gear = 1; }, 1,
     "Kuten aikaisemmin jo mainitsin, kiipeäminen on TÄYSIN toivotonta.", nullptr, true},
    {4, 'a', nothing, 2, nullptr, nullptr, true},
    {4, 'd', nothing, 4, "niin sanotusta \"teleporttikoneesta\"", &World::seen_teleporter, true},
    {4, 'd', [](World& w) { w.seen_teleporter = 1, w.microchip = 1; }, 4, "mikropiirin", nullptr,
     true},
    {5, 'a', nothing, 2, nullptr, nullptr, true},
    {5, 'a', [](World& w) { w.money = 2; }, 3, "Näet kuopan siinä mistä kaivoit ja löysit rahat.",
     nullptr, true},
    {6, 'a', nothing, 3, nullptr, nullptr, true},
    {7, 'a', nothing, 4, "laho", &World::seen_computer, true},
    {7, 'a', [](World& w) { w.storeroom_open = 1; }, 4, "mursit", &World::seen_computer, true},
    {7, 'c', [](World& w) { w.seen_computer = 1; }, 1,
     "Valitan: Et ole tarpeeksi voimakas murtamaan ovea.", nullptr, true},
    {7, 'c', [](World& w) { w.seen_computer = 1, w.broth_bottle = 2; }, 1,
     "No nyt se ovi avautuu! Hyvä, sillä voimajuoman vaikutus loppuu..", &World::storeroom_open,
     true},
    {7, 'c', [](World& w) { w.seen_computer = w.storeroom_open = 1, w.broth_bottle = 2; }, 1,
     "Äh, etkö sinä mitään tajua? Ovihan on jo auki!", nullptr, true},
    {7, 'd', [](World& w) { w.seen_computer = 1; }, 2, "salasanaa", &World::heard_of_password,
     true},
    {7, 'd', [](World& w) { w.seen_computer = w.knows_password = 1; }, 2, "ohjelmaa", nullptr,
     true},
    {8, 'a', nothing, 2, "Maassa on pullo jossa outoa lientä.", &World::seen_broth_bottle, false},
    {8, 'a', [](World& w) { w.broth_bottle = 1; }, 2, "Tarpeellista kerättävää ei ole.", nullptr,
     false},
    {8, 'b', [](World& w) { w.broth_bottle = 2; }, 2, "( Voimajuomasta huolimatta. )", nullptr,
     true},
    {8, 'b', [](World& w) { w.broth_bottle = 2, w.storeroom_open = 1; }, 1,
     "Kuinka voisit jaksaa siirtää 5000 kg painavan kiven?", nullptr, true},
    {8, 'b', [](World& w) { w.broth_bottle = 1; }, 1, nullptr, nullptr, true},
    {9, 'a', nothing, 2, "Ainoa käyttökelpoinen esine on vuorikiipeilijän varusteet.",
     &World::seen_gear, false},
    {9, 'a', [](World& w) { w.gear = 2; }, 2, "Tarpeellista kerättävää ei ole.", &World::seen_gear,
     false},
    {10, 'a', nothing, 3, nullptr, nullptr, false},
    {11, 'a', nothing, 2, "Ainoa kerättävä on vanha lapio.", &World::seen_spade, false},
    {11, 'a', [](World& w) { w.spade = 1; }, 2, "Ja kerättäväähän ei ole.", &World::seen_spade,
     false},
    {11, 'b', [](World& w) { w.flint = 1; }, 1,
     "Luolassa on valitettavasti liian pimeä että siellä voisi mitään tehdä.", nullptr, true},
    {12, 'a', nothing, 3, nullptr, nullptr, false},
    {13, 'a', nothing, 2, nullptr, nullptr, false},
    {13, 'b', nothing, 1, "Virvelit maksavat 60 mk kappale.", nullptr, false},
    {14, 'a', nothing, 1, nullptr, nullptr, false},
    {14, 'b', nothing, 1, "Metalliromu maksaa 40 mk kilo.", nullptr, false},
    {15, 'a', nothing, 4, nullptr, &World::seen_hand_dryer, false},
    {16, 'a', nothing, 3, "Näet maassa avaimen.", &World::seen_key, false},
    {16, 'a', [](World& w) { w.key = 2; }, 3, "Et näe tarpeellista kerättävää.", &World::seen_key,
     false},
    {17, 'c', nothing, 3, nullptr, nullptr, false},
};

TEST(Locations, MessagesStandUnderTheDividerAndEndWithThePause) {
  for (const Message& m : kMessages) {
    SCOPED_TRACE(std::to_string(m.location) + " " + m.key + " " + (m.includes ? m.includes : ""));
    // The second key ends the pause, and the last snapshot is taken as it is read, with the whole
    // message still on the screen.
    Turns t(std::string(1, m.key) + "\n");
    t.w().location = static_cast<std::int16_t>(m.location);
    m.setup(t.w());
    t.pass();
    const Screen& s = t.last();
    const int divider = divider_row(s);
    // Every row below is counted from the divider, so without one the remaining checks would mean
    // nothing.
    ASSERT_GT(divider, 0);
    for (int r = divider + 1; r <= divider + m.lines; ++r) {
      EXPECT_NE(s.row_text(r), "") << r;
      // Cyan is expected here because the option is the turn's first key; after another pause the
      // text would be light red.
      EXPECT_EQ(s.at(1, r).fg, 3) << r;
    }
    // At location 12 the divider is on row 8 and "a" has 3 lines: the message fills rows 9 to 11
    // and the pause stands on 12. A missing or an extra line moves the pause and fails the next
    // check.
    const int paused = divider + m.lines + 1;
    EXPECT_EQ(s.row_text(paused), "PAINA ENTER");
    EXPECT_EQ(s.at(1, paused).fg, 12);
    // In that example the cursor stays on row 12, since its row has pause_line_end false; with
    // true it would be on 13.
    EXPECT_EQ(s.row(), m.pause_line_end ? paused + 1 : paused);
    if (m.includes != nullptr) {
      // row_of gives 0 when the text is nowhere on the screen, and a part of a line is enough to
      // match. The dump shows the whole screen on failure.
      EXPECT_NE(row_of(s, m.includes), 0) << vornula::test::dump(s);
    }
    if (m.flag != nullptr) {
      // The pointer to member picks the field named by the row out of this turn's world.
      EXPECT_EQ(t.w().*m.flag, 1);
    }
    EXPECT_EQ(t.w().location, m.location);
  }
}

}  // namespace
}  // namespace ep1::test
