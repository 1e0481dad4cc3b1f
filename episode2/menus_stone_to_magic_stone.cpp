// Placeholder: these item menus act on nothing yet.
#include "game.h"

namespace ep2 {

void stone_piece_menu(Game&) {}
void rope_menu(Game&) {}
void box_menu(Game&) {}
void salt_menu(Game&) {}
void magic_stone_menu(Game&) {}

}  // namespace ep2
