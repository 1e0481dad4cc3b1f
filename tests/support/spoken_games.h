// Both games whole in both languages, each played by a program that
// speaks it: the cases of the speaking programs' walkthroughs.
#pragma once

#include <array>
#include <ostream>
#include <string>

#include "console/language.h"
#include "console/run.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/whole_games.h"

namespace vornula::test {

struct SpokenGame {
  const char* name;
  const char* program;
  GameProgram play;
  const std::string* intro;
  const std::string& (*chain)();
  Language language;
};

inline void PrintTo(const SpokenGame& c, std::ostream* out) { *out << c.name; }

// The four walkthroughs, `first` and `second` the programs of the games.
inline std::array<SpokenGame, 4> spoken_games(const char* first, const char* second) {
  namespace one = whole_game::episode1;
  namespace two = whole_game::episode2;
  return {{
      {"first_in_finnish", first, ep1::play, &one::kIntro, one::chain, Language::finnish},
      {"first_in_english", first, ep1::play, &one::kIntro, one::chain, Language::english},
      {"second_in_finnish", second, ep2::play, &two::kIntro, two::chain, Language::finnish},
      {"second_in_english", second, ep2::play, &two::kIntro, two::chain, Language::english},
  }};
}

}  // namespace vornula::test
