// Placeholder: the conversation with Pauli says nothing yet.
#include "game.h"

namespace ep1 {

void talk_to_pauli(Game&) {}

}  // namespace ep1
