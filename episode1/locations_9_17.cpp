// Placeholder: the locations take only the global commands for now.
#include "game.h"

namespace ep1 {

void location_9(Game& g) { vornula::read_command(g); }
void location_10(Game& g) { vornula::read_command(g); }
void location_11(Game& g) { vornula::read_command(g); }
void location_12(Game& g) { vornula::read_command(g); }
void location_13(Game& g) { vornula::read_command(g); }
void location_14(Game& g) { vornula::read_command(g); }
void location_15(Game& g) { vornula::read_command(g); }
void location_16(Game& g) { vornula::read_command(g); }
void location_17(Game& g) { vornula::read_command(g); }

}  // namespace ep1
