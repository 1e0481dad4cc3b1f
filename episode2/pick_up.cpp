// P: taking an item the player has noticed here. Each place with an item
// has one row; only the end of the ice cave, the crack bottom and the stony
// road have anything to take, and only once it has been seen.
#include "episode2/game.h"

namespace ep2 {

namespace {

constexpr std::string_view kNothingLeft = "Et löydä enää kerättävää täältä.";

struct PickUp {
  place::Place at;
  std::int16_t World::*seen;  // its noticed flag
  std::int16_t World::*item;
  std::string_view taken;  // the item is no longer there
  // The text of taking it, one or two lines.
  std::string_view taking[2];
  // What becomes carried: the item and what it holds.
  std::int16_t World::*carried[3];
};

// The box holds the salt and the magic stone: three items at once.
constexpr PickUp kPickUps[] = {
    {place::ice_cave_end,
     &World::seen_stone,
     &World::stone_piece,
     "Et tarvitse muita havaitsemiasi tämän huoneen esineitä.",
     {"Nostat suuren kivenkappaleen maasta ja laitat sen reppuusi."},
     {&World::stone_piece}},
    {place::crack_bottom,
     &World::seen_box,
     &World::box,
     kNothingLeft,
     {"Otat laatikon ja kun avaat sen, löydät sen sisältä",
      "suolaa sekä taikakiven joka hehkuu kokoajan valoa."},
     {&World::box, &World::salt, &World::magic_stone}},
    {place::stony_road,
     &World::seen_drill_bit,
     &World::drill_bit,
     kNothingLeft,
     {"Poimit poranterän."},
     {&World::drill_bit}},
};

const PickUp* pick_up_at(std::int16_t location) {
  for (const PickUp& row : kPickUps)
    if (row.at == location) return &row;
  return nullptr;
}

// Every text of P stands an empty row under the divider, in the colour in
// force, and the yellow pause follows; a find's tone comes before it.
void pick_up_text(Game& g, const std::string_view (&lines)[2], bool found) {
  common::leave_empty_row(g);
  for (std::string_view line : lines)
    if (!line.empty()) g.con.write_line(line);
  if (found) find_tone(g);
  common::pause(g);
}

void nothing_here_message(Game& g) {
  pick_up_text(g, {"Et ole huomannut täällä mitään kerättävää."}, false);
}

// The three tests are not exclusive: each sees what the one before it did,
// so a loaded save whose item is taken but never seen shows two texts.
void pick_up(Game& g, const PickUp& row) {
  World& w = g.world;
  if (w.*row.seen == 0) nothing_here_message(g);
  if (w.*row.item != state::not_found) pick_up_text(g, {row.taken}, false);
  if (w.*row.seen == 1 && w.*row.item == state::not_found) {
    pick_up_text(g, row.taking, true);
    for (std::int16_t World::*item : row.carried)
      if (item != nullptr) w.*item = state::carried;
  }
}

}  // namespace

void pick_up_command(Game& g) {
  if (g.command_key != 'p') return;
  g.sound(300, 40);
  const std::int16_t location = g.world.location;
  const PickUp* row = pick_up_at(location);
  if (row != nullptr)
    pick_up(g, *row);
  else if (location >= place::glacier_centre && location <= place::kLast)
    nothing_here_message(g);
}

}  // namespace ep2
