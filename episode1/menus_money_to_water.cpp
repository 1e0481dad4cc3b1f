// Placeholder: these item menus act on nothing yet.
#include "game.h"

namespace ep1 {

void money_menu(Game&) {}
void flint_menu(Game&) {}
void scrap_metal_menu(Game&) {}
void key_menu(Game&) {}
void empty_bottle_menu(Game&) {}
void rod_menu(Game&) {}
void water_bottle_menu(Game&) {}

}  // namespace ep1
