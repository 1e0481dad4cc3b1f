// The first game's program: the introduction, the initial state and the
// main loop over the places.
#include "game.h"

namespace ep1 {

namespace {

// Sounds on, the house yard, 100 markkaa, every flag and item 0; the name
// just typed is kept.
void set_initial_state(Game& g) {
  g.sound_off = 0;
  g.sound_just_on = 0;
  const vornula::PlayerName name = g.world.player_name;
  g.world = World{};
  g.world.player_name = name;
}

}  // namespace

void play_game(Game& g) {
  introduction(g);
  set_initial_state(g);
  vornula::main_loop(g, g.world.location, kPlaces);
}

void play(vornula::Console& con) {
  Game g(con);
  play_game(g);
}

}  // namespace ep1
