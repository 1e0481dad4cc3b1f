// Placeholder: saving and loading do nothing yet.
#include "game.h"

namespace ep2 {

void save_command(Game&) {}
void load_command(Game&) {}

}  // namespace ep2
