// What both games do alike: the sound switch (S), quitting (Q), the ending
// routine of deaths, the divider, the "PAINA ENTER" pause and the frame of
// one turn. The routines are written once; each game gives its own values.
#pragma once

#include <cstdint>
#include <span>

#include "console/console.h"
#include "console/game_end.h"

namespace vornula::common {

struct Session;

// A global command of the turn: acts only when the turn's key is its letter.
using GlobalCommand = void (*)(Session&);

struct Tone {
  int hz;
  int ms;
};

// The name entry: a tone, the prompt, the name typed in light magenta
// (an empty line takes the default), a clear screen and a tone.
struct NameEntry {
  Tone before;
  int prompt_colour;
  std::string_view default_name;
  Tone after;
  int colour_after;  // set last, for the main loop's first turn
};

// The values in which the two games' copies of the shared routines differ.
struct EpisodeValues {
  int base_colour;           // prompt and options, set by the main loop
  int after_divider_colour;  // the divider sets it back to this
  int pause_colour;          // "PAINA ENTER"
  int sound_message_colour;  // "Ääni on nyt ..."
  Tone quit_tone;
  Tone ending_tone;
  Tone click;  // the end-of-turn click of the main loop
  int inventory_heading_colour;
  int inventory_list_colour;
  NameEntry name_entry;
  // s, q, (t, l,) p, i: examined in this order every turn.
  std::span<const GlobalCommand> global_commands;
};

// The shared part of a running game. Each game's context derives from it
// and adds its world state.
struct Session {
  Session(Console& console, const EpisodeValues& episode) : con(console), values(episode) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Console& con;
  const EpisodeValues& values;
  std::uint8_t command_key = 0;  // the turn's key
  std::int16_t sound_off = 0;    // 0 sounds on, 1 off
  std::int16_t sound_just_on = 0;

  bool sounds_on() const { return sound_off == 0; }
  // The game's switch and the one the player may turn outside it are one:
  // the console hears the game's state and gives back the switch's.
  void follow_sound_switch() { sound_off = con.sound_switch(sounds_on()) ? 0 : 1; }
  // A game sound: played only while sounds are on.
  void sound(int hz, int ms) {
    follow_sound_switch();
    if (sounds_on()) con.tone(hz, ms);
  }
};

// S: switches the sounds off or on, with a message and a pause.
void sound_command(Session& s);
// Q: the farewell; ends the game with exit code 0 (does not return then).
void quit_command(Session& s);
// The ending of every death: the low tone, then quitting.
[[noreturn]] void end_game(Session& s);
// The light-blue line under a location's options; leaves the cursor in
// column 80 of its row and the colour after the divider in force.
void draw_divider(Session& s);

enum class LineEnd { with, without };
// "PAINA ENTER" in the episode's pause colour, then one key, which is
// returned: most callers discard it, a few make it the turn's key.
std::uint8_t pause(Session& s, LineEnd line_end = LineEnd::with);
// The same pause in another colour.
std::uint8_t pause_in(Session& s, int colour, LineEnd line_end = LineEnd::with);

// The turn's middle: the divider, one key into `command_key`, and the
// global commands in the episode's order.
void read_command(Session& s);

// A location handler runs one turn.
template <class Game>
using LocationHandler = void (*)(Game&);

// A game's places: the handler of place n at index n - 1, and the status
// panel drawn under every turn.
template <class Game>
struct Places {
  std::span<const LocationHandler<Game>> handlers;
  void (*draw_panel)(Game&);
};

// One turn: clear the screen, draw the status panel and run the turn of
// the place `location` names. A number that names no place (only a loaded
// one can) runs nothing after the panel and gives false.
template <class Game>
bool run_turn(Game& game, std::int16_t location, const Places<Game>& places) {
  game.con.clear();
  places.draw_panel(game);
  if (location < 1 || static_cast<std::size_t>(location) > places.handlers.size()) return false;
  places.handlers[static_cast<std::size_t>(location - 1)](game);
  return true;
}

// The main loop: a turn and, with sounds on, the click, for as long as
// `location` names a place.
template <class Game>
void main_loop(Game& game, const std::int16_t& location, const Places<Game>& places) {
  while (run_turn(game, location, places)) game.sound(game.values.click.hz, game.values.click.ms);
}

}  // namespace vornula::common
