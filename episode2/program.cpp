// The second game's program: the introduction, the initial state and the
// main loop over the places.
#include "game.h"

namespace ep2 {

namespace {

// Set after the name is read: nothing of it depends on the introduction.
void set_initial_state(Game& g) {
  g.sound_off = 0;
  g.sound_just_on = 0;
  for (StateVariable variable : kSavedVariables) g.world.*variable = 0;
  g.world.location = place::glacier_centre;
  g.world.dynamite_sticks = 3;
}

}  // namespace

void play_game(Game& g) {
  introduction(g);
  set_initial_state(g);
  // The loop would end at a location outside the places, after its panel; none
  // can arise, as a save holding one is refused as damaged.
  vornula::main_loop(g, g.world.location, kPlaces);
}

void play(vornula::Console& con) {
  Game g(con);
  play_game(g);
}

}  // namespace ep2
