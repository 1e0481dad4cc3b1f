// The forest around the house where the game starts: the house yard, the
// fork, the dark forest with the teleporter and the berry clearing.
#include "episode1/location_frame.h"

namespace ep1 {

// Plays a turn at one of four places in a chain: house yard, fork, dark forest and berry clearing.
// Each function writes its prompt and options, reads a command, then answers it or changes
// w.location. Side ways lead to Pauli's house, the foot of the rock and the abandoned yard. Item
// states set in the menus open two of the ways: the unlocked door to Pauli's house and the
// repaired teleporter to the rock cave. Looking around can also set flags that later turns and
// commands depend on.
void house_yard(Game& g) {
  World& w = g.world;
  prompt(g, "Olet talon pihalla. Mitä teet?");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) yrität mennä taloon sisälle");
  option(g, "C) lähdet pois");
  common::read_command(g);
  if (g.command_key == 'a')
    common::tell(g, {"Talo seisoo keskellä metsää. Se ei ole kovin suuri, ehkä 15 metriä",
                     "pitkä. Ikkunassa palaa valo, mutta verhot estävät näkemästä sisään.",
                     "Mitään kerättävää et huomaa."});
  // Carrying the key is not enough: it must be used from its menu in this yard, which sets
  // door_unlocked.
  if (g.command_key == 'b' && w.key != state::door_unlocked)
    common::tell(g, {"Ovi on lukossa, eikä ilman avainta pääse sisälle. Vaikka kuinka koputat,",
                     "kukaan ei tule avaamaan."});
  if (g.command_key == 'b' && w.key == state::door_unlocked) w.location = place::paulis_house;
  if (g.command_key == 'c') w.location = place::forest_fork;
}

void forest_fork(Game& g) {
  World& w = g.world;
  prompt(g, "Olet metsässä. Näet 2 tietä.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) kävelet vasemmanpuoleista tietä");
  option(g, "C) kävelet oikeanpuoleista tietä");
  option(g, "D) kävelet talon luokse (sinne mistä peli alkoi)");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"Tiet vievät eri suuntiin: vasen näyttää vievän kallion juurelle ja oikea",
            "syvemmälle metsään. Yhdessä puussa on valtavan pitkä oksa."});
    // Until this is 1, pick_up_command at the fork says that nothing has been noticed.
    w.seen_long_branch = 1;
    common::pause(g);
  }
  if (g.command_key == 'b') w.location = place::foot_of_rock;
  if (g.command_key == 'c') w.location = place::dark_forest;
  if (g.command_key == 'd') w.location = place::house_yard;
}

// seen_teleporter shapes the turn: at 0 the prompt mentions a strange sound and D looks towards
// it; at 1 the prompt drops the sound and D tries the machine.
void dark_forest(Game& g) {
  World& w = g.world;
  if (w.seen_teleporter == 0)
    g.con.write("Metsä muuttuu yhä pimeämmäksi. Kuulet tien vasemmalta puolelta outoa ääntä.");
  else
    g.con.write("Metsä muuttuu yhä pimeämmäksi.");
  common::leave_empty_row(g);
  option(g, "A) katselet ympäristöä");
  option(g, "B) jatkat matkaa eteenpäin");
  option(g, "C) kävelet takaisin tienhaaraan");
  if (w.seen_teleporter == 0) option(g, "D) katsot äänen suuntaan tarkasti");
  if (w.seen_teleporter == 1) option(g, "D) tutkit (yrität käyttää) teleporttia");
  common::read_command(g);
  if (g.command_key == 'a')
    common::tell(g, {"Metsä on jo melkein pimeä, ja salaperäinen ääni on lähinnä outoa piipitystä.",
                     "Edessä näkyy aukio. Mitään kerättävää ei ole."});
  if (g.command_key == 'b') w.location = place::berry_clearing;
  if (g.command_key == 'c') w.location = place::forest_fork;
  // The first look at the sound finds the teleporter and says only that:
  // the cases that use it are tested before it is found.
  if (g.command_key == 'd' && w.seen_teleporter == 1 &&
      (w.microchip == state::not_found || w.microchip == state::carried))
    common::tell(g, {"Teleportti on laite, joka koostuu noin tietokoneen kokoisesta laatikosta",
                     "ja kahdesta johdosta. Sen pitäisi toimia, kun tarttuu kumpaankin johtoon",
                     "yhtä aikaa ja painaa nappia. Mutta nyt jo varmasti uskot, että se",
                     "tarvitsee sen mikropiirin."});
  // microchip_menu sets this state, and only in this forest with the teleporter already seen.
  if (g.command_key == 'd' && w.seen_teleporter == 1 && w.microchip == state::microchip_fitted) {
    common::leave_empty_row(g);
    g.con.write_line("Käynnistät teleportin ja sitten...");
    // The key only holds the line on the screen until the player is ready; its value is not used.
    g.con.read_key();
    w.location = place::rock_cave;
  }
  // For example, the first D finds seen_teleporter 0, passes both cases above and sets it to 1
  // here. The next D, with the chip still carried, gets the explanation, and a D after the fitting
  // moves the player to rock_cave.
  if (g.command_key == 'd' && w.seen_teleporter == 0) {
    common::write_under_divider(
        g, {"Siellä metsässä, mistä ääni kuuluu, näkyy pieniä monivärisiä vilkkuvia valoja.",
            "Kun katsot tarkemmin, huomaat, että ääni tulee metsässä lojuvasta",
            "niin sanotusta \"teleporttikoneesta\", joka ei vielä toimi, koska",
            "siitä puuttuu eräs mikropiiri."});
    w.seen_teleporter = 1;
    common::pause(g);
  }
}

void berry_clearing(Game& g) {
  World& w = g.world;
  prompt(g, "Tulette aukiolle ja näet marjapensaita.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) syöt marjoja");
  option(g, "C) kävelet takaisin");
  option(g, "D) kävelet vielä eteenpäin");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"On niin pimeää, että kuu ja tähdet näkyvät, ja aukio näyttää oudolta.",
            "Pensaiden marjat ovat keltaisia, etkä tunnista niiden lajia."});
    // Any state but not_found means the spade has dug here, so the hole is still described after
    // the money is spent.
    if (w.money != state::not_found)
      g.con.write_line("Näet kuopan siinä mistä kaivoit ja löysit rahat.");
    common::pause(g);
  }
  if (g.command_key == 'b') eat_berries_from_bushes(g);
  if (g.command_key == 'c') w.location = place::dark_forest;
  if (g.command_key == 'd') w.location = place::abandoned_yard;
}

}  // namespace ep1
