// Every routine of the second game: its program, places, commands, item
// menus and endings. Each takes the game context and acts only on its own
// key.
#pragma once

#include <iterator>

#include "common/messages.h"
#include "common/name_entry.h"
#include "episode2/world.h"

namespace ep2 {

// The program: the game on a context of its own over the console.
void play(vornula::Console& con);
// The introduction, the initial state and the main loop, on a context that
// the caller made (the program's, or a test's with its own save file);
// returns only when `location` leaves the places.
void play_game(Game& g);
// The pages before the game: the title with its tones, the rules, the
// story and the name entry.
void introduction(Game& g);

// The find tone after a success text: 1000 Hz for 40 ms, with sounds on.
inline void find_tone(Game& g) { g.sound(1000, 40); }

// The main loop's status panel in the lower rows.
void draw_status_panel(Game& g);

// Global commands of the turn (after S and Q).
void save_command(Game& g);       // t
void load_command(Game& g);       // l
void pick_up_command(Game& g);    // p
void inventory_command(Game& g);  // i
// The item is at hand as the inventory lists it (a used-up one is not).
bool in_inventory(const World& w, std::int16_t World::*item);

// The places (places/), each running one turn there.
// The glacier, its ice mountains with their cave, and the great crack
// with the snowman beyond it:
void glacier_centre(Game& g);
void foot_of_ice_mountains(Game& g);
void great_crack(Game& g);
void empty_glacier(Game& g);
void ice_cave(Game& g);
void ice_cave_end(Game& g);
void snowman(Game& g);
// The bottom of the crack:
void crack_bottom(Game& g);
void pauli_in_crack(Game& g);
// The rocky land beyond the glacier:
void rocky_area(Game& g);
void old_mine(Game& g);
void stony_road(Game& g);
void highest_summit(Game& g);

// The places' turns by their numbers, and the panel under them: the main
// loop's table, and the tests'.
inline constexpr common::LocationHandler<Game> kPlaceHandlers[] = {
    glacier_centre, foot_of_ice_mountains, great_crack, empty_glacier, ice_cave,   ice_cave_end,
    snowman,        crack_bottom,          rocky_area,  old_mine,      stony_road, pauli_in_crack,
    highest_summit,
};
static_assert(std::size(kPlaceHandlers) == place::kLast);
inline constexpr common::Places<Game> kPlaces = {kPlaceHandlers, draw_status_panel};

// The item menus (items/), in the inventory's order; each acts only when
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

// The endings (ending.cpp).
// The bees let loose on the pauli in the crack: the story, the greeting
// and a white pause, then the farewell.
[[noreturn]] void winning_sequence(Game& g);
// Jumping into the great crack.
[[noreturn]] void jump_into_crack(Game& g);
// Running into the swarm at the summit without the smell on.
[[noreturn]] void run_into_bees(Game& g);

}  // namespace ep2
