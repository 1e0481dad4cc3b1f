// The title with its eight tones, the rules page, the story page and the
// name. The tones here sound whatever the sound switch says.
#include "common/program.h"
#include "episode2/game.h"

namespace ep2 {

namespace {

// Four beeps, then a long silence.
void four_tones(Game& g, int hz) {
  // The durations asked for add up to 4 × (550 + 350) + 4100 = 7700 for one call, and `title`
  // makes two. The last beep's own 350 comes before the 4100, so the closing silence is 4450.
  for (int i = 0; i < 4; ++i) {
    // Goes straight to the console instead of through `g.sound`, which `find_tone` uses and which
    // heeds the sound switch.
    g.con.tone(hz, 550);
    g.con.delay(350);
  }
  g.con.delay(4100);
}

// Reads no key: the tones and delays alone set the pace, and the first wait for the player comes
// at the end of `rules_page`.
void title(Game& g) {
  g.con.text_colour(colour::light_cyan);
  g.con.clear();
  // The text has 23 characters, so 28 spaces before it leave 29 columns free after it on an
  // 80-column row, which is about the middle.
  g.con.put(' ', 28);
  g.con.write_line("HARMO SOFTWARE esittää:");
  g.con.text_colour(colour::light_green);
  four_tones(g, 440);
  g.con.put(' ', 31);
  g.con.write_line("VORNULA 2");
  four_tones(g, 240);
  // `write_line` has already ended the title's row, so these two give two empty rows. The title
  // takes four rows in all, and the rules begin on the fifth.
  g.con.end_line();
  g.con.end_line();
}

// Written below the title: by its pause the page has scrolled so far that
// its heading stands in the top row.
void rules_page(Game& g) {
  // There is no `clear` here. The page is 24 rows long, so starting on row 5 it ends on row 28,
  // and the cursor goes to row 29. On a 25-row screen that scrolls four rows, which removes
  // exactly the title. One more line here would push the heading off the top.
  g.con.text_colour(colour::light_green);
  g.con.write_line("VORNULA 2:");
  g.con.text_colour(colour::white);
  g.con.end_line();
  g.con.write_lines({"Tämä on monivalintaseikkailutekstipeli, jossa valitset aina yhden",
                     "tarjotuista vaihtoehdoista, ja peli etenee valintasi mukaan.",
                     "Tavarat täytyy joskus poimia erikseen P-näppäimellä.",
                     "Tavaran voi kuitenkin poimia vasta sitten, kun olet huomannut sen,",
                     "joten ympäristöä kannattaa aina tutkia tarkemmin.",
                     "Inventaariosta ja muista vastaavista ruuduista pääset pois painamalla",
                     "ENTER-näppäintä. Jos et siis keksi tavaralle mitään käyttöä, paina",
                     "ENTER, niin pääset pois."});
  g.con.end_line();
  // The keys named in these texts have to stay in step with the global commands: S for the sound,
  // T for `save_command`, L for `load_command`, and P above for `pick_up_command`.
  g.con.write_lines({"Pelissä ei ole ilmansuuntia, joten sinun täytyy itse muistaa, missä juuri",
                     "olit. Avuksi jokaisella paikalla on oma tunnistenumeronsa.",
                     "Kuoleminen päättää pelin, mutta tässä pelissä kuolee onneksi harvoin.",
                     "Äänet saat pois päältä ja takaisin päälle S-näppäimellä.",
                     "Pelin voit tallentaa T-näppäimellä ja ladata L-näppäimellä."});
  g.con.end_line();
  g.con.write_lines({"Peli ymmärtää vain pieniä kirjaimia, joten pidä Caps Lock pois päältä:",
                     "isoilla kirjaimilla mikään valinta ei toimi, ja ruutu vain piirtyy",
                     "uudestaan. Inventaariossa tavaran valitset sen kirjaimella, sekin",
                     "pienenä: (käytä: K) tarkoittaa, että painat k."});
  g.con.end_line();
  g.con.text_colour(colour::white);
  g.con.write_line("Pelin ohjelmointi ja juoni: HARMO SOFTWARE");
  g.con.text_colour(colour::yellow);
  g.con.write_line("PAINA ENTER");
  g.con.tone(100, 2000);
  // The key is not compared with anything, so any key goes on, although the prompt asks for ENTER.
  g.con.read_key();
}

// No "PAINA ENTER" here: any key goes on.
void story_page(Game& g) {
  // Needed because the rules fill the screen. From the top, the story's 13 lines, the law's 4, the
  // wish and two empty rows make 20, so nothing scrolls away before the key.
  g.con.clear();
  g.con.text_colour(colour::white);
  g.con.write_lines(
      {"Juuri kun luulet vihdoin päässeesi yli edellisestä seikkailustasi,",
       "jossa etsit limsapulloa toisesta ulottuvuudesta, huomaat kauhuksesi,",
       "että unohdit lippalakkisi sinne toiseen ulottuvuuteen.",
       "Paniikissa etsit käsiisi sen vanhan miehen,", "joka teleporttasi sinut silloin sinne,",
       "ja anelet häntä teleporttaamaan lakkisi takaisin.",
       "Ukko ei kuitenkaan suostu tekemään sitä ilmaiseksi,",
       "vaan haluaa palkkioksi limsaa. Eikä mitä tahansa limsaa,",
       "vaan nimenomaan sen toisen ulottuvuuden limsapulloja.",
       "Niinpä sinun on löydettävä sieltä limsapullo.",
       "Ukko teleporttaa sinut matkaan, mutta perille päästyäsi",
       "huomaat, että laskeuduit kauas siitä alueesta,", "jolla kävit viime kerralla."});
  g.con.end_line();
  g.con.write_lines({"Toinen ulottuvuus on hyvin samanlainen kuin tavallinen maailmamme, mutta",
                     "siellä on vain YKSI AINOA LAKI: pauli-nimisten ihmisten kiusaaminen,",
                     "pahoinpiteleminen, ärsyttäminen tai tappaminen on EHDOTTOMASTI KIELLETTYÄ.",
                     "Kaikki muu on sallittua."});
  g.con.end_line();
  g.con.write_line("Onnea limsapullon etsintään!");
  g.con.read_key();
}

}  // namespace

// The order of the list matters: `rules_page` writes on from where `title` left the cursor, while
// `story_page` clears and could follow anything.
void introduction(Game& g) { common::introduce<Game>(g, {title, rules_page, story_page}); }

}  // namespace ep2
