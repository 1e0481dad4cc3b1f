// P: taking an item the player has noticed here. Only the end of the ice
// cave, the crack bottom and the stony road have anything to take, and
// only once it has been seen.
#include "game.h"

namespace ep2 {

namespace {

// The refusal wherever nothing has been noticed.
void nothing_here_message(Game& g) {
  vornula::leave_empty_row(g);
  g.con.write_line("Et ole huomannut täällä mitään kerättävää.");
  vornula::pause(g);
}

// A pick-up text: an empty row under the divider, the text in the colour
// in force, then the yellow pause.
void pick_up_text(Game& g, std::string_view line) {
  vornula::leave_empty_row(g);
  g.con.write_line(line);
  vornula::pause(g);
}

void pick_up_stone_piece(Game& g) {
  World& w = g.world;
  if (w.seen_stone == 0) nothing_here_message(g);
  if (w.stone_piece != state::not_found)
    pick_up_text(g, "Et tarvitse muita havaitsemiasi tämän huoneen esineitä.");
  if (w.seen_stone == 1 && w.stone_piece == state::not_found) {
    vornula::leave_empty_row(g);
    g.con.write_line("Nostat suuren kivenkappaleen maasta ja laitat sen reppuusi.");
    find_tone(g);
    vornula::pause(g);
    w.stone_piece = state::carried;
  }
}

// The box holds the salt and the magic stone: three items at once.
void pick_up_box(Game& g) {
  World& w = g.world;
  if (w.seen_box == 0) nothing_here_message(g);
  if (w.box != state::not_found) pick_up_text(g, "Et löydä enää kerättävää täältä.");
  if (w.seen_box == 1 && w.box == state::not_found) {
    vornula::leave_empty_row(g);
    g.con.write_line("Otat laatikon ja kun avaat sen, löydät sen sisältä");
    g.con.write_line("suolaa sekä taikakiven joka hehkuu kokoajan valoa.");
    find_tone(g);
    vornula::pause(g);
    w.box = state::carried;
    w.salt = state::carried;
    w.magic_stone = state::carried;
  }
}

void pick_up_drill_bit(Game& g) {
  World& w = g.world;
  if (w.seen_drill_bit == 0) nothing_here_message(g);
  if (w.drill_bit != state::not_found) pick_up_text(g, "Et löydä enää kerättävää täältä.");
  if (w.seen_drill_bit == 1 && w.drill_bit == state::not_found) {
    vornula::leave_empty_row(g);
    g.con.write_line("Poimit poranterän.");
    find_tone(g);
    vornula::pause(g);
    w.drill_bit = state::carried;
  }
}

bool has_nothing_to_take(std::int16_t location) {
  return location != place::ice_cave_end && location != place::crack_bottom &&
         location != place::stony_road && location >= place::glacier_centre &&
         location <= place::highest_summit;
}

}  // namespace

void pick_up_command(Game& g) {
  if (g.command_key != 'p') return;
  g.sound(300, 40);
  if (has_nothing_to_take(g.world.location)) nothing_here_message(g);
  if (g.world.location == place::ice_cave_end) pick_up_stone_piece(g);
  if (g.world.location == place::crack_bottom) pick_up_box(g);
  if (g.world.location == place::stony_road) pick_up_drill_bit(g);
}

}  // namespace ep2
