// The keys of whole games, from the title to the goal through every step
// of the puzzle chain: played by the tests and by the benchmarks. The
// steps stand once, in the replays' .keys files (tests/replays), each with
// its comment; these read them from there.
#pragma once

#include <string>

namespace vornula::test::whole_game {

// The first game.
namespace episode1 {

// The rules' and the story's keys, then the name.
inline const std::string kIntro = "\n\nVille\n";

// Every step of the chain, from location 1 to the soda: the whole game's
// replay after its introduction. A message's key is Enter; "i" and a
// letter open an item's menu from the inventory.
const std::string& chain();

}  // namespace episode1

// The second game.
namespace episode2 {

// The rules page, the story page and the default name.
inline const std::string kIntro = "\n\n\n";

// The whole chain in one game, without saving.
const std::string& chain();
// From the glacier to the snowmobile: steps 1–9, ending at the foot of the
// ice mountains, where the saved replay saves.
const std::string& first_half();
// From the loaded game at the foot of the mountains to the goal: steps
// 10–19, as the saved replay's second run plays them after its load.
const std::string& second_half();

}  // namespace episode2

}  // namespace vornula::test::whole_game
