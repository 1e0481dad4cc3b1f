// How the second game ends: the bees let loose on the pauli who guards the
// soda, and the deaths (the jump into the crack, the bees at the summit).
#include "episode2/game.h"

namespace ep2 {

// The farewell comes without the ending tone of a death and without the
// click of a turn.
void winning_sequence(Game& g) {
  g.con.clear();
  g.con.text_colour(colour::light_red);
  common::leave_empty_row(g);
  g.con.write_lines({"Avaat laatikon ja päästät mehiläiset irti paulin kimppuun. Pauli pakenee",
                     "paikalta huutaen ja huitoen mehiläisiä käsillään, ja sinä pääset ottamaan",
                     "limsapullon. Samalla kun otat sen, sinut teleportataan yhtäkkiä takaisin",
                     "omaan ulottuvuuteesi. Ojennat limsapullon vanhalle miehelle, joka antaa",
                     "sinulle vastineeksi rakkaan lippalakkisi. Ainoa haittapuoli on se, että",
                     "rikoit nyt sen toisen maailman ainoaa lakia, eli kiusasit paulia",
                     "(mehiläisillä). Jos joskus palaat sinne, sinun on hyvitettävä hirmutekosi."});
  g.con.text_colour(colour::light_green);
  g.con.end_line();
  g.con.write_message("Hienoa työtä kuitenkin, %s!", {g.world.player_name});
  g.con.end_line();
  g.con.write_line("Olet päässyt pelin läpi!");
  g.con.text_colour(colour::white);
  g.con.end_line();
  common::pause_in(g, colour::white);
  g.command_key = 'q';
  common::quit_command(g);
  throw vornula::GameEnd{0};  // quit_command always acts on "q"
}

void jump_into_crack(Game& g) {
  common::tell(g, {"VOI EI! LIISKANNUIT SURKEASTI JA MAKAAT KUOLLEENA HALKEAMAN POHJALLA!"});
  common::end_game(g);
}

void run_into_bees(Game& g) {
  common::tell(g, {"Juokset suoraan mehiläisparven keskelle, ja kaikki mehiläiset hyökkäävät",
                   "kimppuusi. Tämä mehiläislaji sattuu olemaan koko maan vaarallisin.",
                   "Mitä sitten tapahtuu, ei liene tarpeen kertoa."});
  common::end_game(g);
}

}  // namespace ep2
