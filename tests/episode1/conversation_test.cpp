// Talking to Pauli: the topic menu, the speeches in their speakers'
// colours and the computer topic's rules.
#include <gtest/gtest.h>

#include "episode1/game.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"

namespace ep1::test {
namespace {

using Turns = vornula::test::Turns<Game, kPlaces>;
using vornula::Screen;
using vornula::test::row_of;

const char* const kTopicE = "E) tietokone autiossa talossa";

TEST(Conversation, MenuInBrownWithTheComputerTopicOnlyWhileItMatters) {
  const struct {
    std::int16_t heard_of_password, water_bottle;
    bool offered;
  } cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, true}, {1, 2, false}, {0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.heard_of_password) + "/" + std::to_string(c.water_bottle));
    Turns t("e\n\n\n\n\n\n\n");
    t.w().heard_of_password = c.heard_of_password;
    t.w().water_bottle = c.water_bottle;
    talk_to_pauli(t.game);
    const Screen& menu = t.shot(0);
    EXPECT_EQ(menu.row_text(1), "Mistäs asioista haluaisit puhua paulin kanssa?");
    EXPECT_EQ(menu.at(1, 1).fg, 6);
    EXPECT_EQ(menu.row_text(4), "");
    EXPECT_EQ(menu.row_text(5), "A) pauli itse");
    EXPECT_EQ(menu.row_text(8), "D) Maa, aika ja paikka");
    EXPECT_EQ(menu.row_text(9), c.offered ? kTopicE : "");
    EXPECT_EQ(menu.text_colour(), 3);
    // Not offered, "e" ends the talk at once; offered, it runs and waits.
    EXPECT_EQ(t.w().pauli_wants_water, c.offered ? 1 : 0);
    EXPECT_EQ(t.vc.key_reads(), 1u + (c.offered ? 7u : 0u));
  }
}

TEST(Conversation, EachTopicWaitsAtEverySpeechAndOnceAtTheEnd) {
  const struct {
    char topic;
    std::size_t waits;
  } topics[] = {{'a', 3}, {'b', 3}, {'c', 5}, {'d', 3}, {'e', 7}};
  for (const auto& topic : topics) {
    SCOPED_TRACE(topic.topic);
    // Topic letters at the waits never start another topic.
    std::string keys(1, topic.topic);
    keys.append(topic.waits, 'a').push_back('x');
    Turns t(keys);
    t.w().heard_of_password = 1;
    talk_to_pauli(t.game);
    EXPECT_EQ(t.vc.keys_left(), 1u);
    const Screen& end = t.last();
    const int paused = row_of(end, "PAINA ENTER");
    ASSERT_GT(paused, 0);
    EXPECT_EQ(end.at(1, paused).fg, 6);
    EXPECT_EQ(end.row_text(paused - 1), "");
    EXPECT_EQ(row_of(end, "Kuka sinä oikein olet?") != 0, topic.topic == 'a');
  }
}

TEST(Conversation, PlayerSpeaksInCyanAndPauliInGreenEachAfterAnEmptyLine) {
  Turns t("c\n\n\n\n\n");
  talk_to_pauli(t.game);
  const Screen& s = t.last();
  // Menu rows 1–8, then four one-line speeches after empty lines.
  const int speech_rows[] = {10, 12, 14, 16};
  const int colours[] = {3, 2, 3, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.row_text(speech_rows[i] - 1), "") << i;
    EXPECT_NE(s.row_text(speech_rows[i]), "") << i;
    EXPECT_EQ(s.at(1, speech_rows[i]).fg, colours[i]) << i;
  }
  EXPECT_EQ(s.row_text(14), "Äh!");
  EXPECT_EQ(s.row_text(18), "PAINA ENTER");
}

TEST(Conversation, TheComputerTopicEndsWithPauliAskingForWaterEveryTime) {
  Turns t("e\n\n\n\n\n\n\n");
  t.w().heard_of_password = 1;
  t.w().pauli_wants_water = 1;  // asked before: stays so
  talk_to_pauli(t.game);
  const Screen& last_speech = t.shot(6);
  const int water = row_of(last_speech, "LASILLISEN VETTÄ!");
  ASSERT_GT(water, 0);
  EXPECT_EQ(last_speech.at(1, water).fg, 2);
  // Pauli's three parts follow one another without a gap.
  EXPECT_NE(last_speech.row_text(water - 1), "");
  EXPECT_NE(last_speech.row_text(water - 2), "");
  EXPECT_EQ(t.w().pauli_wants_water, 1);
  EXPECT_EQ(t.vc.keys_left(), 0u);
}

}  // namespace
}  // namespace ep1::test
