// Every choice of both games refuses every key it does not offer: the
// inventory's list, each item menu, each list of things a use asks for and
// each place's options. A refused key reads no further key, writes and
// sounds nothing and changes nothing in the world. The offered letters are
// read off the screen at the choice's key read ("A) tutki", "x) …", the
// inventory's "(käytä: "G" )"), with the letters a choice answers without
// showing them (the global commands, the lists' letters of things not
// carried); every other ASCII code and the Finnish letters are tried.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/harness.h"
#include "tests/support/turns.h"

namespace vornula::test {
namespace {

// The letters a screen offers: a row that opens with "X) ", and the
// inventory's "(käytä: "X" )" or "(käytä: X)".
std::string offered_on(const Screen& screen) {
  std::string letters;
  for (int row = 1; row <= kRows; ++row) {
    const std::string text = screen.row_text(row);
    if (text.size() > 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ')' &&
        text[2] == ' ')
      letters += static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    const std::string_view use = "(käytä: ";
    std::size_t at = text.find(use);
    if (at == std::string::npos) continue;
    at += use.size();
    if (text[at] == '"') ++at;
    letters += static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
  }
  return letters;
}

// The world's state with the keys read left out: what a refused key must
// not change.
template <class World>
World without_keys(World w) {
  static_assert(std::is_trivially_copyable_v<World>);
  w.inventory_key = w.item_key = 0;
  if constexpr (requires { w.strike_key; }) w.strike_key = w.spark_key = w.hook_key = 0;
  if constexpr (requires { w.choice_key; }) w.choice_key = 0;
  return w;
}

template <class World>
bool same_world(const World& a, const World& b) {
  return without_keys(a) == without_keys(b);
}

// A choice: the state it is reached in, the call that reaches it, the
// keys that lead to it (its own is read next) and the letters it answers
// without showing them.
template <class Game>
struct Choice {
  const char* name;
  std::function<void(Game&)> setup;
  void (*call)(Game&);
  std::string path;
  std::string unshown{};
};

// Every key as typed: each ASCII code but 0 (which opens an extended key),
// the Finnish letters. (An extended key is two reads.)
std::vector<std::string> every_key() {
  std::vector<std::string> keys;
  for (int code = 1; code < 128; ++code) keys.emplace_back(1, static_cast<char>(code));
  for (const char* finnish : {"ä", "ö", "å", "Ä", "Ö", "Å"}) keys.emplace_back(finnish);
  return keys;
}

std::string shown(const std::string& key) {
  return std::isprint(static_cast<unsigned char>(key[0])) || key.size() > 1
             ? "\"" + key + "\""
             : "code " + std::to_string(key[0]);
}

// Plays the call on `t`: "returned", "ended" (the game), or "read on",
// when it wanted a key after those given.
template <class Game>
std::string play(const Choice<Game>& choice, Table<Game>& t) {
  try {
    return exit_code_of([&] { choice.call(t.game); }) == -1 ? "returned" : "ended";
  } catch (const ConsoleFailure&) {
    return "read on";
  }
}

template <class Game>
void expect_refusals(const Choice<Game>& choice) {
  SCOPED_TRACE(choice.name);
  std::string offered;
  {
    Table<Game> probe(choice.path);
    choice.setup(probe.game);
    ASSERT_EQ(play(choice, probe), "read on");
    ASSERT_EQ(probe.vc.snapshots().size(), choice.path.size() + 1) << "the choice is not reached";
    offered = offered_on(probe.vc.last_snapshot()) + choice.unshown;
    ASSERT_FALSE(offered.empty());
  }
  for (const std::string& key : every_key()) {
    if (key.size() == 1 && offered.find(key[0]) != std::string::npos) continue;
    SCOPED_TRACE("key " + shown(key) + " (offered: " + offered + ")");
    Table<Game> t(choice.path + key);
    choice.setup(t.game);
    const auto before = t.game.world;
    EXPECT_EQ(play(choice, t), "returned");
    const virtual_console::Snapshot& at_choice = t.vc.snapshots().at(choice.path.size());
    for (int row = 1; row <= kRows; ++row)
      EXPECT_EQ(t.screen().row_text(row), at_choice.screen.row_text(row)) << "row " << row;
    for (const virtual_console::ToneRecord& tone : t.vc.tones())
      EXPECT_LT(tone.start_ms, at_choice.time_ms);
    EXPECT_TRUE(same_world(before, t.game.world));
  }
}

// Each place's turn, in the world as a game begins, with `global_letters`
// (the commands every turn takes) as its letters beside its options.
template <class Game, const common::Places<Game>& PlaceTable>
void expect_every_place_refuses(int last, const char* global_letters) {
  for (int place = 1; place <= last; ++place) {
    SCOPED_TRACE("place " + std::to_string(place));
    expect_refusals(Choice<Game>{
        "a place's options",
        [place](Game& g) { g.world.location = static_cast<std::int16_t>(place); },
        [](Game& g) { run_turn(g, g.world.location, PlaceTable); }, "", global_letters});
  }
}

// ---- The first game -------------------------------------------------------

namespace one {
using ep1::Game;

// Everything carried (the key in its door), at the foot of the rock.
void all_carried(Game& g) {
  auto& w = g.world;
  for (auto item :
       {&ep1::World::disk, &ep1::World::berries, &ep1::World::microchip, &ep1::World::broth_bottle,
        &ep1::World::empty_bottle, &ep1::World::gear, &ep1::World::branch, &ep1::World::spade,
        &ep1::World::money, &ep1::World::flint, &ep1::World::rod, &ep1::World::scrap_metal,
        &ep1::World::key, &ep1::World::water_bottle})
    w.*item = ep1::state::carried;
  w.location = 3;
  g.command_key = 'i';
}
void inventory(Game& g) { ep1::inventory_command(g); }

const Choice<Game> kChoices[] = {
    {"the inventory's list", all_carried, inventory, ""},
    {"the disk's menu", all_carried, inventory, "g"},
    {"the berries' menu", all_carried, inventory, "h"},
    {"the microchip's menu", all_carried, inventory, "i"},
    {"the broth bottle's menu", all_carried, inventory, "j"},
    {"the empty bottle's menu", all_carried, inventory, "k"},
    {"the gear's menu", all_carried, inventory, "l"},
    {"the branch's menu", all_carried, inventory, "m"},
    {"the spade's menu", all_carried, inventory, "n"},
    // With the rod and the metal carried, any key spends the money.
    {"the money's menu",
     [](Game& g) {
       all_carried(g);
       g.world.rod = ep1::state::rod_fished;
     },
     inventory, "o"},
    {"the flint's menu", all_carried, inventory, "s"},
    {"the rod's menu", all_carried, inventory, "t"},
    {"the scrap metal's menu", all_carried, inventory, "r"},
    {"the key's menu", all_carried, inventory, "u"},
    {"the water bottle's menu", all_carried, inventory, "v"},
    {"what the flint strikes", all_carried, inventory, "sc"},
    {"where the sparks go", all_carried, inventory, "sch"},
    {"what the hook takes", all_carried, inventory, "tc"},
};

TEST(RefusedLetters, EveryChoiceOfTheFirstGame) {
  for (const auto& choice : kChoices) expect_refusals(choice);
}

TEST(RefusedLetters, EveryPlaceOfTheFirstGame) {
  expect_every_place_refuses<Game, ep1::kPlaces>(ep1::place::kLast, "sqpi");
}
}  // namespace one

// ---- The second game ------------------------------------------------------

namespace two {
using ep2::Game;

// Everything carried, the dynamite's sticks all there, at `place`.
std::function<void(Game&)> all_carried_at(int place) {
  return [place](Game& g) {
    auto& w = g.world;
    for (auto item : {&ep2::World::stone_piece, &ep2::World::rope, &ep2::World::box,
                      &ep2::World::salt, &ep2::World::magic_stone, &ep2::World::pistol,
                      &ep2::World::binoculars, &ep2::World::dynamite, &ep2::World::drill_bit,
                      &ep2::World::honey, &ep2::World::stinking_liquid})
      w.*item = ep2::state::carried;
    w.location = static_cast<std::int16_t>(place);
    g.command_key = 'i';
  };
}
void inventory(Game& g) { ep2::inventory_command(g); }
void all_carried(Game& g) { all_carried_at(1)(g); }

const Choice<Game> kChoices[] = {
    {"the inventory's list", all_carried, inventory, ""},
    {"the stone piece's menu", all_carried, inventory, "k"},
    {"the rope's menu", all_carried, inventory, "l"},
    {"the box's menu", all_carried, inventory, "m"},
    {"the salt's menu", all_carried, inventory, "n"},
    {"the magic stone's menu", all_carried, inventory, "o"},
    {"the pistol's menu", all_carried, inventory, "p"},
    {"the binoculars' menu", all_carried, inventory, "q"},
    {"the dynamite's menu", all_carried, inventory, "r"},
    {"the drill bit's menu", all_carried, inventory, "s"},
    {"the honey's menu", all_carried, inventory, "t"},
    {"the stinking liquid's menu", all_carried, inventory, "u"},
    {"what goes into the box", all_carried, inventory, "mc"},
    {"what lights the fuse in the ice cave", all_carried_at(ep2::place::ice_cave_end), inventory,
     "rb"},
    {"what lights the fuse at the snowman", all_carried_at(ep2::place::snowman), inventory, "rb"},
    {"what lights the fuse at the crack's bottom", all_carried_at(ep2::place::crack_bottom),
     inventory, "rb"},
};

TEST(RefusedLetters, EveryChoiceOfTheSecondGame) {
  for (const auto& choice : kChoices) expect_refusals(choice);
}

TEST(RefusedLetters, EveryPlaceOfTheSecondGame) {
  expect_every_place_refuses<Game, ep2::kPlaces>(ep2::place::kLast, "sqtlpi");
}
}  // namespace two

}  // namespace
}  // namespace vornula::test
