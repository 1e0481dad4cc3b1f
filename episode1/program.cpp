// The first game's program: the introduction, the initial state and the
// main loop over the places.
#include "common/program.h"
#include "episode1/game.h"

namespace ep1 {

namespace {

// The house yard, 100 markkaa, every flag and item 0; the name just typed
// is kept.
void set_initial_state(Game& g) {
  const vornula::PlayerName name = g.world.player_name;
  g.world = World{};
  g.world.player_name = name;
}

constexpr common::Program<Game> kProgram = {introduction, set_initial_state, kPlaces};

}  // namespace

void play_game(Game& g) { common::play_game(g, kProgram); }

void play(vornula::Console& con) { common::play(con, kProgram); }

}  // namespace ep1
