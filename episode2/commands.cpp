// Placeholder: pick-up and the inventory act on nothing yet.
#include "game.h"

namespace ep2 {

void pick_up_command(Game&) {}
void inventory_command(Game&) {}

}  // namespace ep2
