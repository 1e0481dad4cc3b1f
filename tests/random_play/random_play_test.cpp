// Seeded random play: many games on random keys, checked after every turn.
// The location stays in its range, no flag or item state ever goes down
// (a load may set the state back: the check starts afresh after it), and a
// game ends only through quit, a death or the goal, with exit code 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/harness.h"

namespace {

using vornula::ConsoleFailure;
using vornula::GameEnd;

// Mostly the letters the games know, Enter, some capitals and digits, and
// only now and then the quit key, so that games last.
std::string random_keys(std::mt19937& rng, std::size_t count) {
  static constexpr char kKeys[] = "abcdefghijklmnoprstuvwxyzabcdeabcdeiiiipppp\n\n\n\nABY19";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kKeys - 2);
  std::uniform_int_distribution<int> rare(0, 299);
  std::string keys;
  for (std::size_t i = 0; i < count; ++i) keys += rare(rng) == 0 ? 'q' : kKeys[pick(rng)];
  return keys;
}

// A count that is not a whole number above 0 is not taken: it would play
// no key and pass.
long total_keys() {
  const char* keys = std::getenv("VORNULA_RANDOM_KEYS");
  if (keys == nullptr) return 100000;
  char* end = nullptr;
  const long count = std::strtol(keys, &end, 10);
  return end != keys && *end == '\0' && count > 0 ? count : 100000;
}

template <class Game, class World, std::size_t M>
struct Episode {
  const vornula::common::Places<Game>& places;
  std::int16_t World::*const (&rising)[M];  // flags and item states
};

struct Totals {
  long keys = 0;
  long games = 0;
  long endings = 0;  // games that ended through quit, death or goal
};

template <class World, std::size_t M>
bool turn_kept_the_rules(const World& now, const World& before, int locations,
                         std::int16_t World::*const (&rising)[M], bool loaded) {
  const int location = now.location;
  EXPECT_GE(location, 1);
  EXPECT_LE(location, locations);
  bool kept = location >= 1 && location <= locations;
  if (loaded) return kept;
  for (auto variable : rising) {
    EXPECT_GE(now.*variable, before.*variable) << "a state went down";
    kept = kept && now.*variable >= before.*variable;
  }
  return kept;
}

// Plays games on random keys until `keys` keys have been read.
template <class Game, class World, std::size_t M, class Setup>
Totals random_play(const Episode<Game, World, M>& episode, std::uint32_t seed, long keys,
                   Setup setup) {
  std::mt19937 rng(seed);
  Totals totals;
  while (totals.keys < keys) {
    vornula::test::Table<Game> t(random_keys(rng, 3000));
    t.vc.keep_snapshots = false;
    t.vc.keep_tones = false;
    Game& g = t.game;
    setup(g);
    World before = g.world;
    ++totals.games;
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", game " << totals.games);
    try {
      for (;;) {
        vornula::common::run_turn(g, g.world.location, episode.places);
        const auto places = static_cast<int>(episode.places.handlers.size());
        if (!turn_kept_the_rules(g.world, before, places, episode.rising, g.command_key == 'l'))
          return totals;
        before = g.world;
      }
    } catch (const GameEnd& end) {
      EXPECT_EQ(end.exit_code, 0);
      ++totals.endings;
    } catch (const ConsoleFailure&) {
      // The game's keys ran out: the next game goes on.
    }
    totals.keys += static_cast<long>(t.vc.key_reads());
  }
  return totals;
}

using W1 = ep1::World;
constexpr std::int16_t W1::*kRising1[] = {
    &W1::seen_long_branch,
    &W1::seen_disk,
    &W1::seen_teleporter,
    &W1::seen_computer,
    &W1::storeroom_open,
    &W1::seen_broth_bottle,
    &W1::seen_gear,
    &W1::seen_spade,
    &W1::seen_hand_dryer,
    &W1::seen_key,
    &W1::heard_of_password,
    &W1::pauli_wants_water,
    &W1::knows_password,
    &W1::disk,
    &W1::berries,
    &W1::microchip,
    &W1::broth_bottle,
    &W1::empty_bottle,
    &W1::gear,
    &W1::branch,
    &W1::spade,
    &W1::money,
    &W1::flint,
    &W1::rod,
    &W1::scrap_metal,
    &W1::key,
    &W1::water_bottle,
};

using W2 = ep2::World;
// Every saved variable but the location and the sticks of dynamite, which
// count down.
constexpr std::int16_t W2::*kRising2[] = {
    &W2::seen_marks,
    &W2::seen_stone,
    &W2::seen_box,
    &W2::seen_summit_object,
    &W2::crack_blasted,
    &W2::snowman_blasted,
    &W2::pit_blasted,
    &W2::seen_drill_bit,
    &W2::seen_bee_nest,
    &W2::met_pauli,
    &W2::stone_piece,
    &W2::rope,
    &W2::box,
    &W2::salt,
    &W2::magic_stone,
    &W2::pistol,
    &W2::binoculars,
    &W2::dynamite,
    &W2::drill_bit,
    &W2::honey,
    &W2::stinking_liquid,
};

TEST(RandomPlay, TheFirstGame) {
  const Episode<ep1::Game, W1, 27> episode{ep1::kPlaces, kRising1};
  const Totals totals = random_play(episode, 1997, total_keys(), [](ep1::Game&) {});
  EXPECT_GE(totals.keys, total_keys());
  EXPECT_GT(totals.endings, 0);
}

TEST(RandomPlay, TheSecondGame) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vornula-random-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string save = (dir / "vornula2.sav").string();
  const Episode<ep2::Game, W2, 21> episode{ep2::kPlaces, kRising2};
  const Totals totals =
      random_play(episode, 2013, total_keys(), [&](ep2::Game& g) { g.save_path = save.c_str(); });
  EXPECT_GE(totals.keys, total_keys());
  EXPECT_GT(totals.endings, 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
