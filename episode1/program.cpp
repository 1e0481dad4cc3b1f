// Placeholder until the start-up and the status panel are written: the
// main loop over the seventeen locations.
#include "game.h"

namespace ep1 {

namespace {

constexpr vornula::LocationHandler<Game> kLocations[] = {
    location_1,  location_2,  location_3,  location_4,  location_5,  location_6,
    location_7,  location_8,  location_9,  location_10, location_11, location_12,
    location_13, location_14, location_15, location_16, location_17,
};

}  // namespace

void draw_status_panel(Game& g) { g.con.move(1, 1); }

void play(vornula::Console& con) {
  Game g(con);
  vornula::main_loop(g, g.world.location, draw_status_panel, kLocations);
}

}  // namespace ep1
