// Placeholder: the locations take only the global commands for now.
#include "game.h"

namespace ep2 {

void location_1(Game& g) { vornula::read_command(g); }
void location_2(Game& g) { vornula::read_command(g); }
void location_3(Game& g) { vornula::read_command(g); }
void location_4(Game& g) { vornula::read_command(g); }
void location_5(Game& g) { vornula::read_command(g); }
void location_6(Game& g) { vornula::read_command(g); }
void location_7(Game& g) { vornula::read_command(g); }

}  // namespace ep2
