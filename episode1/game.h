// Every routine of the first game, as its program, locations, commands,
// conversation and item menus. Each takes the game context and acts only
// on its own key.
#pragma once

#include "world.h"

namespace ep1 {

// The program: title, rules, story, name, initial state and the main loop.
void play(vornula::Console& con);

// The main loop's status panel in the lower rows.
void draw_status_panel(Game& g);

// Global commands of the turn (after S and Q).
void pick_up_command(Game& g);
void inventory_command(Game& g);

// The seventeen locations; each runs one turn.
void location_1(Game& g);   // House yard
void location_2(Game& g);   // Forest fork
void location_3(Game& g);   // Foot of the rock
void location_4(Game& g);   // Dark forest
void location_5(Game& g);   // Berry clearing
void location_6(Game& g);   // Abandoned house yard
void location_7(Game& g);   // Abandoned house
void location_8(Game& g);   // Rock cave
void location_9(Game& g);   // Storeroom
void location_10(Game& g);  // Rock top
void location_11(Game& g);  // Beyond the bridge
void location_12(Game& g);  // Village
void location_13(Game& g);  // Fishing-tackle shop
void location_14(Game& g);  // Scrap-metal shop
void location_15(Game& g);  // Public toilet
void location_16(Game& g);  // Small rock cave
void location_17(Game& g);  // Pauli's house

// The places' turns by their numbers, and the panel under them: the main
// loop's table, and the tests'.
inline constexpr vornula::LocationHandler<Game> kPlaceHandlers[] = {
    location_1,  location_2,  location_3,  location_4,  location_5,  location_6,
    location_7,  location_8,  location_9,  location_10, location_11, location_12,
    location_13, location_14, location_15, location_16, location_17,
};
inline constexpr vornula::Places<Game> kPlaces = {kPlaceHandlers, draw_status_panel};

// The conversation with Pauli at location 17.
void talk_to_pauli(Game& g);

// The item menus, in the inventory's order; each acts only when
// `inventory_key` is its letter.
void disk_menu(Game& g);          // g
void berries_menu(Game& g);       // h
void microchip_menu(Game& g);     // i
void broth_bottle_menu(Game& g);  // j
void empty_bottle_menu(Game& g);  // k
void gear_menu(Game& g);          // l
void branch_menu(Game& g);        // m
void spade_menu(Game& g);         // n
void money_menu(Game& g);         // o
void flint_menu(Game& g);         // s
void rod_menu(Game& g);           // t
void scrap_metal_menu(Game& g);   // r
void key_menu(Game& g);           // u
void water_bottle_menu(Game& g);  // v

}  // namespace ep1
