// Placeholder: these item menus act on nothing yet.
#include "game.h"

namespace ep2 {

void pistol_menu(Game&) {}
void binoculars_menu(Game&) {}
void dynamite_menu(Game&) {}
void drill_bit_menu(Game&) {}
void honey_menu(Game&) {}
void stinking_liquid_menu(Game&) {}

}  // namespace ep2
