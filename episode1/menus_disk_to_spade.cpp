// The item menus of the diskette, the branch, the berries, the microchip,
// the bottle of broth, the climbing gear and the spade. The diskette's use
// on the computer, once the password is known, wins the game.
#include "game.h"
#include "item_menu.h"

namespace ep1 {

namespace {

// The soda found: tones, texts and a key after each step, then the
// closing picture and the farewell.
void winning_sequence(Game& g);

// A deadly choice: two lines, each ended by a key, then the ending.
[[noreturn]] void die(Game& g, std::string_view first, std::string_view second) {
  vornula::leave_empty_row(g);
  g.con.text_colour(colour::cyan);
  g.con.write_line(first);
  g.con.read_key();
  g.con.text_colour(colour::cyan);
  g.con.write_line(second);
  g.con.read_key();
  // The function is declared noreturn, so end_game must not come back; returning from here would
  // be undefined behaviour. The menus rely on this and put nothing after a call to die to stop the
  // turn.
  vornula::end_game(g);
}

// The status panel's bands under the last view of the abandoned house.
void closing_panel(Game& g) {
  // Draws from row 14 downwards. The dashes take row 14, the key help row 15, the bare line end
  // leaves row 16 empty, and the seven bands fill rows 17 to 23.
  g.con.text_colour(colour::red);
  g.con.move(1, 14);
  // 79 characters leave the last of the 80 columns free, so the row does not wrap by itself and
  // the line end that follows moves down just one row.
  g.con.put('-', 79);
  g.con.end_line();
  g.con.text_colour(colour::light_red);
  g.con.background(colour::blue);
  g.con.write_line("(P) =Poimi tavara  (S) =Äänet  (I) =Inventaario  (Q) =Lopeta (quit)            ");
  g.con.background(colour::black);
  g.con.text_colour(colour::brown);
  g.con.end_line();
  constexpr std::uint8_t kBands[] = {176, 177, 178, 219, 178, 177, 176};
  for (std::uint8_t band : kBands) {
    g.con.put(band, 79);
    g.con.end_line();
  }
  // Row 25 is addressed directly, as the bands leave the cursor on row 24. The text goes out with
  // write because a line end on the bottom row would scroll a 25-row screen.
  g.con.move(1, 25);
  g.con.text_colour(colour::blue);
  g.con.background(colour::red);
  g.con.write("Vornula - seikkailutekstipeli v1.0                      (c) HARMO SOFTWARE 1997");
}

// The abandoned house as it was when the soda was found.
void closing_house(Game& g) {
  // closing_panel finishes with a red background, so both colours are set anew before the upper
  // part is drawn.
  g.con.background(colour::black);
  g.con.text_colour(colour::cyan);
  g.con.move(1, 1);
  g.con.write_lines({"Olet nyt sitten siellä talossa.",
                     "",
                     "A) katselet talon sisätiloja tarkemmin",
                     "B) kävelet ulos",
                     "C) yrität murtaa varastohuoneen oven",
                     "D) yrität käyttää tietokonetta      ",
                     "E) Mene varastohuoneeseen"});
  vornula::draw_divider(g);
}

// The order matters: clearing would wipe whatever was drawn before it, and the thanks go on top of
// the finished panel. Row 20 is the fourth of the bands on rows 17 to 23, so a panel drawn later
// would cover the text.
void closing_picture(Game& g) {
  g.con.clear();
  closing_panel(g);
  closing_house(g);
  g.con.move(1, 20);
  g.con.text_colour(colour::yellow);
  g.con.background(colour::brown);
  g.con.write("KIITOS PELISTÄ! PELAA TAAS JOSKUS!!!!!!!!!!");
}

// Each step waits for a key before the next text, so the player sets the pace. The picture
// replaces these lines only after the key that follows the greeting.
void winning_sequence(Game& g) {
  vornula::leave_empty_row(g);
  g.con.write_lines({"Hyvä, nyt kun tiedät salasanan (SOPU), voit käyttää disketin ohjelmaa. Kun",
                     "ajat ohjelman, talon seinään aukeaa salainen ovi, ja kun katsot sinne..."});
  g.con.read_key();
  g.sound(440, 500);
  g.con.write_line("...mitä löydätkään...");
  g.sound(880, 500);
  g.con.read_key();
  g.con.write_line("...löydät pullon...");
  g.sound(530, 500);
  g.con.read_key();
  g.sound(500, 500);
  g.con.write_line("....LIMSAA!!!!!! Tehtävä on suoritettu!!!");
  g.con.read_key();
  g.sound(748, 500);
  g.con.write_line("NYT LÖYSIT LIMSAA JA PÄÄSET TAAS KOTIIN!!!! HYVÄ!!!");
  // Three calls build one row: the opening word, the player's name and the exclamation marks. Only
  // the last of them ends the line.
  g.con.write("HIENOA, ");
  g.con.write(g.world.player_name);
  g.con.write_line("!!!!!!!!!!!");
  g.con.read_key();
  closing_picture(g);
  // Holds the closing picture on the screen until a key is pressed. Which key it is does not
  // matter for leaving, since command_key is set to q regardless.
  g.world.item_key = g.con.read_key();
  // The background is still brown, so the farewell screen is brown too.
  g.command_key = 'q';
  // A win leaves through the quit command, with q already in place as if the player had typed it,
  // and not through end_game as a death does.
  vornula::quit_command(g);
}

}  // namespace

void disk_menu(Game& g) {
  // Each menu asks menu_opens about its own letter and returns before printing anything if the
  // answer is no. The later tests with chose depend on read_choice having run first.
  if (!menu_opens(g, 'g')) return;
  g.con.write_lines({"Haluatko tutkia diskettiä vai käyttää sitä mahdollisuuksien mukaan johonkin?",
                     "", "A) tutki", "B) käytä"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a'))
    item_message(g, {"Disketti on selvästikin 1,44 megatavun HD-korppu, ja sen tarrassa lukee:",
                     "\"Tämän disketin ohjelma avaa salaisen oven.\""});
  if (chose(g, 'b')) {
    // The use of the diskette is decided by place, then by what the player knows. Away from the
    // house only this message appears, and neither flag matters.
    if (w.location != place::abandoned_house)
      item_message(g, {"Tässä ruudussa ei ole tietokonetta johon diskettiä käyttää voisi."});
    if (w.location == place::abandoned_house && w.seen_computer == 0 && w.knows_password == 0)
      item_message(g, {"Et ole huomannut talossa tietokonetta tms."});
    // Needs the computer seen but the password still unknown. The attempt is recorded in
    // heard_of_password, so trying the diskette changes the world even though it fails.
    if (w.location == place::abandoned_house && w.seen_computer == 1 && w.knows_password == 0) {
      w.heard_of_password = 1;
      item_message(g, {"Koska tietokoneen käynnistyksessä on salasana et pääse edes kokeilemaan."});
    }
    // Only the place and the password count here; seen_computer is not asked. With knows_password
    // at 1 the two house messages above are ruled out, so nothing else is printed before the
    // ending.
    if (w.location == place::abandoned_house && w.knows_password == 1) winning_sequence(g);
  }
}

void branch_menu(Game& g) {
  if (!menu_opens(g, 'm')) return;
  g.con.write_lines({"Mitäs teet oksalla?", "", "A) tutki", "B) käytä"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a')) {
    // Written step by step instead of with item_message, because the line about the torch may have
    // to come between the description and the wait.
    vornula::leave_empty_row(g);
    g.con.write_lines({"Oksanpätkä on noin metrin mittainen.", "Puu on luultavasti mäntyä."});
    // The burning is recorded in the flint's state and not in the branch's, so the branch's own
    // state says nothing about the torch.
    if (w.flint == state::torch_lit)
      g.con.write_line("Oksa palaa parhaillaan soihtuna, koska sytytit sen.");
    wait(g);
  }
  if (chose(g, 'b')) {
    if (w.location != place::public_toilet)
      item_message(g, {"Tässä ruudussa et näe mitään johon oksaa käyttää voisi."});
    // An unnoticed dryer gives the same words as a room without one, so the answer does not reveal
    // that the player should look around first.
    if (w.location == place::public_toilet && w.seen_hand_dryer == 0)
      item_message(g, {"Tässä ruudussa et näe mitään johon oksaa käyttää voisi."});
    // Has to stand before the test that dries the branch. In the other order a carried branch
    // would be dried and then, in the same turn, also get the remark about drying it again.
    if (w.location == place::public_toilet && w.branch == state::branch_dried)
      item_message(g, {"Miksi sinä nyt ENÄÄ sitä oksaa kuivaisit?"});
    if (w.location == place::public_toilet && w.seen_hand_dryer == 1 &&
        w.branch == state::carried) {
      w.branch = state::branch_dried;
      item_message(g, {"Hyvä keksintö! Kuivaat oksan käsienkuivauslaitteella!"});
    }
  }
}

namespace {

// Chewing finds the microchip in one berry, once; the pauses are silent.
void chew_berries(Game& g) {
  World& w = g.world;
  // The microchip's state doubles as the record that the berries have been chewed. Any state but
  // not_found, fitted included, means no second chip. This test comes before the one that sets
  // carried, otherwise the first chewing would print both texts.
  if (w.microchip != state::not_found)
    item_message(
        g, {"Jäljellä olevien marjojen sisällä ei näytä olevan mitään. Päätät säästää",
            "loput marjat, koska saatat vielä tarvita niitä johonkin, etkä pureskele niitä."});
  if (w.microchip == state::not_found) {
    vornula::leave_empty_row(g);
    g.con.write_line("Pureskelet marjoja...");
    g.con.delay(2000);
    g.con.write_line("..JA YHDESTÄ MARJASTA LÖYDÄT HYVIN PIENEN MIKROPIIRIN! ....");
    g.con.delay(2000);
    g.con.write_line("...sinulla on nyt jäljellä 7 marjaa.");
    w.microchip = state::carried;
    wait(g);
  }
}

}  // namespace

void berries_menu(Game& g) {
  if (!menu_opens(g, 'h')) return;
  World& w = g.world;
  g.con.write_lines({"Haluatko tutkia marjoja vai käyttää niitä mahdollisuuksien mukaan johonkin?",
                     "Vai haluatko ehkä syödä niitä? Vai haluatko vain pureskella niitä syömättä?", "",
                     "A) tutki", "B) käytä", "C) syö", "D) pureskele"});
  // Option E is offered only while the broth is carried. It is gone both before the bottle is
  // found and after the broth has been drunk.
  if (w.broth_bottle == state::carried) g.con.write_line("E) laita marjat pulloon");
  read_choice(g);
  // No berry counter exists; the number follows from the microchip. Before chewing the text says
  // 10, and once the chip has been found it says 7, which must agree with the count in
  // chew_berries.
  if (chose(g, 'a'))
    item_message(g, {w.microchip == state::not_found
                         ? "Sinulla on 10 keltaista marjaa, jotka löysit aukion pensaista."
                         : "Sinulla on 7 keltaista marjaa, jotka löysit aukion pensaista.",
                     "Tällaisia marjoja et ole koskaan ennen nähnyt."});
  if (chose(g, 'b')) item_message(g, {"Tässä ruudussa et keksi marjoille mitään käyttöä."});
  if (chose(g, 'c'))
    die(g, "Tunnet polttavaa kuumuutta koko kehossasi...",
        "...sitten sinua alkaa huimata ja kaadut kuolleena maahan.");
  if (chose(g, 'd')) chew_berries(g);
  // The condition for showing option E is repeated because the letter can be typed even when the
  // option is not on the screen.
  if (chose(g, 'e') && w.broth_bottle == state::carried) {
    // This state is what broth_bottle_menu looks at: it changes the description of the broth and
    // turns a deadly drink into a strengthening one.
    w.berries = state::berries_in_bottle;
    item_message(g, {"Laitat marjat pulloon ja liemen väri muuttuu. Samoin kuplinta lakkaa."});
  }
}

void microchip_menu(Game& g) {
  if (!menu_opens(g, 'i')) return;
  g.con.write_lines({"Haluatko tutkia mikropiiriä vai käyttää sitä ehkä johonkin mihin mahdollista?",
                     "", "A) tutki", "B) käytä"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a'))
    item_message(g, {"Mikropiiri on selvästi kuulunut johonkin laitteeseen, josta se on irronnut.",
                     "Se on hyvin pieni, ja siksi se mahtui marjan sisään."});
  if (chose(g, 'b')) {
    // The tests divide the cases by place and then by what has been seen: elsewhere, the house
    // with or without the computer noticed, the forest with or without the teleporter noticed.
    // With flags of 0 or 1 exactly one message appears.
    if (w.location != place::dark_forest && w.location != place::abandoned_house)
      item_message(g, {"Tässä ruudussa ei ole laitetta tai muuta mihin käyttää mikropiiriä."});
    if (w.location == place::abandoned_house && w.seen_computer == 1)
      item_message(g, {"Tietokone on tosiaan laite, jossa on paljon mikropiirejä...",
                       "...mutta niistä ei puutu ainuttakaan."});
    if (w.location == place::abandoned_house && w.seen_computer == 0)
      item_message(g, {"Et ole huomannut talossa mitään johon mikropiiriä voisi käyttää."});
    if (w.location == place::dark_forest && w.seen_teleporter == 0)
      item_message(g, {"Eipä näy täällä mitään mihin voisit käyttää mikropiiriä."});
    if (w.location == place::dark_forest && w.seen_teleporter == 1) {
      // Fitting needs the teleporter to have been seen, not just the right place. The new state is
      // still different from not_found, so chewing the berries later yields no other chip.
      w.microchip = state::microchip_fitted;
      item_message(g, {"Hyvä! Asennat mikropiirin teleporttilaitteeseen. Nyt se on käyttövalmis!"});
    }
  }
}

void broth_bottle_menu(Game& g) {
  if (!menu_opens(g, 'j')) return;
  g.con.write_lines({"Haluatko tutkia pulloa vai käyttää sitä ehkä johonkin tai juoda siitä?", "",
                     "A) tutki", "B) käytä", "C) juo"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a')) {
    // Berries not yet found and berries merely carried are the same case for the bottle: the broth
    // is still colourless and, under option C, still kills.
    if (w.berries == state::not_found || w.berries == state::carried)
      item_message(g, {"Pullossa oleva liemi on väritöntä, ja koska se kuplii, se näyttää",
                       "joltakin taikajuomalta."});
    if (w.berries == state::berries_in_bottle)
      item_message(g, {"Pullossa oleva liemi on nyt violettia.", "Kuplinta on selvästi lakannut."});
  }
  if (chose(g, 'b')) item_message(g, {"Tässä ruudussa et keksi käyttöä pullolle."});
  if (chose(g, 'c')) {
    // die does not return, so the test for berries in the bottle is never reached after it.
    if (w.berries == state::not_found || w.berries == state::carried)
      die(g, "Maailma sumenee silmiesi edessä...", "...ja kaadut kuolleena maahan!");
    if (w.berries == state::berries_in_bottle) {
      // Drinking turns one item into another: the broth is marked as drunk and the empty bottle
      // becomes carried. Both assignments belong together, or the player would hold two bottles or
      // none.
      w.broth_bottle = state::broth_drunk;
      w.empty_bottle = state::carried;
      item_message(g, {"Tunnet voimiesi kasvavan kun juot juoman!"});
    }
  }
}

void gear_menu(Game& g) {
  if (!menu_opens(g, 'l')) return;
  World& w = g.world;
  g.con.write_lines({"Mitä haluaisitkaan tehdä vuorikiipeilijän varusteille?", "", "A) tutki",
                     "B) käytä"});
  // Putting the gear on is possible only from the carried state, so once it is worn the option
  // disappears. The test below asks the same again, since c can be typed without being offered.
  if (w.gear == state::carried) g.con.write_line("C) pue ne päälle");
  read_choice(g);
  if (chose(g, 'a')) {
    vornula::leave_empty_row(g);
    g.con.write_lines({"Vuorikiipeilijän varusteet ovat juuri sinun kokoasi. Niihin kuuluu köysi,",
                       "jäähakku ja valjaat, joihin köysi on kiinnitetty."});
    // The extra line has to come before the wait, which is why this description does not go
    // through item_message.
    if (w.gear == state::gear_worn) g.con.write_line("Varusteet ovat päälläsi.");
    wait(g);
  }
  if (chose(g, 'b')) item_message(g, {"Tässä ruudussa et keksi varusteille mitään käyttöä."});
  if (chose(g, 'c') && w.gear == state::carried) {
    w.gear = state::gear_worn;
    item_message(g, {"Nyt varusteet ovat päälläsi."});
  }
}

void spade_menu(Game& g) {
  if (!menu_opens(g, 'n')) return;
  g.con.write_lines({"Ja mitäs lapiolla?", "", "A) tutki", "B) käytä (kaiva)"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a'))
    item_message(g, {"Lapion varsi on puuta ja muut osat ovat (tietenkin) metallia."});
  if (chose(g, 'b')) {
    // Comes before the test that hands out the money. If the order were turned, the first dig
    // would find the money and at once also say that digging is no longer worthwhile.
    if (w.location == place::berry_clearing && w.money != state::not_found)
      item_message(g, {"Ei, ei täällä enää kannata kaivaa."});
    // Each of the two digging places gives its find once, guarded by the state of the find itself.
    // Here any money state other than not_found, including one after spending, keeps the bush from
    // paying again.
    if (w.location == place::berry_clearing && w.money == state::not_found) {
      w.money = state::carried;
      item_message(g, {"Hyvä! Kaivat yhden marjapensaan ylös ja mitä löydätkään!", "- RAHAA!"});
    }
    // Must name both places that hold something. A new digging place has to be added here as well,
    // or its find would be accompanied by this refusal.
    if (w.location != place::house_yard && w.location != place::berry_clearing)
      item_message(g, {"Tästä ei auta kaivaa."});
    if (w.location == place::house_yard && w.flint != state::not_found)
      item_message(g, {"Ei, ei täällä enää kannata kaivaa."});
    // Follows the same pattern as the money: the refusal is tested first, then the find. A flint
    // already turned into a lit torch also counts as dug up, so the yard gives no second stone.
    if (w.location == place::house_yard && w.flint == state::not_found) {
      w.flint = state::carried;
      item_message(g, {"Hyvä! Kaivat maata hieman ja löydät pii-kiven."});
    }
  }
}

}  // namespace ep1
