// The whole world state of the second game, and the game context that every
// handler receives. The 23 state variables stand in the order of the save
// file; all are signed 16-bit.
#pragma once

#include <cstdint>

#include "common/session.h"
#include "console/colours.h"
#include "console/text.h"
#include "episode2/places.h"

namespace ep2 {

namespace colour = vornula::colour;
namespace common = vornula::common;

// The states of the items. Each item starts not found, is carried once
// taken, and some go on to states of their own.
namespace state {
// NOLINTBEGIN(readability-identifier-naming): values read as
// state::carried are named as enumerators are
inline constexpr std::int16_t not_found = 0;
inline constexpr std::int16_t carried = 1;
inline constexpr std::int16_t bridge_laid = 2;  // the stone piece, over the crack
inline constexpr std::int16_t rope_tied = 2;    // to the stone bridge
inline constexpr std::int16_t bees_caught = 2;  // in the box
inline constexpr std::int16_t salt_poured = 2;
inline constexpr std::int16_t cave_lit = 2;  // the magic stone found the binoculars
inline constexpr std::int16_t mine_lit = 3;  // and then the dynamite
inline constexpr std::int16_t pistol_fired = 2;
inline constexpr std::int16_t summit_seen = 2;  // through the binoculars
inline constexpr std::int16_t dynamite_spent = 2;
inline constexpr std::int16_t hole_drilled = 2;  // the drill bit, in the cave roof
inline constexpr std::int16_t honey_in_box = 2;
inline constexpr std::int16_t liquid_poured = 2;  // the stinking liquid, over the player
// NOLINTEND(readability-identifier-naming)
}  // namespace state

struct World {
  std::int16_t location = place::glacier_centre;
  std::int16_t dynamite_sticks = 3;
  // Flags
  std::int16_t seen_marks = 0;
  std::int16_t seen_stone = 0;
  std::int16_t seen_box = 0;
  std::int16_t seen_summit_object = 0;
  std::int16_t crack_blasted = 0;
  std::int16_t snowman_blasted = 0;
  std::int16_t pit_blasted = 0;
  std::int16_t seen_drill_bit = 0;
  std::int16_t seen_bee_nest = 0;
  std::int16_t met_pauli = 0;
  // Items, in `state` values.
  std::int16_t stone_piece = 0;      // k
  std::int16_t rope = 0;             // l
  std::int16_t box = 0;              // m
  std::int16_t salt = 0;             // n
  std::int16_t magic_stone = 0;      // o
  std::int16_t pistol = 0;           // p
  std::int16_t binoculars = 0;       // q
  std::int16_t dynamite = 0;         // r
  std::int16_t drill_bit = 0;        // s
  std::int16_t honey = 0;            // t
  std::int16_t stinking_liquid = 0;  // u

  // Not saved
  vornula::PlayerName player_name;
  std::uint8_t inventory_key = 0;
  std::uint8_t item_key = 0;
  std::uint8_t choice_key = 0;  // the box's and the fuse's choice lists

  // Member by member: the padding and the name's unused room are no part
  // of the state.
  friend bool operator==(const World&, const World&) = default;
};

// The saved part of the state, in the save file's order (lines 1–23).
using StateVariable = std::int16_t World::*;
inline constexpr StateVariable kSavedVariables[] = {
    &World::location,
    &World::dynamite_sticks,
    &World::seen_marks,
    &World::seen_stone,
    &World::seen_box,
    &World::seen_summit_object,
    &World::crack_blasted,
    &World::snowman_blasted,
    &World::pit_blasted,
    &World::seen_drill_bit,
    &World::seen_bee_nest,
    &World::met_pauli,
    &World::stone_piece,
    &World::rope,
    &World::box,
    &World::salt,
    &World::magic_stone,
    &World::pistol,
    &World::binoculars,
    &World::dynamite,
    &World::drill_bit,
    &World::honey,
    &World::stinking_liquid,
};

// The second game's values of the shared routines: light cyan prompts, a
// yellow pause, a green sound message, the 450 Hz quit tone and the 250 Hz
// click; the global commands s, q, t, l, p, i.
extern const common::EpisodeValues kValues;

// The status panel's colours, each a text colour on a background.
struct PanelColours {
  vornula::colour::Colour divider;            // the dashes over the panel
  vornula::colour::Colour keys, keys_band;    // the keys' two lines on their band
  vornula::colour::Colour name_and_place;     // "NIMI" and "PAIKAN NUMERO"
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
  // The save file's name as the console keeps files: the terminal's is in
  // the current directory, the page's in the browser's storage; tests point
  // it elsewhere.
  // never on screen: a file name
  const char* save_path = "vornula2.sav";
};

inline Game& game_of(common::Session& s) { return static_cast<Game&>(s); }

}  // namespace ep2
