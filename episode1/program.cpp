// The program: the introduction, the name, the initial state and the main
// loop over the seventeen locations.
#include "game.h"
#include "intro.h"

namespace ep1 {

namespace {

// Sounds on, location 1, 100 markkaa, every flag and item 0; the name
// just typed is kept.
void set_initial_state(Game& g) {
  g.sound_off = 0;
  g.sound_just_on = 0;
  const vornula::PlayerName name = g.world.player_name;
  g.world = World{};
  g.world.player_name = name;
}

}  // namespace

void play(vornula::Console& con) {
  Game g(con);
  show_title(g);
  show_rules(g);
  show_story(g);
  vornula::enter_name(g, g.world.player_name);
  set_initial_state(g);
  vornula::main_loop(g, g.world.location, kPlaces);
}

}  // namespace ep1
