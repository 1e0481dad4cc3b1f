// The title with its two tones, the rules page, the story page and the
// name. The tones here sound whatever the sound switch says.
#include "common/program.h"
#include "episode1/game.h"

namespace ep1 {

namespace {

// Seventeen lines of rules, then three about small letters.
constexpr std::string_view kRules[] = {
    "Tämä on monivalintaseikkailu eli tekstipeli, jossa valitset aina yhden",
    "annetuista vaihtoehdoista, ja peli etenee sen mukaan, mitä valitsit.",
    "Tavarat täytyy kuitenkin poimia erikseen P-näppäimellä.",
    "MUISTA YKSI ASIA: esinettä ei voi poimia, ellet ole ensin huomannut sitä,",
    "joten ympäristöä kannattaa aina tutkia tarkemmin.",
    "Inventaariosta ja muista vastaavista ruuduista pääset pois ENTERillä, eli",
    "jos et keksi inventaariossa käyttöä millekään tavaralle, paina ENTERiä.",
    "KESKUSTELUJA on pelissä harvoin, ja nekin päätetään ENTERillä. Keskustelussa",
    "valitset annetuista vaihtoehdoista, mistä haluat puhua, ja ENTER vie",
    "keskustelua eteenpäin. Koska asiasta, josta et ole kuullut, ei voi puhua,",
    "vaihtoehtoja voi tulla myöhemmin lisää.",
    "Pelissä ei ole ilmansuuntia, joten sinun kannattaa muistaa, missä juuri",
    "olit. Apuna on jokaisen paikan oma tunnistenumero.",
    "Kuoleminen lopettaa pelin, mutta onneksi se ei ole tässä pelissä",
    "kovin yleistä.",
    "Pelissä on myös muutamia ääniä. Ne saat pois päältä ja taas päälle",
    "S-näppäimellä.",
    "Kaikki komennot annetaan pienillä kirjaimilla, joten pidä Caps Lock pois",
    "päältä: isot kirjaimet eivät tee mitään. Vaihtoehdon kirjain näkyy",
    "ruudulla isona, mutta paina sitä aina pienenä.",
};

constexpr std::string_view kAuthorCredit =
    "Vornulan on ohjelmoinut ja kirjoittanut HARMO SOFTWARE vuonna 1997.";

// A line here must stay under 80 characters: writing the 80th already moves the cursor to the next
// row, and the line's own end would then leave an empty row.
constexpr std::string_view kStory[] = {
    "Kaikki alkoi, kun kävelit kaikessa rauhassa katua pitkin. Yhtäkkiä luoksesi",
    "tuli oudon näköinen vanha ukko, joka pyysi sinulta pullollista limsaa.",
    "Sinulla ei ollut limsaa, joten ukko uhkasi teleportata sinut toiseen",
    "ulottuvuuteen, ellet antaisi hänelle limsaa. Et voinut asialle mitään, ja",
    "niin sinut teleportattiin.",
    "Tässä maassa voi olla taikajuomia ja yliluonnollisia asioita, ja oikeasti",
    "rikolliset teot, kuten varastaminen ja ryöstäminen, ovat laillisia. Maassa",
    "on vain YKSI LAKI: pauli-nimisten ihmisten kiusaaminen, lyöminen,",
    "pahoinpitely ja tappaminen on ankarasti kielletty.",
    "Eteenpäin sinua auttavat vain omat aivosi, ja",
    "vasta limsan löydettyäsi pääset takaisin kotiin. Onnea matkaan!",
};

void title(Game& g) {
  vornula::Console& con = g.con;
  // The colour comes before the clearing because cleared cells take the colours in force.
  con.text_colour(colour::yellow);
  con.clear();
  con.write_line("                            HARMO SOFTWARE esittää:");
  con.text_colour(colour::light_red);
  // The tones go straight to the console, not through g.sound as the ending's do, which is how
  // they escape the sound switch. This one is not stopped before the next begins; tone_off comes
  // after the second wait.
  con.tone_on(530);
  con.delay(3500);
  con.write_line("                               VORNULA");
  con.tone_on(500);
  con.delay(3500);
  con.tone_off();
  // These two line ends leave the cursor on row 5, where the rules start.
  con.end_line();
  con.end_line();
}

// Written on under the title: the page is longer than the screen, so the
// banner and the title scroll away as it is written.
void rules_page(Game& g) {
  vornula::Console& con = g.con;
  con.text_colour(colour::light_grey);
  // The twenty lines fill rows 5 to 24. The empty line, the credit and the prompt then each scroll
  // the screen by one, so the two title lines and the empty row under them are lost.
  for (std::string_view line : kRules) con.write_line(line);
  con.end_line();
  con.write_line(kAuthorCredit);
  con.write_line("PAINA ENTER");
  con.tone(698, 2000);
  // The prompt names ENTER, but the key is not looked at: whichever one read_key returns turns the
  // page.
  con.read_key();
}

// Unlike the rules, this page starts on a cleared screen. It sets no colour of its own and shows
// no prompt before it waits for a key.
void story_page(Game& g) {
  g.con.clear();
  for (std::string_view line : kStory) g.con.write_line(line);
  g.con.read_key();
}

}  // namespace

// The order of the pages matters: rules_page does not clear the screen and counts on the cursor
// that title leaves, while story_page wipes both away.
void introduction(Game& g) { common::introduce<Game>(g, {title, rules_page, story_page}); }

}  // namespace ep1
