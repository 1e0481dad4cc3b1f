// The turns whose layout or keys are special: keys kept from a pause,
// options that appear and change, the village's full-width prompt, the
// berries' death and the question whether to hit Pauli.
#include <gtest/gtest.h>

#include "episode1/game.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"

namespace ep1::test {
namespace {

using Turns = vornula::test::Turns<Game, kPlaces>;
using vornula::Screen;
using vornula::test::colour_of;
using vornula::test::divider_row;
using vornula::test::row_of;

// A single pass covers all the keys: "a" looks around, the next key ends that pause and is then
// taken as the option. The message of this look leaves the cursor on the pause's own row, so the
// next message, which opens with a line end, lands directly below it.
TEST(FootOfTheRock, TheKeyEndingTheLookRunsTheNextOptionInLightRed) {
  {  // without the gear worn: the refusal, on the row under the pause
    Turns t("ab\n");
    t.w().location = 3;
    t.w().gear = 1;
    t.pass();
    const Screen& s = t.last();
    const int paused = row_of(s, "PAINA ENTER");
    const int refusal = row_of(s, "Kuten aikaisemmin jo mainitsin");
    EXPECT_EQ(refusal, paused + 1);
    // The same refusal is cyan (3) when "b" is the turn's first key. Here it follows a pause,
    // which leaves light red (12) in force.
    EXPECT_EQ(s.at(1, refusal).fg, 12);
    EXPECT_EQ(t.vc.keys_left(), 0u);
  }
  {  // with it: the climb, ended by a key without a pause line
    Turns t("ab\n");
    t.w().location = 3;
    // Gear at 1 is only carried and gets the refusal; 2 is what lets the climb succeed.
    t.w().gear = 2;
    t.pass();
    const Screen& s = t.last();
    const int climb = row_of(s, "No niin! Alat hitaasti kiivetä... ja tulet lopulta huipulle!");
    EXPECT_EQ(climb, row_of(s, "PAINA ENTER") + 1);
    EXPECT_EQ(s.at(1, climb).fg, 12);
    EXPECT_EQ(s.row_text(climb + 1), "");
    EXPECT_EQ(t.w().location, 10);
  }
  {  // "c" walks back in the same turn
    Turns t("ac");
    t.w().location = 3;
    t.pass();
    EXPECT_EQ(t.w().location, 2);
  }
}

TEST(DarkForest, TheFirstLookAtTheSoundChangesPromptAndOption) {
  // Three passes: "d" and Enter, the same again, then "x", which only serves to get the options
  // drawn once more.
  Turns t("d\nd\nx");
  t.w().location = 4;
  t.pass();
  // Shots are numbered by key read from 0, so this is the screen as it stood before the first "d"
  // had any effect.
  const Screen& before = t.shot(0);
  EXPECT_EQ(before.row_text(1),
            "Metsä muuttuu yhä pimeämmäksi. Kuulet tien vasemmalta puolelta outoa ääntä.");
  EXPECT_EQ(before.row_text(6), "D) katsot äänen suuntaan tarkasti");
  EXPECT_EQ(t.w().seen_teleporter, 1);
  t.pass();  // the teleporter without its microchip
  EXPECT_NE(row_of(t.last(), "mikropiirin"), 0);
  t.w().microchip = 2;
  t.pass();
  const Screen& after = t.last();
  // The prompt has lost its sentence about the sound, and D keeps row 6 under its new wording.
  EXPECT_EQ(after.row_text(1), "Metsä muuttuu yhä pimeämmäksi.");
  EXPECT_EQ(after.row_text(2), "");
  EXPECT_EQ(after.row_text(6), "D) tutkit (yrität käyttää) teleporttia");
  EXPECT_EQ(t.w().location, 4);  // "x" means nothing here
}

TEST(DarkForest, TheRepairedTeleporterStartsWithoutAPauseLine) {
  Turns t("d\n");
  t.w().location = 4;
  t.w().seen_teleporter = 1;
  t.w().microchip = 2;
  t.pass();
  const Screen& s = t.last();
  const int divider = divider_row(s);
  EXPECT_EQ(s.row_text(divider + 1), "");
  // The text starts two rows under the divider, unlike the messages that start right below it. The
  // key is still waited for, but no pause line announces it.
  EXPECT_EQ(s.row_text(divider + 2), "Käynnistät teleportin ja sitten...");
  EXPECT_EQ(row_of(s, "PAINA ENTER"), 0);
  EXPECT_EQ(t.w().location, 8);
}

TEST(BerryClearing, EatingTheBerriesKills) {
  {
    // Enter is read between the two death lines, so the last snapshot holds just the first of
    // them. What comes after that key is visible only on the live screen, t.screen().
    Turns t("b\n");
    t.w().location = 5;
    // 0 is the exit code of a finished game; -1 would mean that the turn came back to the loop.
    EXPECT_EQ(t.pass_to_end(), 0);
    const Screen& first = t.last();  // the key between the two lines
    const int burning = divider_row(first) + 1;
    EXPECT_NE(first.row_text(burning), "");
    EXPECT_EQ(first.row_text(burning + 1), "");
    EXPECT_EQ(row_of(first, "PAINA ENTER"), 0);
    // The ending tone, then the quit tone; the farewell stays.
    ASSERT_EQ(t.vc.tones().size(), 2u);
    EXPECT_EQ(t.vc.tones()[0].hz, 40);
    EXPECT_EQ(t.vc.tones()[1].hz, 100);
    EXPECT_EQ(t.screen().row_text(3), "Pelaa pian taas!");
  }
  {  // with sounds off nothing is heard and the screen is cleared at once
    Turns t("b\n");
    t.w().location = 5;
    t.game.sound_off = 1;
    EXPECT_EQ(t.pass_to_end(), 0);
    EXPECT_TRUE(t.vc.tones().empty());
    EXPECT_EQ(t.screen().row_text(1), "");
    EXPECT_EQ(t.screen().row_text(3), "Pelaa pian taas!");
  }
}

TEST(AbandonedHouse, ComputerOptionsAppearOnlyOnceItHasBeenSeen) {
  // One key for each of the first two passes, then "a" with its pause and "d" with its pause: six
  // reads over four turns.
  Turns t("cda\nd\n");
  t.w().location = 7;
  t.pass();                             // "c": nothing yet
  EXPECT_EQ(divider_row(t.last()), 5);  // options A and B only
  t.pass();                             // "d": nothing yet either
  EXPECT_EQ(t.w().heard_of_password, 0);
  // Two reads for two turns show that a hidden option does not even pause.
  EXPECT_EQ(t.vc.key_reads(), 2u);
  t.pass();  // look around
  EXPECT_EQ(t.w().seen_computer, 1);
  t.pass();  // "d" now tries the computer
  // Reads count from 0: c, d, a, Enter, d. Shot 4 is therefore the option list of the fourth turn,
  // taken as its "d" is read.
  const Screen& s = t.shot(4);
  EXPECT_EQ(s.row_text(5), "C) yrität murtaa varastohuoneen oven");
  // Passing false keeps the trailing spaces, and rfind from position 0 is a starts-with test, so
  // the blanks after the option's text are checked too.
  EXPECT_EQ(s.row_text(6, false).rfind("D) yrität käyttää tietokonetta      ", 0), 0u);
  EXPECT_EQ(divider_row(s), 7);  // "E)" still hidden
  EXPECT_EQ(t.w().heard_of_password, 1);
}

TEST(AbandonedHouse, TheDoorOpensOnceWithThePotionAndTheStoreroomIsOffered) {
  Turns t("c\nc\nx");
  t.w().location = 7;
  t.w().seen_computer = 1;
  // State 2 of the bottle is what gives the strength to break the door; at any earlier state the
  // door holds.
  t.w().broth_bottle = 2;
  t.pass();
  const Screen& opened = t.last();
  const int divider = divider_row(opened);
  EXPECT_EQ(opened.row_text(divider + 1),
            "No nyt se ovi avautuu! Hyvä, sillä voimajuoman vaikutus loppuu..");
  EXPECT_EQ(opened.row_text(divider + 2), "PAINA ENTER");
  t.pass();
  EXPECT_NE(row_of(t.last(), "Äh, etkö sinä mitään tajua? Ovihan on jo auki!"), 0);
  // E needs the open door as well as the bottle at 2, so it first shows in the options of the turn
  // after the opening.
  EXPECT_EQ(t.last().row_text(7), "E) Mene varastohuoneeseen");
}

TEST(Village, ThePromptFillsRowOneAndRowTwoStaysEmpty) {
  Turns t("x");
  t.w().location = 12;
  t.pass();
  const Screen& s = t.last();
  // The prompt is exactly 80 characters long and wraps to row 2 by itself. One line end then
  // leaves row 2 empty and puts option A on row 3; a second would push all the options down a row.
  EXPECT_EQ(s.row_text(1, false),
            "Olet pienessä \"kylässä\". Näet kalastuskaupan, metalliromukaupan ja yleisen WC:n.");
  EXPECT_EQ(s.row_text(2), "");
  EXPECT_EQ(s.row_text(3), "A) katselet ympäristöä tarkemmin");
  EXPECT_EQ(s.row_text(7), "E) lähdet kylästä pois");
  EXPECT_EQ(divider_row(s), 8);
}

// A place where Pauli can be hit: the letter that does it there and the closing line of the death
// text.
struct Question {
  int location;
  char option;
  const char* ending;
};

const Question kQuestions[] = {
    {13, 'c', "Seikkailusi loppui surullisesti."},
    {14, 'c', "Seikkailusi loppui surullisesti."},
    {17, 'a', "Seikkailusi loppui lyhyeen."},
};

TEST(HittingPauli, YesEndsTheGameAfterTheDeathLines) {
  for (const Question& q : kQuestions) {
    SCOPED_TRACE(q.location);
    // The option, the answer, then the key that ends the final pause.
    Turns t(std::string(1, q.option) + "y\n");
    t.w().location = static_cast<std::int16_t>(q.location);
    EXPECT_EQ(t.pass_to_end(), 0);
    const Screen& s = t.last();
    const int asked =
        row_of(s, "Mieti hetki! Muistathan maan ainoan lain? - paulien pahoinpitelystä");
    // Offsets from the question's first row: 1 its second row, 2 empty, 3 and 4 the death lines, 5
    // the pause.
    EXPECT_EQ(asked, divider_row(s) + 1);
    EXPECT_EQ(s.row_text(asked + 1), "ankara tuomio! Lyötkö paulia kaikesta huolimatta? (Y/N)");
    EXPECT_EQ(s.row_text(asked + 2), "");
    EXPECT_EQ(s.row_text(asked + 3),
              "Voi ei! Pauli kutsuu henkivartijansa paikalle joka ampuu sinut!");
    EXPECT_EQ(s.row_text(asked + 4), q.ending);
    EXPECT_EQ(s.row_text(asked + 5), "PAINA ENTER");
    EXPECT_EQ(s.at(1, asked + 5).fg, 12);
    EXPECT_EQ(t.w().answer_key, 'y');
    EXPECT_EQ(t.screen().row_text(3), "Pelaa pian taas!");
  }
}

TEST(HittingPauli, AnyOtherAnswerSparesThePlayer) {
  for (const Question& q : kQuestions) {
    // Only a lower-case "y" counts as yes. The question shows (Y/N), yet a capital "Y" spares the
    // player just as "n" does.
    for (const char answer : {'n', 'Y'}) {
      SCOPED_TRACE(std::to_string(q.location) + " " + answer);
      Turns t(std::string(1, q.option) + answer + "\n");
      t.w().location = static_cast<std::int16_t>(q.location);
      EXPECT_EQ(t.pass_to_end(), -1);
      const Screen& s = t.last();
      const int asked = row_of(s, "Mieti hetki!");
      EXPECT_EQ(s.row_text(asked + 2), "PAINA ENTER");
      EXPECT_EQ(s.at(1, asked + 2).fg, 12);
      EXPECT_EQ(row_of(s, "Voi ei!"), 0);
      EXPECT_EQ(t.w().location, q.location);
    }
  }
}

// At location 17 the turn goes on after the pause with the key that ended it, much as after a
// pick-up. The shops return to the loop instead.
TEST(HittingPauli, AtPaulisHouseTheKeyOfThePauseIsTheTurnsKey) {
  {  // "b" starts the conversation in the same turn
    // "a" asks, "n" declines, "b" ends the pause and opens the topic menu. Enter matches no topic
    // there and ends the talk.
    Turns t("anb\n");
    t.w().location = 17;
    t.pass();
    EXPECT_EQ(t.last().row_text(1), "Mistäs asioista haluaisit puhua paulin kanssa?");
    EXPECT_EQ(t.vc.keys_left(), 0u);
  }
  {  // "c" looks around, the message right under the pause
    Turns t("anc\n");
    t.w().location = 17;
    t.pass();
    const Screen& s = t.last();
    EXPECT_EQ(row_of(s, "Talossa asutaan"), row_of(s, "PAINA ENTER") + 1);
    EXPECT_EQ(colour_of(s, row_of(s, "Talossa asutaan"), "Talossa"), 12);
  }
  {  // "d" leaves
    Turns t("and");
    t.w().location = 17;
    t.pass();
    EXPECT_EQ(t.w().location, 1);
  }
  {  // in the shops the key is discarded
    for (int shop : {13, 14}) {
      // "d" would lead from either shop to location 12 if it were taken as an option, so an
      // unchanged location proves that it only ended the pause.
      Turns t("cnd");
      t.w().location = static_cast<std::int16_t>(shop);
      t.pass();
      EXPECT_EQ(t.w().location, shop);
    }
  }
}

TEST(PaulisHouse, TalkingIsOptionB) {
  // "b" opens the menu, "a" picks a topic, and that topic waits three times: five keys in all.
  Turns t("ba\n\n\n");
  t.w().location = 17;
  t.pass();
  EXPECT_NE(row_of(t.last(), "PAINA ENTER"), 0);
  // The conversation's pause is brown (6), where the pauses of the places are light red (12).
  EXPECT_EQ(colour_of(t.last(), row_of(t.last(), "PAINA ENTER"), "PAINA"), 6);
  EXPECT_EQ(t.vc.keys_left(), 0u);
  EXPECT_EQ(t.w().location, 17);
}

}  // namespace
}  // namespace ep1::test
