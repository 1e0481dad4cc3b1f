// The second game's program: the introduction, the initial state and the
// main loop over the places.
#include "common/program.h"
#include "episode2/game.h"

namespace ep2 {

namespace {

// Set after the name is read: nothing of it depends on the introduction.
void set_initial_state(Game& g) {
  for (StateVariable variable : kSavedVariables) g.world.*variable = 0;
  g.world.location = place::glacier_centre;
  g.world.dynamite_sticks = 3;
}

// The loop would end at a location outside the places, after its panel;
// none can arise, as a save holding one is refused as damaged.
constexpr common::Program<Game> kProgram = {introduction, set_initial_state, kPlaces};

}  // namespace

void play_game(Game& g) { common::play_game(g, kProgram); }

void play(vornula::Console& con) { common::play(con, kProgram); }

}  // namespace ep2
