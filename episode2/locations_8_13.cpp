// The bottom of the crack, the rocky land beyond the glacier with its old
// mine and stony road, the pauli who guards the soda bottle, and the
// highest summit with its bees.
#include "location_text.h"

namespace ep2 {

// The way along the bottom opens with the blast at its narrow point.
void location_8(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet halkeaman pohjalla."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) kiipeät ylös");
  // The line is written only after the blast, but leaving it out does not block the key. The test
  // on c at the end therefore checks crack_blasted again; without it the player could walk through
  // the narrow point unblasted.
  if (w.crack_blasted == 1) option(g, "C) lähdet kävelemään pohjaa pitkin");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g, {"Halkeama on hyvin kapea, ja siinä on juuri ja juuri tilaa seistä."});
    if (w.crack_blasted == 0)
      g.con.write_lines({"Kävely on mahdotonta: toiseen suuntaan pohja muuttuu aivan liian",
                         "vaikeakulkuiseksi, ja toiseen suuntaan halkeama kapenee niin, ettei",
                         "kävelemään enää mahdu."});
    if (w.crack_blasted == 1)
      g.con.write_lines({"Räjäytyksesi jälkeen halkeaman pohjaa pitkin pääsee nyt kävelemään",
                         "toiseen suuntaan."});
    // Looking around only notes the box in seen_box and leaves w.box at not_found. The opposite
    // test below therefore still fails in the same turn, and just one of the two lines is shown.
    if (w.box == state::not_found) {
      g.con.write_lines({"Näet maassa laatikon."});
      w.seen_box = 1;
    }
    if (w.box != state::not_found) g.con.write_lines({"Kerättävää et enää näe."});
    vornula::pause(g);
  }
  if (g.command_key == 'b') w.location = place::great_crack;
  if (g.command_key == 'c' && w.crack_blasted == 1) w.location = place::pauli_in_crack;
}

void location_9(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet kallioisella alueella. Näet vanhan kaivoksen."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet kaivokseen");
  option(g, "C) jatkat tietä eteenpäin");
  option(g, "D) lähdet (takaisin) jäätikölle moottorikelkalla");
  vornula::read_command(g);
  if (g.command_key == 'a')
    vornula::tell(g, {"Ympärilläsi on pelkkää kalliota. Vaikka tämä ei ole enää jäätikköä,",
                      "lämpötila on silti pakkasen puolella. Kaivos näyttää hylätyltä",
                      "hiilikaivokselta, jossa kukaan ei ole käynyt vuosiin. Tie jatkuu vielä",
                      "eteenpäin. Kerättävää ei ole."});
  if (g.command_key == 'b') w.location = place::old_mine;
  if (g.command_key == 'c') w.location = place::stony_road;
  // The ride back tests no state; it ends at empty_glacier, not at the crack or the mine.
  if (g.command_key == 'd') {
    vornula::tell(g, {"Kävelet jäätikön reunalle ja lähdet ajamaan moottorikelkalla. Saavut",
                      "viimein siihen kohtaan jäätikköä, josta moottorikelkan löysit."});
    w.location = place::empty_glacier;
  }
}

// The dynamite lies hidden here until the magic stone lights the mine.
void location_10(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet vanhassa kaivoksessa."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet ulos");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g, {"Tämä on vanha hiilikaivos, jossa kukaan ei ole käynyt vuosiin.",
            "Lattialla lojuu vanhoja, ruostuneita ja käyttökelvottomia työkaluja.",
            "Täällä on melko hämärää ja ilma on tunkkaista."});
    // The stone's state stands in for the dynamite's, since magic_stone_menu sets mine_lit in the
    // same step that gives the dynamite. It stays right after the last stick is spent, when
    // w.dynamite changes to dynamite_spent. With the stone at cave_lit the other line is shown.
    if (w.magic_stone >= state::mine_lit)
      g.con.write_lines({"Tarpeellista kerättävää ei enää täällä ole."});
    if (w.magic_stone < state::mine_lit)
      g.con.write_lines({"Tarpeellista kerättävää et ole huomannut."});
    vornula::pause(g);
  }
  if (g.command_key == 'b') w.location = place::rocky_area;
}

// Looking around notices the drill bit every time, taken or not.
void location_11(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet kivisellä tiellä joka kulkee keskellä kallioita."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) jatkat polkua eteenpäin korkeimmalle kallionhuipulle");
  option(g, "C) lähdet pois");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g, {"Kalliot kohoavat korkealle ympärilläsi, ja tie vie korkeimmalle huipulle.",
            "Maisemassa on vähän yksityiskohtia."});
    w.seen_drill_bit = 1;
    // Compared with not_found rather than carried, so a bit that has already drilled its hole
    // (hole_drilled) also counts as taken.
    if (w.drill_bit == state::not_found)
      g.con.write_lines({"Näet maassa vanhan, mutta hyvin pitkän poranterän."});
    if (w.drill_bit != state::not_found)
      g.con.write_lines({"Tarpeellista kerättävää ei enää täällä ole."});
    vornula::pause(g);
  }
  if (g.command_key == 'b') w.location = place::highest_summit;
  if (g.command_key == 'c') w.location = place::rocky_area;
}

// Here A is talking and B looking around; either one has met the pauli.
void location_12(Game& g) {
  World& w = g.world;
  prompt(g, {"Näet halkeaman pohjalla paulin."});
  option(g, "A) puhut sille");
  option(g, "B) katselet ympäristöä tarkemmin");
  option(g, "C) lähdet pois");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g, {"Tämä pauli ei ole lainkaan puhetuulella. Hän on vihainen eikä päästä",
            "sinua ohitseen ottamaan takanaan olevaa limsapulloa."});
    // An extra line between two fixed ones, so the text is written in pieces and ends with its own
    // pause.
    if (w.stinking_liquid == state::liquid_poured)
      g.con.write_lines({"Häntä ei myöskään yhtään haittaa, että haiset aivan kamalalta."});
    g.con.write_lines({"Sinun on keksittävä jotain muuta."});
    // box_use reads this flag here: at 0 it says nothing has been seen to use the box on, and at 1
    // a box in state bees_caught starts winning_sequence. Talking and looking around must both set
    // it.
    w.met_pauli = 1;
    vornula::pause(g);
  }
  if (g.command_key == 'b') {
    vornula::write_under_divider(
        g, {"Halkeaman pohjalla oleva pauli on aivan tavallinen pauli.",
            "Hänen takanaan seisoo limsapullo, mutta hän ei päästä sinua ohitseen",
            "ottamaan sitä.", "Tarpeellista kerättävää ei ole."});
    w.met_pauli = 1;
    vornula::pause(g);
  }
  if (g.command_key == 'c') w.location = place::crack_bottom;
}

// The bees: running into the swarm kills unless the player stinks.
void location_13(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet korkeimmalla huipulla kalliolla."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet pois");
  // The option lasts while the nest is known and the box is still without bees. Once box_use sets
  // bees_caught it disappears, and the key test below repeats both conditions so that an unlisted
  // c does nothing.
  if (w.seen_bee_nest == 1 && w.box == state::carried) option(g, "C) juokset mehiläisparveen");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g,
        {"Kalliolta on hyvä näköala joka suuntaan, ja paikka on niin korkealla,",
         "että näet kilometrien päähän. Lähellä kasvaa suuri puu, jossa on iso", "mehiläispesä."});
    // After the catch the box is in state bees_caught, so the swarm is no longer described
    // although the nest still is.
    if (w.box == state::carried) g.con.write_lines({"Pesän ympärillä pörrää suuri mehiläisparvi."});
    g.con.write_lines({"Tarpeellista kerättävää ei ole."});
    // box_use and honey_menu need this before they treat the nest as something to act on. The
    // options of this turn are already written, so C can first appear when the location is next
    // drawn.
    w.seen_bee_nest = 1;
    vornula::pause(g);
  }
  if (g.command_key == 'b') w.location = place::stony_road;
  if (g.command_key == 'c' && w.seen_bee_nest == 1 && w.box == state::carried) {
    if (w.stinking_liquid != state::liquid_poured) {
      vornula::tell(g, {"Juokset suoraan mehiläisparven keskelle, ja kaikki mehiläiset hyökkäävät",
                        "kimppuusi. Tämä mehiläislaji sattuu olemaan koko maan vaarallisin.",
                        "Mitä sitten tapahtuu, ei liene tarpeen kertoa."});
      // The death text is shown and paused on before the game ends. Nothing in this branch changes
      // stinking_liquid, so the test below cannot also match.
      vornula::end_game(g);
    }
    // Surviving the run changes no state, so the player can choose it again with the same result.
    if (w.stinking_liquid == state::liquid_poured)
      vornula::tell(g, {"Koska olet kaatanut päällesi pullollisen kamalasti haisevaa mönjää,",
                        "mehiläiset pysyvät loitolla. Mitään erikoista ei tapahdu."});
  }
}

}  // namespace ep2
