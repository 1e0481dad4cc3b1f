// Placeholder: the locations take only the global commands for now.
#include "game.h"

namespace ep2 {

void location_8(Game& g) { vornula::read_command(g); }
void location_9(Game& g) { vornula::read_command(g); }
void location_10(Game& g) { vornula::read_command(g); }
void location_11(Game& g) { vornula::read_command(g); }
void location_12(Game& g) { vornula::read_command(g); }
void location_13(Game& g) { vornula::read_command(g); }

}  // namespace ep2
