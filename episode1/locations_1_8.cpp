// Locations 1–8: the house yard, the forest with its fork, the foot of the
// rock, the dark forest with the teleporter, the berry clearing, the
// abandoned house with its yard, and the closed rock cave.
#include "location_frame.h"

namespace ep1 {

// House yard
void location_1(Game& g) {
  World& w = g.world;
  prompt(g, "Olet talon pihalla. Mitä teet?");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) yrität mennä taloon sisälle");
  option(g, "C) lähdet pois");
  vornula::read_command(g);
  if (g.command_key == 'a')
    vornula::tell(g, {"Talo seisoo keskellä metsää. Se ei ole kovin suuri, ehkä noin 15 metriä",
                      "pitkä. Ikkunassa palaa valo, mutta verhot estävät näkemästä sisälle.",
                      "Mitään kerättävää et huomaa."});
  // Carrying the key is not enough, so a player who has it but has not used it still gets this
  // message. Option B of `key_menu`, used in this yard, sets `door_unlocked`.
  if (g.command_key == 'b' && w.key != state::door_unlocked)
    vornula::tell(g, {"Ovi on lukossa, eikä ilman avainta pääse sisälle. Vaikka kuinka koputat,",
                      "kukaan ei tule avaamaan."});
  if (g.command_key == 'b' && w.key == state::door_unlocked) w.location = place::paulis_house;
  if (g.command_key == 'c') w.location = place::forest_fork;
}

// Forest fork
void location_2(Game& g) {
  World& w = g.world;
  prompt(g, "Olet metsässä. Näet 2 tietä.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) kävelet vasemmanpuoleista tietä");
  option(g, "C) kävelet oikeanpuoleista tietä");
  option(g, "D) kävelet talon luokse (sinne mistä peli alkoi)");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g, {"Tiet vievät eri suuntiin: vasen näyttää vievän kallion juurelle ja oikea",
            "syvemmälle metsään. Yhdessä puussa on valtavan pitkä oksa."});
    // The flag is set by looking around, so a player who walks straight through the fork has not
    // noticed the branch.
    w.seen_long_branch = 1;
    vornula::pause(g);
  }
  if (g.command_key == 'b') w.location = place::foot_of_rock;
  if (g.command_key == 'c') w.location = place::dark_forest;
  if (g.command_key == 'd') w.location = place::house_yard;
}

// Foot of the rock
void location_3(Game& g) {
  World& w = g.world;
  prompt(g, "Olet kallion juurella. Kiipeäminen näyttää toivottomalta.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) yrität kiivetä");
  option(g, "C) kävelet takaisin tienhaaraan");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g, {"Kallio on korkea ja jyrkkä, ja kiipeäminen näyttää täysin toivottomalta."});
    // Written without a line end, because one of the two endings below completes the sentence on
    // the same row: the abandoned diskette, or a full stop and the remark that nothing useful is
    // left.
    g.con.write("Kallion alaosassa on pienehkö kolo");
    if (w.disk == state::not_found) {
      g.con.write(" jossa on heitteillejätetty disketti.");
      // Set only while the diskette is still there, so looking again after taking it does not
      // touch the flag.
      w.seen_disk = 1;
    }
    if (w.disk == state::carried || w.disk == state::used)
      g.con.write(". Tarpeellista kerättävää ei ole.");
    // The colour is changed and the unfinished row ended by hand, which is why the pause that
    // follows is called with `LineEnd::without`.
    g.con.text_colour(colour::light_red);
    g.con.end_line();
    // "b" typed at the look's pause climbs and "c" walks back at once.
    vornula::pause_for_turn_key(g, vornula::LineEnd::without);
  }
  // Tests for worn gear, not for owned gear: the player must first have chosen C in `gear_menu`.
  if (g.command_key == 'b' && w.gear != state::gear_worn)
    vornula::tell(g, {"Kuten aikaisemmin jo mainitsin, kiipeäminen on TÄYSIN toivotonta."});
  if (g.command_key == 'b' && w.gear == state::gear_worn) {
    vornula::write_under_divider(g,
                                 {"No niin! Alat hitaasti kiivetä... ja tulet lopulta huipulle!"});
    // The key is thrown away and serves only to hold the message on screen. `command_key` is still
    // 'b', so the walk back below does not undo the climb.
    g.con.read_key();
    w.location = place::rock_top;
  }
  if (g.command_key == 'c') w.location = place::forest_fork;
}

// Dark forest
void location_4(Game& g) {
  World& w = g.world;
  // Written in pieces instead of through `prompt`, since the second sentence belongs on the same
  // row and depends on the flag. The empty row that `prompt` would add is then left by hand.
  g.con.write("Metsä muuttuu yhä pimeämmäksi.");
  if (w.seen_teleporter == 0) g.con.write(" Kuulet tien vasemmalta puolelta outoa ääntä.");
  vornula::leave_empty_row(g);
  option(g, "A) katselet ympäristöä");
  option(g, "B) jatkat matkaa eteenpäin");
  option(g, "C) kävelet takaisin tienhaaraan");
  // The letter D has two meanings, chosen by `seen_teleporter`: 0 offers a look towards the sound,
  // 1 offers the machine itself. The tests on 'd' below split on the same flag.
  if (w.seen_teleporter == 0) option(g, "D) katsot äänen suuntaan tarkasti");
  if (w.seen_teleporter == 1) option(g, "D) tutkit (yrität käyttää) teleporttia");
  vornula::read_command(g);
  if (g.command_key == 'a')
    vornula::tell(g,
                  {"Metsä on jo melkein pimeä, ja salaperäinen ääni on lähinnä outoa piipitystä.",
                   "Edessä näkyy aukio. Mitään kerättävää ei ole."});
  if (g.command_key == 'b') w.location = place::berry_clearing;
  if (g.command_key == 'c') w.location = place::forest_fork;
  // The first look at the sound finds the teleporter and says only that:
  // the cases that use it are tested before it is found.
  if (g.command_key == 'd' && w.seen_teleporter == 1 &&
      (w.microchip == state::not_found || w.microchip == state::carried))
    vornula::tell(g, {"Teleportti on laite, joka koostuu noin tietokoneen kokoisesta laatikosta",
                      "ja kahdesta johdosta. Sen pitäisi toimia, kun tarttuu kumpaankin johtoon",
                      "yhtä aikaa ja painaa nappia. Mutta nyt jo varmasti uskot, että se",
                      "tarvitsee sen mikropiirin."});
  // The chip has to be fitted from the inventory while standing in this forest. The usual course
  // is to find the machine with 'd', fit the chip through `microchip_menu`, then press 'd' again
  // to travel.
  if (g.command_key == 'd' && w.seen_teleporter == 1 && w.microchip == state::microchip_fitted) {
    vornula::leave_empty_row(g);
    g.con.write_line("Käynnistät teleportin ja sitten...");
    g.con.read_key();
    w.location = place::rock_cave;
  }
  if (g.command_key == 'd' && w.seen_teleporter == 0) {
    vornula::write_under_divider(
        g, {"Siellä metsässä, mistä ääni kuuluu, näkyy pieniä monivärisiä vilkkuvia valoja.",
            "Kun katsot tarkemmin, huomaat, että äänet tulevat metsässä lojuvasta",
            "niin sanotusta \"teleporttikoneesta\", joka ei vielä toimi, koska",
            "siitä puuttuu eräs mikropiiri."});
    // Besides changing option D, this flag allows `microchip_menu` to fit the chip.
    w.seen_teleporter = 1;
    vornula::pause(g);
  }
}

// Berry clearing
void location_5(Game& g) {
  World& w = g.world;
  prompt(g, "Tulette aukiolle ja näet marjapensaita.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) syöt marjoja");
  option(g, "C) kävelet takaisin");
  option(g, "D) kävelet vielä eteenpäin");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g, {"On niin pimeää, että kuu ja tähdet näkyvät, ja aukio näyttää oudolta.",
            "Pensaiden marjat ovat keltaisia, etkä tunnista niiden lajia."});
    // The pit is not stored separately. Money in any state but `not_found` has been dug up with
    // the spade, so the pit stays visible after the money is spent.
    if (w.money != state::not_found)
      g.con.write_line("Näet kuopan siinä mistä kaivoit ja löysit rahat.");
    vornula::pause(g);
  }
  if (g.command_key == 'b') {
    // No pause after the second line: with sounds off it vanishes at once.
    g.con.end_line();
    g.con.text_colour(colour::cyan);
    g.con.write_line("Tunnet polttavaa kuumuutta koko kehossasi...");
    // Holds the first line until a key is pressed; the key itself is not kept.
    g.con.read_key();
    g.con.text_colour(colour::cyan);
    g.con.write_line("...sitten alkaa huimata, ja kaadut kuolleena maahan.");
    vornula::end_game(g);
  }
  if (g.command_key == 'c') w.location = place::dark_forest;
  if (g.command_key == 'd') w.location = place::abandoned_yard;
}

// Abandoned house yard
void location_6(Game& g) {
  World& w = g.world;
  prompt(g, "Tulet hylätyn talon pihalle. Ovi on auki.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet sisään");
  option(g, "C) kävelet takaisin aukiolle");
  vornula::read_command(g);
  if (g.command_key == 'a')
    vornula::tell(
        g, {"Tämä talo näyttää vielä pienemmältä kuin se toinen talo.",
            "Siinä on selvästi yhä sähköt, vaikka se onkin hylätty.", "Mitään kerättävää et näe."});
  // The door stands open, so unlike the first house no key state is tested.
  if (g.command_key == 'b') w.location = place::abandoned_house;
  if (g.command_key == 'c') w.location = place::berry_clearing;
}

namespace {

void look_around_house(Game& g) {
  World& w = g.world;
  // The two texts differ only in what they say of the storeroom door, and the flag picks one of
  // them. Both mention the computer, which is why it is marked as seen after either.
  if (w.storeroom_open == 0)
    vornula::write_under_divider(
        g, {"Talossa on vain kaksi huonetta: tämä ja varastohuone. Varastohuoneen ovi on",
            "lukossa, mutta se on niin laho, että voimakas ihminen saattaisi saada sen",
            "auki. Tämä huone on melkein tyhjä, nurkassa on vain vanha tietokone.",
            "Mitään kerättävää ei ole."});
  if (w.storeroom_open == 1)
    vornula::write_under_divider(
        g, {"Talossa on vain kaksi huonetta: tämä ja varastohuone. Varastohuoneen ovi on",
            "nyt auki, koska mursit sen itse.",
            "Tämä huone on melkein tyhjä, nurkassa on vain vanha tietokone.",
            "Mitään kerättävää ei ole."});
  // This flag lists and enables options C and D of `location_7`. It also changes the replies of
  // `disk_menu` and `microchip_menu` in this house.
  w.seen_computer = 1;
  vornula::pause(g);
}

void force_storeroom_door(Game& g) {
  World& w = g.world;
  // Strength is read from the broth's state: a bottle not found or not yet drunk leaves the player
  // too weak.
  if ((w.broth_bottle == state::not_found || w.broth_bottle == state::carried) &&
      w.storeroom_open == 0)
    vornula::tell(g, {"Valitan: Et ole tarpeeksi voimakas murtamaan ovea."});
  // Comes before the case that opens the door. After it, `storeroom_open` would already be 1 and
  // the success would be followed by the taunt that the door is open.
  if (w.broth_bottle == state::broth_drunk && w.storeroom_open == 1)
    vornula::tell(g, {"Äh, etkö sinä mitään tajua? Ovihan on jo auki!"});
  if (w.broth_bottle == state::broth_drunk && w.storeroom_open == 0) {
    vornula::write_under_divider(
        g, {"No nyt se ovi avautuu! Hyvä, sillä voimajuoman vaikutus loppuu.."});
    // The broth stays `broth_drunk` although its effect ends here. The open door is what marks the
    // strength as used up, and `location_8` relies on that.
    w.storeroom_open = 1;
    vornula::pause(g);
  }
}

void try_computer(Game& g) {
  World& w = g.world;
  if (w.knows_password == 0) {
    vornula::write_under_divider(
        g, {"Yrität käyttää tietokonetta, mutta käynnistyessään se kysyy salasanaa,",
            "jota et tiedä."});
    // Records that the player has met the password question. `disk_menu` sets the same flag when
    // the diskette is tried without the password.
    w.heard_of_password = 1;
    vornula::pause(g);
  }
  // Knowing the password does not win from here. The diskette has to be used from the inventory,
  // where `disk_menu` starts the winning sequence.
  if (w.knows_password == 1)
    vornula::tell(g, {"Nyt tietokonetta voi käyttää, mutta siinä ei vielä ole yhtään ohjelmaa,",
                      "josta olisi sinulle apua."});
}

}  // namespace

// Abandoned house: the computer's options appear once it has been seen,
// the storeroom's once its door is open.
void location_7(Game& g) {
  World& w = g.world;
  prompt(g, "Olet nyt sitten siellä talossa.");
  option(g, "A) katselet talon sisätiloja tarkemmin");
  option(g, "B) kävelet ulos");
  // The same flag is tested again with the keys below, because an unlisted letter can still be
  // typed. Before the first look, 'c' and 'd' do nothing.
  if (w.seen_computer == 1) {
    option(g, "C) yrität murtaa varastohuoneen oven");
    option(g, "D) yrität käyttää tietokonetta      ");
  }
  if (w.storeroom_open == 1) option(g, "E) Mene varastohuoneeseen");
  vornula::read_command(g);
  if (g.command_key == 'a') look_around_house(g);
  if (g.command_key == 'b') w.location = place::abandoned_yard;
  if (g.command_key == 'c' && w.seen_computer == 1) force_storeroom_door(g);
  if (g.command_key == 'd' && w.seen_computer == 1) try_computer(g);
  // The option is listed on `storeroom_open` alone. The extra test on the broth agrees with it,
  // since `force_storeroom_door` opens the door only after the broth is drunk.
  if (g.command_key == 'e' && w.broth_bottle == state::broth_drunk && w.storeroom_open == 1)
    w.location = place::storeroom;
}

// Rock cave: only the teleporter leads here and back.
void location_8(Game& g) {
  World& w = g.world;
  prompt(g, "Olet kallioluolassa. Ulos ei pääse koska suuri kivi tukkii oviaukon.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) yrität ulos kaikesta huolimatta");
  option(g, "C) menet teleportilla takaisin");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g, {"Luola on melko pieni, ja valoa tulee sisään katossa olevasta raosta."});
    // The bottle is mentioned and marked as seen only while it is not found. Once it is carried or
    // drunk, the other sentence takes its place on the row.
    if (w.broth_bottle == state::not_found) {
      g.con.write("Maassa on pullo jossa outoa lientä.");
      w.seen_broth_bottle = 1;
    }
    if (w.broth_bottle == state::carried || w.broth_bottle == state::broth_drunk)
      g.con.write("Tarpeellista kerättävää ei ole.");
    g.con.text_colour(colour::light_red);
    g.con.end_line();
    vornula::pause(g, vornula::LineEnd::without);
  }
  if (g.command_key == 'b') {
    vornula::write_under_divider(g, {"Kuinka voisit jaksaa siirtää 5000 kg painavan kiven?"});
    // The remark needs strength that is still unspent. With the broth drunk and the storeroom shut
    // it appears; once the door has been forced, the stone gets the first line alone.
    if (w.broth_bottle == state::broth_drunk && w.storeroom_open == 0)
      g.con.write_line("( Voimajuomasta huolimatta. )");
    vornula::pause(g);
  }
  // The way back tests nothing, as `location_4` sends the player here only with the chip fitted.
  if (g.command_key == 'c') w.location = place::dark_forest;
}

}  // namespace ep1
