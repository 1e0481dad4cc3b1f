// The abandoned house: its yard, the room with the old computer and the
// storeroom behind the rotten door.
#include "episode1/location_frame.h"

namespace ep1 {

namespace {

// Plays a turn in the yard, the room or the storeroom: it writes the prompt and options, reads a
// command, then answers it or changes w.location. Looking around the room sets seen_computer,
// which brings up the options for the door and the computer. Breaking the door takes the strength
// of the drunk broth and sets storeroom_open, which adds the way to the storeroom. Looking around
// there sets seen_gear, without which pick_up_command refuses the gear.
constexpr auto kWithoutLineEnd = common::LineEnd::without;

}  // namespace

void abandoned_yard(Game& g) {
  World& w = g.world;
  prompt(g, "Tulet hylätyn talon pihalle. Ovi on auki.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet sisään");
  option(g, "C) kävelet takaisin aukiolle");
  common::read_command(g);
  if (g.command_key == 'a')
    common::tell(g, {"Tämä talo näyttää vielä pienemmältä kuin se toinen talo.",
                     "Talossa on selvästi yhä sähköt, vaikka se onkin hylätty.",
                     "Mitään kerättävää et näe."});
  if (g.command_key == 'b') w.location = place::abandoned_house;
  if (g.command_key == 'c') w.location = place::berry_clearing;
}

namespace {

void look_around_house(Game& g) {
  World& w = g.world;
  if (w.storeroom_open == 0)
    common::write_under_divider(
        g, {"Talossa on vain kaksi huonetta: tämä ja varastohuone. Varastohuoneen ovi on",
            "lukossa, mutta se on niin laho, että voimakas ihminen saattaisi saada sen",
            "auki. Tämä huone on melkein tyhjä, nurkassa on vain vanha tietokone.",
            "Mitään kerättävää ei ole."});
  if (w.storeroom_open == 1)
    common::write_under_divider(
        g, {"Talossa on vain kaksi huonetta: tämä ja varastohuone. Varastohuoneen ovi on",
            "nyt auki, koska mursit sen itse.",
            "Tämä huone on melkein tyhjä, nurkassa on vain vanha tietokone.",
            "Mitään kerättävää ei ole."});
  // Both texts mention the computer, so the flag is set whichever was shown. The menus of the
  // diskette and the microchip read it too.
  w.seen_computer = 1;
  common::pause(g);
}

// Picks the answer from broth_bottle and storeroom_open: without the broth drunk the door holds,
// with it the door opens once, and after that the player is told it is open.
void force_storeroom_door(Game& g) {
  World& w = g.world;
  if ((w.broth_bottle == state::not_found || w.broth_bottle == state::carried) &&
      w.storeroom_open == 0)
    common::tell(g, {"Valitan: Et ole tarpeeksi voimakas murtamaan ovea."});
  // Tested before the door is opened below: there storeroom_open goes from 0 to 1, and in the
  // reverse order the same key press would also bring this message.
  if (w.broth_bottle == state::broth_drunk && w.storeroom_open == 1)
    common::tell(g, {"Äh, etkö sinä mitään tajua? Ovihan on jo auki!"});
  if (w.broth_bottle == state::broth_drunk && w.storeroom_open == 0) {
    common::write_under_divider(
        g, {"No nyt se ovi avautuu! Hyvä, sillä voimajuoman vaikutus loppuu.."});
    w.storeroom_open = 1;
    common::pause(g);
  }
}

// Knowing the password does not win the game here: the computer then only reports that it has no
// useful program. The win comes from using the diskette in this house.
void try_computer(Game& g) {
  World& w = g.world;
  if (w.knows_password == 0) {
    common::write_under_divider(
        g, {"Yrität käyttää tietokonetta, mutta käynnistyessään se kysyy salasanaa,",
            "jota et tiedä."});
    w.heard_of_password = 1;
    common::pause(g);
  }
  if (w.knows_password == 1)
    common::tell(g, {"Nyt tietokonetta voi käyttää, mutta siinä ei vielä ole yhtään ohjelmaa,",
                     "josta olisi sinulle apua."});
}

}  // namespace

// Abandoned house: the computer's options appear once it has been seen,
// the storeroom's once its door is open.
void abandoned_house(Game& g) {
  World& w = g.world;
  prompt(g, "Olet nyt sitten siellä talossa.");
  option(g, "A) katselet talon sisätiloja tarkemmin");
  option(g, "B) kävelet ulos");
  if (w.seen_computer == 1) {
    option(g, "C) yrität murtaa varastohuoneen oven");
    option(g, "D) yrität käyttää tietokonetta      ");
  }
  if (w.storeroom_open == 1) option(g, "E) Mene varastohuoneeseen");
  common::read_command(g);
  if (g.command_key == 'a') look_around_house(g);
  if (g.command_key == 'b') w.location = place::abandoned_yard;
  // Options C and D are hidden until the computer is seen, but their keys can still be pressed, so
  // the flag is tested again.
  if (g.command_key == 'c' && w.seen_computer == 1) force_storeroom_door(g);
  if (g.command_key == 'd' && w.seen_computer == 1) try_computer(g);
  if (g.command_key == 'e' && w.broth_bottle == state::broth_drunk && w.storeroom_open == 1)
    w.location = place::storeroom;
}

void storeroom(Game& g) {
  World& w = g.world;
  prompt(g, "Olet varastohuoneessa näet paljon kaikenlaista romua.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet ulos");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(g, {"Varastohuone on aika pieni ja täynnä kaikenlaista romua."});
    // Worn gear counts as taken, just like carried gear.
    if (w.gear == state::not_found)
      g.con.write("Ainoa käyttökelpoinen esine on vuorikiipeilijän varusteet.");
    if (w.gear == state::carried || w.gear == state::gear_worn)
      g.con.write("Tarpeellista kerättävää ei ole.");
    w.seen_gear = 1;
    g.con.text_colour(colour::light_red);
    // The sentence about the gear was written without a line end, so the line is closed here and
    // the pause is told to add none.
    g.con.end_line();
    common::pause(g, kWithoutLineEnd);
  }
  if (g.command_key == 'b') w.location = place::abandoned_house;
}

}  // namespace ep1
