// The bottom of the great crack, and the pauli further along it who guards
// the soda bottle.
#include "episode2/location_frame.h"

namespace ep2 {

// The way along the bottom opens with the blast at its narrow point.
void crack_bottom(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet halkeaman pohjalla."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) kiipeät ylös");
  // The option line is only text and keeps no key out, so the same test stands again where 'c' is
  // acted on.
  if (w.crack_blasted == 1) option(g, "C) lähdet kävelemään pohjaa pitkin");
  common::read_command(g);
  if (g.command_key == 'a') {
    // The text is built of parts that depend on the state, so the pause comes once, after the last
    // of them.
    common::write_under_divider(
        g, {"Halkeama on hyvin kapea, ja siinä on juuri ja juuri tilaa seistä."});
    if (w.crack_blasted == 0)
      g.con.write_lines(
          {"Kävely on mahdotonta: toiseen suuntaan pohja muuttuu aivan liian",
           "vaikeakulkuiseksi, ja toiseen suuntaan halkeama kapenee niin, ettei siihen",
           "enää mahdu kävelemään."});
    if (w.crack_blasted == 1)
      g.con.write_lines({"Räjäytyksesi jälkeen halkeaman pohjaa pitkin pääsee nyt kävelemään",
                         "toiseen suuntaan."});
    // Looking is what makes the box takeable: pick_up wants seen_box at 1 and box still not_found.
    // Without this look P answers that nothing has been noticed. Once the box is taken the flag
    // stays 1 and the other line shows.
    if (w.box == state::not_found) {
      g.con.write_lines({"Näet maassa laatikon."});
      w.seen_box = 1;
    }
    if (w.box != state::not_found) g.con.write_lines({"Kerättävää et enää näe."});
    common::pause(g);
  }
  if (g.command_key == 'b') w.location = place::great_crack;
  // Before the blast 'c' matches no test that holds, so no new location is set.
  if (g.command_key == 'c' && w.crack_blasted == 1) w.location = place::pauli_in_crack;
}

// Here A is talking and B looking around; either one has met the pauli.
void pauli_in_crack(Game& g) {
  World& w = g.world;
  prompt(g, {"Näet halkeaman pohjalla paulin."});
  option(g, "A) puhut sille");
  option(g, "B) katselet ympäristöä tarkemmin");
  option(g, "C) lähdet pois");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"Tämä pauli ei ole lainkaan puhetuulella. Hän on vihainen eikä päästä",
            "sinua ohitseen ottamaan takanaan olevaa limsapulloa."});
    // An extra line between the refusal and the hint; the poured liquid changes nothing else in
    // this talk.
    if (w.stinking_liquid == state::liquid_poured)
      g.con.write_lines({"Häntä ei myöskään yhtään haittaa, että haiset aivan kamalalta."});
    g.con.write_lines({"Sinun on keksittävä jotain muuta."});
    w.met_pauli = 1;
    common::pause(g);
  }
  if (g.command_key == 'b') {
    common::write_under_divider(
        g, {"Halkeaman pohjalla oleva pauli on aivan tavallinen pauli.",
            "Hänen takanaan seisoo limsapullo, mutta hän ei päästä sinua ohitseen",
            "ottamaan sitä.", "Tarpeellista kerättävää ei ole."});
    w.met_pauli = 1;
    common::pause(g);
  }
  // Leaving does not set met_pauli, so a player who walks straight out has not met him.
  if (g.command_key == 'c') w.location = place::crack_bottom;
}

}  // namespace ep2
