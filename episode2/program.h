// The second game from its title to its end, on a context that the caller
// made (the real program's, or a test's with its own save file).
#pragma once

#include "game.h"

namespace ep2 {

// Title, rules, story and name, then the initial state and the main loop;
// returns only when `location` leaves 1–13.
void play_game(Game& g);

// The pages before the game: the title with its tones, the rules, the
// story and the name entry.
void introduction(Game& g);

}  // namespace ep2
