// The rocky land beyond the glacier: the rocky area with the old mine, the
// stony road and the highest summit with its bees.
#include "episode2/location_frame.h"

namespace ep2 {

// Joins the ride from the glacier to the mine and the stony road; both of those lead back here.
void rocky_area(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet kallioisella alueella. Näet vanhan kaivoksen."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet kaivokseen");
  option(g, "C) jatkat tietä eteenpäin");
  option(g, "D) lähdet (takaisin) jäätikölle moottorikelkalla");
  common::read_command(g);
  if (g.command_key == 'a')
    common::tell(g, {"Ympärilläsi on pelkkää kalliota. Vaikka tämä ei ole enää jäätikköä,",
                     "lämpötila on silti pakkasen puolella. Kaivos näyttää hylätyltä",
                     "hiilikaivokselta, jossa kukaan ei ole käynyt vuosiin. Tie jatkuu vielä",
                     "eteenpäin. Kerättävää ei ole."});
  if (g.command_key == 'b') w.location = place::old_mine;
  if (g.command_key == 'c') w.location = place::stony_road;
  // D asks nothing about the pistol, as the ride that leads here in empty_glacier has already done
  // so. Nothing here changes the pistol, so the ride can be made again from the other end.
  if (g.command_key == 'd') {
    common::tell(g, {"Kävelet jäätikön reunalle ja lähdet ajamaan moottorikelkalla. Saavut",
                     "viimein siihen kohtaan jäätikköä, josta moottorikelkan löysit."});
    w.location = place::empty_glacier;
  }
}

// The dynamite lies hidden here until the magic stone lights the mine.
void old_mine(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet vanhassa kaivoksessa."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet ulos");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"Tämä on vanha hiilikaivos, jossa kukaan ei ole käynyt vuosiin.",
            "Lattialla lojuu vanhoja, ruostuneita ja käyttökelvottomia työkaluja.",
            "Täällä on melko hämärää ja ilma on tunkkaista."});
    // The two tests split the whole range at mine_lit, so exactly one line shows, and states above
    // mine_lit count as lit. This relies on the states of magic_stone being numbered in order.
    if (w.magic_stone >= state::mine_lit)
      g.con.write_lines({"Tarpeellista kerättävää ei enää täällä ole."});
    if (w.magic_stone < state::mine_lit)
      g.con.write_lines({"Tarpeellista kerättävää et ole huomannut."});
    common::pause(g);
  }
  if (g.command_key == 'b') w.location = place::rocky_area;
}

// Looking around notices the drill bit every time, taken or not.
void stony_road(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet kivisellä tiellä joka kulkee keskellä kallioita."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) jatkat polkua eteenpäin korkeimmalle kallionhuipulle");
  option(g, "C) lähdet pois");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"Kalliot kohoavat korkealle ympärilläsi, ja tie vie korkeimmalle huipulle.",
            "Maisemassa on vähän yksityiskohtia."});
    // Setting the flag again does no harm, because pick_up also wants drill_bit at not_found.
    // After the bit is taken, P therefore says there is nothing left to collect, not that nothing
    // was noticed.
    w.seen_drill_bit = 1;
    if (w.drill_bit == state::not_found)
      g.con.write_lines({"Näet maassa vanhan, mutta hyvin pitkän poranterän."});
    if (w.drill_bit != state::not_found)
      g.con.write_lines({"Tarpeellista kerättävää ei enää täällä ole."});
    common::pause(g);
  }
  if (g.command_key == 'b') w.location = place::highest_summit;
  if (g.command_key == 'c') w.location = place::rocky_area;
}

// The bees: running into the swarm kills unless the player stinks.
void highest_summit(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet korkeimmalla huipulla kalliolla."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet pois");
  // Both conditions are needed, and box must be exactly carried: any other state of the box hides
  // C.
  if (w.seen_bee_nest == 1 && w.box == state::carried) option(g, "C) juokset mehiläisparveen");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g,
        {"Kalliolta on hyvä näköala joka suuntaan, ja paikka on niin korkealla,",
         "että näet kilometrien päähän. Lähellä kasvaa suuri puu, jossa on iso", "mehiläispesä."});
    // The swarm is mentioned only while the box is carried, but the nest counts as seen either
    // way. A player who looked before having the box is offered C on returning with it, without
    // looking again.
    if (w.box == state::carried) g.con.write_lines({"Pesän ympärillä pörrää suuri mehiläisparvi."});
    g.con.write_lines({"Tarpeellista kerättävää ei ole."});
    w.seen_bee_nest = 1;
    common::pause(g);
  }
  if (g.command_key == 'b') w.location = place::stony_road;
  // Repeats the test of the option line, so 'c' does nothing while C is not listed.
  if (g.command_key == 'c' && w.seen_bee_nest == 1 && w.box == state::carried) {
    // The two tests are opposites, so the liquid alone decides between the swarm and the harmless
    // text. The harmless outcome changes no state, and the player stays on the summit.
    if (w.stinking_liquid != state::liquid_poured) run_into_bees(g);
    if (w.stinking_liquid == state::liquid_poured)
      common::tell(g, {"Koska olet kaatanut päällesi pullollisen kamalasti haisevaa mönjää,",
                       "mehiläiset pysyvät loitolla. Mitään erikoista ei tapahdu."});
  }
}

}  // namespace ep2
