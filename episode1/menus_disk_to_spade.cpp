// Placeholder: these item menus act on nothing yet.
#include "game.h"

namespace ep1 {

void disk_menu(Game&) {}
void branch_menu(Game&) {}
void berries_menu(Game&) {}
void microchip_menu(Game&) {}
void broth_bottle_menu(Game&) {}
void gear_menu(Game&) {}
void spade_menu(Game&) {}

}  // namespace ep1
