// The second game's program: the introduction, the initial state and the
// main loop over the thirteen locations.
#include "program.h"

#include <iterator>

namespace ep2 {

namespace {

constexpr vornula::LocationHandler<Game> kLocations[] = {
    location_1, location_2,  location_3,  location_4,  location_5,  location_6, location_7,
    location_8, location_9,  location_10, location_11, location_12, location_13,
};
static_assert(std::size(kLocations) == kLastLocation);

// Set after the name is read: nothing of it depends on the introduction.
void initial_state(Game& g) {
  g.sound_off = 0;
  g.sound_just_on = 0;
  for (StateVariable variable : kSavedVariables) g.world.*variable = 0;
  g.world.location = 1;
  g.world.dynamite_sticks = 3;
}

}  // namespace

void play_game(Game& g) {
  introduction(g);
  initial_state(g);
  // The loop would end at a location outside 1–13, after its panel; none
  // can arise, as a save holding one is refused as damaged.
  vornula::main_loop(g, g.world.location, draw_status_panel, kLocations);
}

void play(vornula::Console& con) {
  Game g(con);
  play_game(g);
}

}  // namespace ep2
