// Every routine of the second game, as its program, locations, commands and
// item menus. Each takes the game context and acts only on its own key.
#pragma once

#include "world.h"

namespace ep2 {

// The program: title, rules, story, name, initial state and the main loop.
void play(vornula::Console& con);

// The find tone after a success text: 1000 Hz for 40 ms, with sounds on.
inline void find_tone(Game& g) { g.sound(1000, 40); }

// The main loop's status panel in the lower rows.
void draw_status_panel(Game& g);

// Global commands of the turn (after S and Q).
void save_command(Game& g);  // t
void load_command(Game& g);  // l
void pick_up_command(Game& g);
void inventory_command(Game& g);

// The thirteen locations; each runs one turn.
void location_1(Game& g);   // Glacier centre
void location_2(Game& g);   // Foot of the ice mountains
void location_3(Game& g);   // Great crack
void location_4(Game& g);   // Empty glacier
void location_5(Game& g);   // Ice cave
void location_6(Game& g);   // End of the ice cave
void location_7(Game& g);   // Pauli snowman
void location_8(Game& g);   // Crack bottom
void location_9(Game& g);   // Rocky area
void location_10(Game& g);  // Old mine
void location_11(Game& g);  // Stony road
void location_12(Game& g);  // Pauli in the crack
void location_13(Game& g);  // Highest summit

// The places' turns by their numbers, and the panel under them: the main
// loop's table, and the tests'.
inline constexpr vornula::LocationHandler<Game> kPlaceHandlers[] = {
    location_1, location_2,  location_3,  location_4,  location_5,  location_6, location_7,
    location_8, location_9,  location_10, location_11, location_12, location_13,
};
inline constexpr vornula::Places<Game> kPlaces = {kPlaceHandlers, draw_status_panel};

// The item menus, in the inventory's order; each acts only when
// `inventory_key` is its letter.
void stone_piece_menu(Game& g);      // k
void rope_menu(Game& g);             // l
void box_menu(Game& g);              // m
void salt_menu(Game& g);             // n
void magic_stone_menu(Game& g);      // o
void pistol_menu(Game& g);           // p
void binoculars_menu(Game& g);       // q
void dynamite_menu(Game& g);         // r
void drill_bit_menu(Game& g);        // s
void honey_menu(Game& g);            // t
void stinking_liquid_menu(Game& g);  // u

}  // namespace ep2
