// The places of the second game. Their numbers are the ones the status
// panel shows and the save file holds, so they never change.
#pragma once

#include <cstdint>

namespace ep2::place {

enum Place : std::int16_t {
  glacier_centre = 1,
  foot_of_ice_mountains = 2,
  great_crack = 3,
  empty_glacier = 4,
  ice_cave = 5,
  ice_cave_end = 6,
  snowman = 7,
  crack_bottom = 8,
  rocky_area = 9,
  old_mine = 10,
  stony_road = 11,
  pauli_in_crack = 12,
  highest_summit = 13,
};

// The highest place. The places run from 1 to it: the main loop's table
// holds that many turns, a save must name one of them, and P answers at
// each. A new place is added after it and becomes the new highest.
inline constexpr Place kLast = highest_summit;

}  // namespace ep2::place
