// A game's program, as both games run it: the pages before the game and
// the name, then the initial state and the main loop over the game's
// places. Each game gives its own parts in a table.
#pragma once

#include "common/name_entry.h"
#include "common/session.h"
#include "console/console.h"

namespace vornula::common {

// The pages before the game, in their order.
template <class Game>
struct Introduction {
  void (*title)(Game&);
  void (*rules_page)(Game&);
  void (*story_page)(Game&);
};

// The pages, then the name entry into the world's `player_name`.
template <class Game>
void introduce(Game& g, const Introduction<Game>& pages) {
  pages.title(g);
  pages.rules_page(g);
  pages.story_page(g);
  enter_name(g, g.world.player_name);
}

template <class Game>
struct Program {
  void (*introduction)(Game&);
  // The world as the game begins it, set once the name is read (and
  // keeping it).
  void (*set_initial_state)(Game&);
  const Places<Game>& places;
};

// The introduction; then every game begins with sounds on, in its initial
// state, and plays the main loop until `location` leaves the places.
template <class Game>
void play_game(Game& g, const Program<Game>& program) {
  program.introduction(g);
  g.sound_off = 0;
  g.sound_just_on = 0;
  program.set_initial_state(g);
  main_loop(g, g.world.location, program.places);
}

// The game on a context of its own on `con`.
template <class Game>
void play(Console& con, const Program<Game>& program) {
  Game g(con);
  vornula::common::play_game(g, program);
}

}  // namespace vornula::common
