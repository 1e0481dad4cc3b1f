// The glacier, the ice mountains with their cave, and the great crack with
// the snowman beyond it. Each handler runs one turn: prompt, options, the
// turn's key, then the options tested one by one in letter order.
#include "episode2/location_frame.h"

namespace ep2 {

// The hub of the glacier: the foot of the mountains, the great crack and the empty glacier are
// reached from here, and each has a leaving option that sets this place again.
void glacier_centre(Game& g) {
  prompt(g, {"Olet keskellä jäätikköä. Kaukana edessä näkyy jäävuoria, vasemmalla suuri",
             "halkeama jäässä, oikealla ja takanasi jäätikkö jatkuu silmänkantamattomiin."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet eteenpäin jäävuoria kohti");
  option(g, "C) lähdet vasemmalle halkeaman luokse");
  option(g, "D) lähdet muualle");
  common::read_command(g);
  // A text that does not depend on the state goes out in one tell. Places whose text varies write
  // it in parts and call common::pause themselves at the end.
  if (g.command_key == 'a')
    common::tell(g, {"Lunta sataa ja on todella kylmä, yli 15 astetta pakkasta.",
                     "Jäävuorille on matkaa noin 2 kilometriä ja halkeamalle noin 100 metriä.",
                     "Kävely syvässä lumessa on raskasta.",
                     "Yksityiskohtia näkyy vähän, eikä kerättävää ole missään."});
  // An exit only stores the new number in location. No handler calls another, so the new place's
  // screen is written by a later turn of the main loop.
  if (g.command_key == 'b') g.world.location = place::foot_of_ice_mountains;
  if (g.command_key == 'c') g.world.location = place::great_crack;
  if (g.command_key == 'd') g.world.location = place::empty_glacier;
}

// What is seen on the summit depends on the binoculars and the pistol.
void foot_of_ice_mountains(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet jäävuorien juurella. Vuoret ovat liian liukkaita kiivettäviksi.",
             "Näet luolan vuoressa."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet luolaan");
  option(g, "C) lähdet pois");
  common::read_command(g);
  if (g.command_key == 'a') {
    g.con.end_line();  // ends the divider's row
    // What the player knows of the summit picks the text: nothing clear until the binoculars have
    // reached summit_seen, whether or not they are carried.
    if (w.binoculars == state::not_found || w.binoculars == state::carried)
      g.con.write_lines({"Vuoret ovat satoja metrejä korkeita. Yhdellä huipulla näkyy jotain,",
                         "mutta näin kaukaa et pysty erottamaan, mitä se on."});
    // With summit_seen the pistol decides between this text and the next. At 1 (carried) the pauli
    // is still on the summit; at 2 (pistol_fired) this test fails and the one for a pistol above
    // carried holds.
    if (w.binoculars == state::summit_seen &&
        (w.pistol == state::not_found || w.pistol == state::carried))
      g.con.write_lines({"Vuoret ovat satoja metrejä korkeita. Kiikareilla katsottuasi tiedät,",
                         "että huipulla on moottorikelkkansa kanssa jäätynyt pauli."});
    if (w.pistol > state::carried)
      g.con.write_lines({"Vuoret ovat satoja metrejä korkeita. Jäätynyt pauli makaa nyt maassa,",
                         "eikä huipulla näy enää mitään."});
    g.con.write_lines({"Jäinen luola on niin suuri, että sen sisällä voi kävellä, ja se näyttää",
                       "ulottuvan syvälle vuoren sisään. Kerättäviä tavaroita et näe."});
    // Set on every look, whichever of the summit texts was shown.
    w.seen_summit_object = 1;
    common::pause(g);
  }
  if (g.command_key == 'b') w.location = place::ice_cave;
  if (g.command_key == 'c') w.location = place::glacier_centre;
}

// The stone bridge (D) and the rope (E) appear once they are in place.
void great_crack(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet suuren halkeaman luona. Yli et pysty hyppäämään."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) hyppäät halkeamaan");
  option(g, "C) lähdet pois");
  // stone_piece_menu sets bridge_laid when the stone is used at this place. A stone that is merely
  // carried does not list D.
  if (w.stone_piece == state::bridge_laid)
    option(g, "D) kävelet asettamaasi kivenkappaletta pitkin halkeaman yli");
  // Carrying the rope, as after digging in the snowman, is not enough: it must have reached
  // rope_tied.
  if (w.rope == state::rope_tied) option(g, "E) laskeudut halkeamaan köyttä pitkin");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"Halkeama jäässä on hyvin pitkä, syvä ja noin metrin levyinen. Se on niin",
            "syvä, ettei pohjaa näy, ja niin pitkä, ettei sen kiertäminen kannata."});
    // The flag is compared with 0 and with 1, not as true or false, so any other value from a
    // loaded save adds neither line.
    if (w.snowman_blasted == 0)
      g.con.write_lines({"Halkeaman toisella puolella näet jotain, mitä on vaikea uskoa:",
                         "siellä seisoo lumiukko, joka esittää paulia."});
    if (w.snowman_blasted == 1)
      g.con.write_lines({"Halkeaman toisella puolella on enää vain suuri kuoppa siinä,",
                         "missä räjäytit lumiukon."});
    common::pause(g);
  }
  // The outcome of the jump is left wholly to jump_into_crack; this handler sets no location for
  // it.
  if (g.command_key == 'b') jump_into_crack(g);
  if (g.command_key == 'c') w.location = place::glacier_centre;
  // The bridge and the rope are tested again here because 'd' and 'e' can be pressed while their
  // lines are not listed. Without these tests the player could cross or climb down with nothing in
  // place.
  if (g.command_key == 'd' && w.stone_piece == state::bridge_laid) w.location = place::snowman;
  if (g.command_key == 'e' && w.rope == state::rope_tied) w.location = place::crack_bottom;
}

// The snowmobile waits here once the pistol's bullet is spent: its line
// shows at exactly 2, the ride goes at anything above 1.
void empty_glacier(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet keskellä täysin autiota jäätikköä. Missään ei näy mitään."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet pois");
  if (w.pistol == state::pistol_fired) option(g, "C) lähdet moottorikelkkamatkalle jään yli");
  common::read_command(g);
  if (g.command_key == 'a')
    common::tell(
        g, {"Tällaisesta paikasta ei ole paljon kerrottavaa.",
            "Silmänkantamattomiin näkyy vain jäätä ja leijailevaa lunta.", "Kerättävää ei ole."});
  if (g.command_key == 'b') w.location = place::glacier_centre;
  if (g.command_key == 'c' && w.pistol > state::carried) {
    // The ride is told while the player is still here, and location moves only after tell returns.
    // The way back is D in rocky_area, which sets this place again.
    common::tell(g,
                 {"Lähdet ajamaan moottorikelkalla jään yli. Saavut viimein lämpimille alueille."});
    w.location = place::rocky_area;
  }
}

// The passage between the foot of the mountains and the end of the cave. Of its options only B
// leaves a trace besides a new location: it sets seen_marks.
void ice_cave(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet jäisessä luolassa. Näet sen jatkuvan syvälle maan alle.",
             "Vasemmassa seinässä näet omituisia merkkejä."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) tutkit merkkejä");
  option(g, "C) jatkat syvemmälle luolaan");
  option(g, "D) lähdet ulos");
  common::read_command(g);
  if (g.command_key == 'a')
    common::tell(g, {"Luola on noin 2 metriä korkea, joten siinä on helppo kävellä.",
                     "Maan alle jatkuva osa näyttää pimeältä, kylmältä ja uhkaavalta.",
                     "Sinusta tuntuu, että joku on käynyt täällä vähän aikaa sitten.",
                     "Kerättävää et näe."});
  if (g.command_key == 'b') {
    common::write_under_divider(
        g, {"Merkit ovat melko uusia, ehkä vain muutaman tunnin vanhoja. Niiden",
            "joukossa on nuolia, jotka kaikki osoittavat samaan kohtaan lattiassa,",
            "siihen, missä seinä ja lattia kohtaavat. Lisäksi merkeissä on kyljelleen",
            "käännetty L-kirjaimen muotoinen kuvio, josta ei saa kunnolla selvää."});
    // Added after the description and before the pause, and only once the salt has reached
    // salt_poured. Until then the marks are described without the hiding place.
    if (w.salt == state::salt_poured)
      g.con.write_lines(
          {"Merkkien osoittamassa kohdassa on kätkö, jonka löysit sulattamalla jään."});
    // Set each time the marks are studied, and nothing in this handler clears it.
    w.seen_marks = 1;
    common::pause(g);
  }
  if (g.command_key == 'c') w.location = place::ice_cave_end;
  if (g.command_key == 'd') w.location = place::foot_of_ice_mountains;
}

// Looking around here is what lets the stone piece be taken.
void ice_cave_end(Game& g) {
  World& w = g.world;
  prompt(g, {"Olet jääluolan loppupäässä maan alla."});
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet ulos");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"Jääluolan loppupäässä on hyvin hämärää, etkä näe kunnolla. Huomaat",
            "kuitenkin, että tämän osan katto on sortunut ja lattia on täynnä",
            "jään- ja kivenkappaleita."});
    // The pit and the stone piece are tested apart, so a blasted pit can be shown together with a
    // stone that still lies there.
    if (w.pit_blasted == 0)
      g.con.write_lines({"Maassa on myös suuri kuoppa, joka on niin täynnä kiven- ja jäänpaloja,",
                         "ettet näe, mitä siinä on ollut. Kuopan tyhjentäminen olisi aivan",
                         "ylivoimainen urakka."});
    if (w.pit_blasted == 1) g.con.write_lines({"Maassa on myös suuri, tyhjä kuoppa."});
    // pick_up takes the stone only with seen_stone at 1 and stone_piece at not_found. So a first
    // look sets the flag, P then makes the stone carried, and the next look shows the other line.
    // That line also stays once the stone is laid as the bridge, since bridge_laid is not
    // not_found either.
    if (w.stone_piece == state::not_found) {
      g.con.write_lines({"Yksi kivenkappale on pitkä ja ohut."});
      w.seen_stone = 1;
    }
    if (w.stone_piece != state::not_found)
      g.con.write_lines({"Tarpeellista kerättävää et enää näe."});
    common::pause(g);
  }
  if (g.command_key == 'b') w.location = place::ice_cave;
}

// The rope is dug out of the snowman; after the blast there is nothing left
// to dig.
void snowman(Game& g) {
  World& w = g.world;
  // The empty row under the prompt stands whatever the flag holds (a
  // loaded save may hold a value that has no prompt line).
  if (w.snowman_blasted == 0) g.con.write_line("Olet paulia esittävän lumiukon luona.");
  if (w.snowman_blasted == 1)
    g.con.write_line(
        "Olet sillä paikalla, jossa paulia esittävä lumiukko ennen räjäytyksiäsi seisoi.");
  // prompt() is not used here because the line above is chosen by the flag, so the empty row it
  // would add is ended by hand.
  g.con.end_line();
  option(g, "A) katselet ympäristöä tarkemmin");
  // After the blast B goes but C keeps its letter, so the key for leaving is the same in both
  // states.
  if (w.snowman_blasted == 0) option(g, "B) tongit lumiukkoa");
  option(g, "C) lähdet pois");
  common::read_command(g);
  if (g.command_key == 'a') {
    g.con.end_line();  // ends the divider's row
    if (w.snowman_blasted == 0)
      g.con.write_lines(
          {"Tuskin voit uskoa, että keskelle jäistä erämaata on rakennettu lumiukko.",
           "Se voi tarkoittaa vain sitä, että joku on ollut täällä vähän aikaa sitten",
           "ja rakentanut sen. Lumiukko on melko jäinen, mutta sitä pystyy vielä",
           "hieman tonkimaan. Kerättävää et näe."});
    if (w.snowman_blasted == 1)
      g.con.write_lines({"Siinä, missä lumiukko seisoi, on nyt vain jäänpaloja ja suuri kuoppa.",
                         "Kerättävää ei ole missään."});
    common::pause(g);
  }
  // The digging needs the snowman to stand: after the blast 'b' does nothing, even if the rope was
  // never found.
  if (g.command_key == 'b' && w.snowman_blasted == 0) {
    g.con.end_line();  // ends the divider's row
    // This test must stay before the find. The find makes the rope carried, so in the other order
    // the same turn would tell of the rope and then say that nothing more is found.
    if (w.rope != state::not_found)
      g.con.write_lines({"Vaikka kuinka tongit lumiukkoa, et löydä enää mitään."});
    if (w.rope == state::not_found) {
      g.con.write_lines({"Tongittuasi lumiukkoa jonkunaikaa, löydät köyden jonka otat."});
      // The tone comes after the text and before the pause, the same order as in pick_up_text.
      find_tone(g);
      // The rope is taken at once, without a noticed flag or P. This place has no row in kPickUps,
      // so P here only answers that nothing has been noticed.
      w.rope = state::carried;
    }
    common::pause(g);
  }
  if (g.command_key == 'c') w.location = place::great_crack;
}

}  // namespace ep2
