/*
 * Handles the middle of a turn: read_command stores one key in the session's command_key, and the
 * commands here act by comparing it with their own letter. Quitting and death both end in
 * farewell, which leaves by throwing GameEnd, so the rest of the turn does not run.
 */
#include "common/session.h"

#include "console/colours.h"

namespace vornula::common {

namespace {

void sound_message(Session& s, const char* message) {
  s.con.text_colour(s.values.sound_message_colour);
  s.con.end_line();
  s.con.write_line(message);
  s.con.text_colour(s.values.pause_colour);
  s.con.write_line("PAINA ENTER");
}

// Clears the screen in the background in force (brown after the first
// game's closing picture), says goodbye and ends the game.
[[noreturn]] void farewell(Session& s) {
  s.con.clear();
  s.con.end_line();
  s.con.end_line();
  s.sound(s.values.quit_tone.hz, s.values.quit_tone.ms);
  s.con.text_colour(colour::white);
  s.con.write_line("Pelaa pian taas!");
  s.con.text_colour(colour::light_grey);
  throw GameEnd{0};
}

}  // namespace

void sound_command(Session& s) {
  if (s.command_key != 's') return;
  // Takes over a switch the player turned outside the game, so the toggle starts from the state
  // now in force.
  s.follow_sound_switch();
  if (s.sound_off == 1) {
    sound_message(s, "Ääni on nyt päällä.");
    s.sound_off = 0;
    // Keeps the next block from switching the sounds off again in the same call: sound_off goes 1
    // to 0 here, which alone would satisfy its test.
    s.sound_just_on = 1;
    s.follow_sound_switch();
    s.con.read_key();
    s.con.text_colour(colour::cyan);
  }
  if (s.sound_off == 0 && s.sound_just_on == 0) {
    sound_message(s, "Ääni on nyt pois päältä.");
    s.sound_off = 1;
    s.follow_sound_switch();
    s.con.read_key();
    s.con.text_colour(colour::cyan);
  }
  s.sound_just_on = 0;
}

void quit_command(Session& s) {
  if (s.command_key == 'q') farewell(s);
}

void end_game(Session& s) {
  s.sound(s.values.ending_tone.hz, s.values.ending_tone.ms);
  s.command_key = 'q';
  farewell(s);
}

void draw_divider(Session& s) {
  s.con.text_colour(colour::light_blue);
  s.con.put('-', 79);
  s.con.text_colour(s.values.after_divider_colour);
}

std::uint8_t pause_in(Session& s, int colour, LineEnd line_end) {
  s.con.text_colour(colour);
  if (line_end == LineEnd::with)
    s.con.write_line("PAINA ENTER");
  else
    s.con.write("PAINA ENTER");
  return s.con.read_key();
}

std::uint8_t pause(Session& s, LineEnd line_end) {
  return pause_in(s, s.values.pause_colour, line_end);
}

void read_command(Session& s) {
  draw_divider(s);
  s.command_key = s.con.read_key();
  // Every command sees the session as the one before it left it; a quit throws out of this loop,
  // so later commands are not called.
  for (GlobalCommand command : s.values.global_commands) command(s);
}

}  // namespace vornula::common
