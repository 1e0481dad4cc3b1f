// The places of the first game. Their numbers are the ones the status
// panel shows, so they never change.
#pragma once

#include <cstdint>

namespace ep1::place {

enum Place : std::int16_t {
  house_yard = 1,
  forest_fork = 2,
  foot_of_rock = 3,
  dark_forest = 4,
  berry_clearing = 5,
  abandoned_yard = 6,
  abandoned_house = 7,
  rock_cave = 8,
  storeroom = 9,
  rock_top = 10,
  beyond_bridge = 11,
  village = 12,
  tackle_shop = 13,
  scrap_metal_shop = 14,
  public_toilet = 15,
  small_cave = 16,
  paulis_house = 17,
};

// The highest place. The places run from 1 to it, and the main loop's
// table holds that many turns. A new place is added after it and becomes
// the new highest.
inline constexpr Place kLast = paulis_house;

}  // namespace ep1::place
