// The pieces of a location's turn that are the first game's own: the
// prompt, the options and the question whether to hit Pauli. The messages
// under the divider are the shared `vornula::tell` and its kin.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game.h"

namespace ep1 {

using Lines = std::initializer_list<std::string_view>;

// The prompt without a line end, then two line ends: one empty row follows.
void prompt(Game& g, std::string_view text);
// One option line, "A) ..." as given.
void option(Game& g, std::string_view text);

// "Mieti hetki!": a "y" ends the game with the bodyguard's shot and
// `ending`; any other answer spares the player. Where `keep_pause_keys`
// holds, the key of each pause becomes the turn's key.
void ask_whether_to_hit_pauli(Game& g, std::string_view ending, bool keep_pause_keys);

}  // namespace ep1
