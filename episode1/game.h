// Every routine of the first game: its program, places, commands, item
// menus and endings. Each takes the game context and acts only on its own
// key.
#pragma once

#include <iterator>
#include <string_view>

#include "common/messages.h"
#include "common/name_entry.h"
#include "episode1/world.h"

namespace ep1 {

// The program: the game on a context of its own over the console.
void play(vornula::Console& con);
// The introduction, the initial state and the main loop, on a context that
// the caller made (the program's or a test's).
void play_game(Game& g);
// The pages before the game: the title with its tones, the rules, the
// story and the name entry.
void introduction(Game& g);

// The main loop's status panel in the lower rows.
void draw_status_panel(Game& g);

// Global commands of the turn (after S and Q).
void pick_up_command(Game& g);    // p
void inventory_command(Game& g);  // i

// The places (places/), each running one turn there.
// The forest:
void house_yard(Game& g);
void forest_fork(Game& g);
void dark_forest(Game& g);
void berry_clearing(Game& g);
// The rock:
void foot_of_rock(Game& g);
void rock_cave(Game& g);
void rock_top(Game& g);
void beyond_bridge(Game& g);
void small_cave(Game& g);
// The abandoned house:
void abandoned_yard(Game& g);
void abandoned_house(Game& g);
void storeroom(Game& g);
// The village:
void village(Game& g);
void tackle_shop(Game& g);
void scrap_metal_shop(Game& g);
void public_toilet(Game& g);
// Pauli's house, and the conversation with him there.
void paulis_house(Game& g);
void talk_to_pauli(Game& g);

// The places' turns by their numbers, and the panel under them: the main
// loop's table, and the tests'.
inline constexpr common::LocationHandler<Game> kPlaceHandlers[] = {
    house_yard,      forest_fork,      foot_of_rock,  dark_forest, berry_clearing, abandoned_yard,
    abandoned_house, rock_cave,        storeroom,     rock_top,    beyond_bridge,  village,
    tackle_shop,     scrap_metal_shop, public_toilet, small_cave,  paulis_house,
};
static_assert(std::size(kPlaceHandlers) == place::kLast);
inline constexpr common::Places<Game> kPlaces = {kPlaceHandlers, draw_status_panel};

// The item menus (items/), in the inventory's order; each acts only when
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

// The endings (ending.cpp).
// The soda found: tones, texts and a key after each step, then the closing
// picture and the farewell.
[[noreturn]] void winning_sequence(Game& g);
// A deadly choice in an item menu: two lines, each ended by a key, then
// the ending.
[[noreturn]] void die(Game& g, std::string_view first, std::string_view second);
// The berries' two lines of death, eaten from the bushes or from the
// inventory.
inline constexpr std::string_view kBerryDeath[] = {
    "Tunnet polttavaa kuumuutta koko kehossasi...",
    "...sitten sinua alkaa huimata ja kaadut kuolleena maahan.",
};
// Eating the berries straight from the bushes at the clearing.
[[noreturn]] void eat_berries_from_bushes(Game& g);
// "Mieti hetki!": a "y" ends the game with the bodyguard's shot and
// `ending`; any other answer spares the player. Where `keep_pause_keys`
// holds, the key of each pause becomes the turn's key.
void ask_whether_to_hit_pauli(Game& g, std::string_view ending, bool keep_pause_keys);

}  // namespace ep1
