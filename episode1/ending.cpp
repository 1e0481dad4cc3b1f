// How the first game ends: the soda found behind the secret door, and the
// deaths (the berries, the broth, Pauli's bodyguard).
#include "episode1/game.h"

namespace ep1 {

namespace {

// The status panel's bands under the last view of the abandoned house.
void closing_panel(Game& g) {
  g.con.text_colour(colour::red);
  g.con.move(1, 14);
  g.con.put('-', 79);
  g.con.end_line();
  g.con.text_colour(colour::light_red);
  g.con.background(colour::blue);
  g.con.write_line(
      "(P) =Poimi tavara  (S) =Äänet  (I) =Inventaario  (Q) =Lopeta (quit)            ");
  g.con.background(colour::black);
  g.con.text_colour(colour::brown);
  g.con.end_line();
  constexpr std::uint8_t kBands[] = {176, 177, 178, 219, 178, 177, 176};
  for (std::uint8_t band : kBands) {
    g.con.put(band, 79);
    g.con.end_line();
  }
  g.con.move(1, 25);
  g.con.text_colour(colour::blue);
  g.con.background(colour::red);
  g.con.write("Vornula - seikkailutekstipeli v1.0                      (c) HARMO SOFTWARE 1997");
}

// The abandoned house as it was when the soda was found.
void closing_house(Game& g) {
  g.con.background(colour::black);
  g.con.text_colour(colour::cyan);
  g.con.move(1, 1);
  g.con.write_lines({"Olet nyt sitten siellä talossa.", "",
                     "A) katselet talon sisätiloja tarkemmin", "B) kävelet ulos",
                     "C) yrität murtaa varastohuoneen oven", "D) yrität käyttää tietokonetta      ",
                     "E) Mene varastohuoneeseen"});
  common::draw_divider(g);
}

void closing_picture(Game& g) {
  g.con.clear();
  closing_panel(g);
  closing_house(g);
  g.con.move(1, 20);
  g.con.text_colour(colour::yellow);
  g.con.background(colour::brown);
  g.con.write("KIITOS PELISTÄ! PELAA TAAS JOSKUS!!!!!!!!!!");
}

}  // namespace

void winning_sequence(Game& g) {
  common::leave_empty_row(g);
  g.con.write_lines({"Hyvä, nyt kun tiedät salasanan (SOPU), voit käyttää disketin ohjelmaa. Kun",
                     "ajat ohjelman, talon seinään aukeaa salainen ovi, ja kun katsot sinne..."});
  g.con.read_key();
  g.sound(440, 500);
  g.con.write_line("...mitä löydätkään...");
  g.sound(880, 500);
  g.con.read_key();
  g.con.write_line("...löydät pullon...");
  g.sound(530, 500);
  g.con.read_key();
  g.sound(500, 500);
  g.con.write_line("...LIMSAA!!!!!! Tehtävä on suoritettu!!!");
  g.con.read_key();
  g.sound(748, 500);
  g.con.write_line("NYT LÖYSIT LIMSAA JA PÄÄSET TAAS KOTIIN!!!! HYVÄ!!!");
  g.con.write_message("HIENOA, %s!!!!!!!!!!!", {g.world.player_name});
  g.con.end_line();
  g.con.read_key();
  closing_picture(g);
  g.world.item_key = g.con.read_key();
  // The background is still brown, so the farewell screen is brown too.
  g.command_key = 'q';
  common::quit_command(g);
  throw vornula::GameEnd{0};  // quit_command always acts on "q"
}

void die(Game& g, std::string_view first, std::string_view second) {
  common::leave_empty_row(g);
  g.con.text_colour(colour::cyan);
  g.con.write_line(first);
  g.con.read_key();
  g.con.text_colour(colour::cyan);
  g.con.write_line(second);
  g.con.read_key();
  common::end_game(g);
}

// No pause after the second line: with sounds off it vanishes at once.
void eat_berries_from_bushes(Game& g) {
  g.con.end_line();
  g.con.text_colour(colour::cyan);
  g.con.write_line(kBerryDeath[0]);
  g.con.read_key();
  g.con.text_colour(colour::cyan);
  g.con.write_line(kBerryDeath[1]);
  common::end_game(g);
}

void ask_whether_to_hit_pauli(Game& g, std::string_view ending, bool keep_pause_keys) {
  common::write_under_divider(
      g, {"Mieti hetki! Muistathan maan ainoan lain? - paulien pahoinpitelystä",
          "ankara tuomio! Lyötkö paulia kaikesta huolimatta? (Y/N)"});
  World& w = g.world;
  w.answer_key = g.con.read_key();
  if (w.answer_key == 'y') {
    common::write_under_divider(
        g, {"Voi ei! Pauli kutsuu henkivartijansa paikalle joka ampuu sinut!", ending});
    const std::uint8_t key = common::pause(g, common::LineEnd::without);
    if (keep_pause_keys) g.command_key = key;
    common::end_game(g);
  }
  // Only a small "y" is a yes: "Y" and every other key spare the player.
  const std::uint8_t key = common::pause(g, common::LineEnd::without);
  if (keep_pause_keys) g.command_key = key;
}

}  // namespace ep1
