// The whole world state of the first game, and the game context that every
// handler receives. All state variables are signed 16-bit; flags only rise
// from 0 to 1 and item states only rise.
#pragma once

#include <cstdint>

#include "common/session.h"
#include "console/colours.h"
#include "console/text.h"
#include "episode1/places.h"

namespace ep1 {

namespace colour = vornula::colour;
namespace common = vornula::common;

// The states of the items. Each item starts not found, is carried once
// taken, and some go on to a state of their own.
namespace state {
// NOLINTBEGIN(readability-identifier-naming): values read as
// state::carried are named as enumerators are
inline constexpr std::int16_t not_found = 0;
inline constexpr std::int16_t carried = 1;
// Changed, placed or used: the general name of the second state.
inline constexpr std::int16_t used = 2;
inline constexpr std::int16_t berries_in_bottle = 2;
inline constexpr std::int16_t microchip_fitted = 2;  // in the teleporter
inline constexpr std::int16_t broth_drunk = 2;
inline constexpr std::int16_t bottle_on_hook = 2;  // the empty bottle
inline constexpr std::int16_t gear_worn = 2;
inline constexpr std::int16_t branch_dried = 2;
inline constexpr std::int16_t money_spent = 2;
inline constexpr std::int16_t torch_lit = 2;  // the flint has lit the dried branch
inline constexpr std::int16_t rod_fished = 2;
inline constexpr std::int16_t door_unlocked = 2;  // the key, in the house yard's door
inline constexpr std::int16_t water_given = 2;    // to Pauli
// NOLINTEND(readability-identifier-naming)
}  // namespace state

struct World {
  // Control
  std::int16_t location = place::house_yard;
  std::int16_t money_amount = 100;
  vornula::PlayerName player_name;

  // Keys read inside the inventory, the item menus and the conversation.
  std::uint8_t inventory_key = 0;
  std::uint8_t item_key = 0;
  std::uint8_t strike_key = 0;
  std::uint8_t spark_key = 0;
  std::uint8_t hook_key = 0;
  std::uint8_t talk_key = 0;
  std::uint8_t answer_key = 0;  // the y/n answer to whether to hit Pauli

  // Flags
  std::int16_t seen_long_branch = 0;
  std::int16_t seen_disk = 0;
  std::int16_t seen_teleporter = 0;
  std::int16_t seen_computer = 0;
  std::int16_t storeroom_open = 0;
  std::int16_t seen_broth_bottle = 0;
  std::int16_t seen_gear = 0;
  std::int16_t seen_spade = 0;
  std::int16_t seen_hand_dryer = 0;
  std::int16_t seen_key = 0;
  std::int16_t heard_of_password = 0;
  std::int16_t pauli_wants_water = 0;
  std::int16_t knows_password = 0;

  // Items, in `state` values.
  std::int16_t disk = 0;          // g
  std::int16_t berries = 0;       // h
  std::int16_t microchip = 0;     // i
  std::int16_t broth_bottle = 0;  // j
  std::int16_t empty_bottle = 0;  // k
  std::int16_t gear = 0;          // l
  std::int16_t branch = 0;        // m
  std::int16_t spade = 0;         // n
  std::int16_t money = 0;         // o
  std::int16_t flint = 0;         // s
  std::int16_t rod = 0;           // t
  std::int16_t scrap_metal = 0;   // r
  std::int16_t key = 0;           // u
  std::int16_t water_bottle = 0;  // v

  // Member by member: the padding and the name's unused room are no part
  // of the state.
  friend bool operator==(const World&, const World&) = default;
};

// The first game's values of the shared routines: cyan prompts, a light red
// pause, a yellow sound message, the 100 Hz quit tone and the 50 Hz click;
// the global commands s, q, p, i.
extern const common::EpisodeValues kValues;

// The status panel's colours, each a text colour on a background.
struct PanelColours {
  vornula::colour::Colour divider;            // the dashes over the panel
  vornula::colour::Colour keys, keys_band;    // the keys' line on its band
  vornula::colour::Colour name;               // "NIMI:" and the name
  vornula::colour::Colour shades;             // the shaded rows round the place
  vornula::colour::Colour place, place_bar;   // "Paikka nro." on its bar
  vornula::colour::Colour title, title_band;  // the game's title on row 25
  vornula::colour::Colour after;              // the place's text above
};
extern const PanelColours kPanelColours;

// The game's own texts in each language (made from its translators' files).
const vornula::Catalogs& catalogs();

// One running game: the console, the shared turn state and the world.
struct Game : common::Session {
  explicit Game(vornula::Console& console) : Session(console, kValues) {
    console.use_catalog(catalogs());
  }
  World world;
};

// The game's own context from the shared one (every Session of the first
// game's commands is a Game).
inline Game& game_of(common::Session& s) { return static_cast<Game&>(s); }

}  // namespace ep1
