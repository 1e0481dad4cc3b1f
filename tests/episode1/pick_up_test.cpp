// P at every place: one message in cyan two rows under the divider, the
// pause in light red, and the item taken only where it was noticed.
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

constexpr const char* kEt = "Et ole huomannut täällä mitään kerättävää.";
constexpr const char* kEn = "En ole huomannut täällä mitään kerättävää.";
constexpr const char* kGone = "Täällä ei todellakaan ole enää mitään kerättävää.";

struct PickUpCase {
  int location;
  std::int16_t World::*item;  // the item of the place (checked after)
  std::int16_t before;        // its state before P
  std::int16_t World::*seen;  // its noticed-flag, or null
  std::int16_t seen_value;
  const char* message;
  std::int16_t after;
};

const PickUpCase kCases[] = {
    {3, &World::disk, 1, &World::seen_disk, 1, kGone, 1},
    {3, &World::disk, 0, &World::seen_disk, 0, kEt, 0},
    {3, &World::disk, 0, &World::seen_disk, 1, "Otetaan sitten se disketti.", 1},
    {5, &World::berries, 1, nullptr, 0, "Et tarvitse enää marjoja.", 1},
    {5, &World::berries, 2, nullptr, 0, "Et tarvitse enää marjoja.", 2},
    {5, &World::berries, 0, nullptr, 0, "Nyhdät muutamia marjoja irti pensaista.", 1},
    {8, &World::broth_bottle, 2, &World::seen_broth_bottle, 1, kGone, 2},
    {8, &World::broth_bottle, 0, &World::seen_broth_bottle, 0, kEn, 0},
    {8, &World::broth_bottle, 0, &World::seen_broth_bottle, 1,
     "Otetaan sitten se pullo sitä lientä.", 1},
    {9, &World::gear, 2, &World::seen_gear, 1, kGone, 2},
    {9, &World::gear, 0, &World::seen_gear, 0, kEt, 0},
    {9, &World::gear, 0, &World::seen_gear, 1, "Otetaan ihmeessä ne vuorikiipeilijän varusteet.",
     1},
    {2, &World::branch, 2, &World::seen_long_branch, 1, "Et halua enää katkoa oksaa.", 2},
    {2, &World::branch, 0, &World::seen_long_branch, 0, kEn, 0},
    {2, &World::branch, 0, &World::seen_long_branch, 1, "Katkaiset pätkän oksaa.", 1},
    {11, &World::spade, 1, &World::seen_spade, 1, "Eihän täällä ENÄÄ ole kerättävää.", 1},
    {11, &World::spade, 0, &World::seen_spade, 0, kEn, 0},
    {11, &World::spade, 0, &World::seen_spade, 1, "Yksinkertainen juttu: Otat lapion!", 1},
    {16, &World::key, 2, &World::seen_key, 1, "Ei täällä enää mitään ole.", 2},
    {16, &World::key, 0, &World::seen_key, 0, kEn, 0},
    {16, &World::key, 0, &World::seen_key, 1, "Otat avaimen.", 1},
    // The places with nothing to pick up, whatever has been seen or taken.
    {1, &World::key, 2, nullptr, 0, kEt, 2},
    {4, &World::microchip, 2, nullptr, 0, kEt, 2},
    {6, &World::disk, 0, nullptr, 0, kEt, 0},
    {7, &World::disk, 1, &World::seen_computer, 1, kEt, 1},
    {10, &World::gear, 2, nullptr, 0, kEt, 2},
    {12, &World::money, 1, nullptr, 0, kEt, 1},
    {13, &World::money, 1, nullptr, 0, kEt, 1},
    {14, &World::money, 1, nullptr, 0, kEt, 1},
    {15, &World::branch, 1, &World::seen_hand_dryer, 1, kEt, 1},
    {17, &World::water_bottle, 1, nullptr, 0, kEt, 1},
};

TEST(PickUp, EveryCaseShowsOneMessageAndTakesOnlyWhatWasNoticed) {
  for (const PickUpCase& c : kCases) {
    SCOPED_TRACE(std::string("location ") + std::to_string(c.location) + ": " + c.message);
    Turns t("p\n");
    t.w().location = static_cast<std::int16_t>(c.location);
    t.w().*c.item = c.before;
    if (c.seen != nullptr) t.w().*c.seen = c.seen_value;
    t.pass();
    const Screen& s = t.last();
    const int divider = divider_row(s);
    ASSERT_GT(divider, 0);
    EXPECT_EQ(s.row_text(divider + 1), "");
    EXPECT_EQ(s.row_text(divider + 2), c.message);
    EXPECT_EQ(s.at(1, divider + 2).fg, 3);
    EXPECT_EQ(s.row_text(divider + 3), "PAINA ENTER");
    EXPECT_EQ(s.at(1, divider + 3).fg, 12);
    EXPECT_EQ(s.row_text(divider + 4), "");  // one message only
    EXPECT_EQ(t.w().*c.item, c.after);
    EXPECT_EQ(t.w().location, c.location);
    ASSERT_EQ(t.vc.tones().size(), 1u);
    EXPECT_EQ(t.vc.tones()[0], (vornula::virtual_console::ToneRecord{500, 0, 40}));
  }
}

TEST(PickUp, WithSoundsOffTheMessageComesWithoutTheTone) {
  Turns t("p\n");
  t.game.sound_off = 1;
  t.w().location = 5;
  t.pass();
  EXPECT_NE(row_of(t.last(), "Nyhdät muutamia marjoja irti pensaista."), 0);
  EXPECT_TRUE(t.vc.tones().empty());
}

TEST(PickUp, TheKeyThatEndsTheMessageIsTheTurnsKey) {
  {  // "i" opens the inventory at once, with the item just taken
    Turns t("pi\n");
    t.w().location = 3;
    t.w().seen_disk = 1;
    t.pass();
    const Screen& s = t.last();
    EXPECT_EQ(s.row_text(1), "Tässä ovat tavarasi:");
    EXPECT_EQ(s.row_text(3), "Disketti    (käytä: \"G\" )");
    EXPECT_EQ(t.vc.keys_left(), 0u);
  }
  {  // an option's letter runs that option in the same turn
    Turns t("pa\n");
    t.w().location = 2;
    t.pass();
    const Screen& s = t.last();
    const int paused = row_of(s, "PAINA ENTER");
    EXPECT_EQ(s.row_text(paused - 1), kEn);
    // The pause ended its line and the option's message starts with one.
    EXPECT_EQ(s.row_text(paused + 1), "");
    EXPECT_EQ(s.row_text(paused + 2).rfind("Tiet vievät eri suuntiin", 0), 0u);
    EXPECT_EQ(colour_of(s, paused + 2, "Tiet"), 12);  // left so by the pause
    EXPECT_EQ(t.w().seen_long_branch, 1);
  }
  {  // "c" walks away from location 3
    Turns t("pc");
    t.w().location = 3;
    t.pass();
    EXPECT_EQ(t.w().location, 2);
  }
  {  // "s" and "q" were examined before the pick-up: nothing happens
    Turns t("pspq");
    t.w().location = 5;
    t.pass();
    t.pass();
    EXPECT_EQ(t.game.sound_off, 0);
    EXPECT_EQ(t.vc.keys_left(), 0u);
  }
}

}  // namespace
}  // namespace ep1::test
