#include "location_frame.h"

namespace ep1 {

void prompt(Game& g, std::string_view text) {
  g.con.write(text);
  end_prompt(g);
}

void end_prompt(Game& g) {
  g.con.end_line();
  g.con.end_line();
}

void option(Game& g, std::string_view text) { g.con.write_line(text); }

void message_lines(Game& g, Lines lines) {
  g.con.end_line();
  g.con.write_lines(lines);
}

void message(Game& g, Lines lines, vornula::LineEnd pause_end) {
  message_lines(g, lines);
  vornula::pause(g, pause_end);
}

void ask_whether_to_hit_pauli(Game& g, std::string_view ending, bool keep_pause_keys) {
  message_lines(g, {"Mieti hetki! Muistathan maan ainoan lain? - paulien pahoinpitelystä",
                    "ankara tuomio! Lyötkö paulia kaikesta huolimatta? (Y/N)"});
  World& w = g.world;
  w.answer_key = g.con.read_key();
  if (w.answer_key == 'y') {
    message_lines(g, {"Voi ei! Pauli kutsuu henkivartijansa paikalle joka ampuu sinut!", ending});
    const std::uint8_t key = vornula::pause(g, vornula::LineEnd::without);
    if (keep_pause_keys) g.command_key = key;
    vornula::end_game(g);
  }
  // Only a small "y" is a yes: "Y" and every other key spare the player.
  const std::uint8_t key = vornula::pause(g, vornula::LineEnd::without);
  if (keep_pause_keys) g.command_key = key;
}

}  // namespace ep1
