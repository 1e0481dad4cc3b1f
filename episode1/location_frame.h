// The pieces every location's turn is made of: the prompt, the options,
// the messages under the divider and the question whether to hit Pauli.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game.h"

namespace ep1 {

using Lines = std::initializer_list<std::string_view>;

// The prompt without a line end, then two line ends: one empty row follows.
void prompt(Game& g, std::string_view text);
// The two line ends after a prompt written in pieces.
void end_prompt(Game& g);
// One option line, "A) ..." as given.
void option(Game& g, std::string_view text);

// Ends the divider's row and writes the lines in the colour in force.
void message_lines(Game& g, Lines lines);
// A message that must be read: its lines, then the pause (key discarded).
void message(Game& g, Lines lines, vornula::LineEnd pause_end);

// "Mieti hetki!": a "y" ends the game with the bodyguard's shot and
// `ending`; any other answer spares the player. Where `keep_pause_keys`
// holds, the key of each pause becomes the turn's key.
void ask_whether_to_hit_pauli(Game& g, std::string_view ending, bool keep_pause_keys);

}  // namespace ep1
