/*
 * Writes a place's prompt and options and puts the question about hitting Pauli. The answer goes
 * into `answer_key`; a yes shows the given ending, pauses and calls `end_game`, while other
 * answers go straight to a pause. With `keep_pause_keys` set, that pause's key becomes
 * `command_key`, where the caller's later tests can see it.
 */
#include "location_frame.h"

namespace ep1 {

void prompt(Game& g, std::string_view text) {
  g.con.write(text);
  vornula::leave_empty_row(g);
}

void option(Game& g, std::string_view text) { g.con.write_line(text); }

void ask_whether_to_hit_pauli(Game& g, std::string_view ending, bool keep_pause_keys) {
  vornula::write_under_divider(
      g, {"Mieti hetki! Muistathan maan ainoan lain? - paulien pahoinpitelystä",
          "ankara tuomio! Lyötkö paulia kaikesta huolimatta? (Y/N)"});
  World& w = g.world;
  w.answer_key = g.con.read_key();
  if (w.answer_key == 'y') {
    vornula::write_under_divider(
        g, {"Voi ei! Pauli kutsuu henkivartijansa paikalle joka ampuu sinut!", ending});
    const std::uint8_t key = vornula::pause(g, vornula::LineEnd::without);
    if (keep_pause_keys) g.command_key = key;
    vornula::end_game(g);
  }
  // Only a small "y" is a yes: "Y" and every other key spare the player.
  const std::uint8_t key = vornula::pause(g, vornula::LineEnd::without);
  if (keep_pause_keys) g.command_key = key;
}

}  // namespace ep1
