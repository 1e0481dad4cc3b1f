// The item menus of the money, the flint, the scrap metal, the key, the
// empty bottle, the fishing rod and the bottle of water. The flint and the
// rod ask in a second stage which carried thing they are used with.
#include "game.h"
#include "item_menu.h"

namespace ep1 {

namespace {

// Buying: the rod at the fishing-tackle shop, the metal at the scrap-metal
// shop. The amount left is never looked at: each thing is bought once and
// the two prices add up to what the player has.
void buy(Game& g) {
  // The tests below split first by place and then by whether the thing is already owned, so one
  // call gives one message. A place that is neither shop gets the answer that there is nobody to
  // buy from.
  World& w = g.world;
  // Refusing has to come before buying: placed after it, this test would see the rod just set to
  // carried and add a refusal to the sale. Anything but not_found counts as owned, so a rod that
  // has become rod_fished is not sold again.
  if (w.location == place::tackle_shop && w.rod != state::not_found)
    item_message(g, {"Ei sinulla enää ole tarpeeksi rahaa toiseen virveliin."});
  if (w.location == place::tackle_shop && w.rod == state::not_found) {
    w.rod = state::carried;
    w.money_amount -= 60;
    item_message(g, {"Hyvä idea. Ostat virvelin! Se maksaa 60 markkaa."});
  }
  if (w.location != place::tackle_shop && w.location != place::scrap_metal_shop)
    item_message(g, {"Ei ole ketään keneltä ostaa jotain."});
  if (w.location == place::scrap_metal_shop && w.scrap_metal != state::not_found)
    item_message(g, {"Et sinä enää metalliromua tarvitse."});
  // Stands below its refusal for the same reason as the rod. Once both things are bought the
  // amount has fallen by 60 + 40 = 100.
  if (w.location == place::scrap_metal_shop && w.scrap_metal == state::not_found) {
    w.scrap_metal = state::carried;
    w.money_amount -= 40;
    item_message(g, {"Selvä on. Ostat metalliromua 40 markalla."});
  }
}

}  // namespace

// The amount is printed before the choice is read, so a purchase shows up in it at the next
// opening: after the rod it reads 60 less.
void money_menu(Game& g) {
  if (!menu_opens(g, 'o')) return;
  World& w = g.world;
  g.con.write("Sinulla on rahaa ");
  g.con.write_int(w.money_amount);
  g.con.write_line(" markkaa.");
  g.con.write_lines({"", "A) käytä", "B) osta"});
  read_choice(g);
  if (chose(g, 'a')) item_message(g, {"Et voi käyttää rahaa tässä!"});
  // Has to run before the test below, so that the second purchase is already in World and the
  // money becomes money_spent in the same call. That test stands outside the choices and is made
  // whichever key was pressed.
  if (chose(g, 'b')) buy(g);
  // Spent only while the rod is still unused: metal bought after the
  // fishing leaves the money listed, at 0 markkaa.
  if (w.rod == state::carried && w.scrap_metal == state::carried) w.money = state::money_spent;
}

namespace {

// Where the sparks struck from the metal go; the dried branch lights.
void spark_stage(Game& g) {
  // strike_stage calls this once the metal is chosen. The flint's state is not tested on entry;
  // the cases for 'd' tell a flint that is still carried from one that is torch_lit.
  World& w = g.world;
  g.con.clear();
  g.con.text_colour(colour::light_green);
  g.con.write_line("Hyvä! Metalli on tarpeeksi kovaa! Entä mihin suuntaat kipinät?");
  g.con.end_line();
  g.con.text_colour(colour::white);
  // The flag in front of an entry says whether the player has the thing. A test against carried
  // drops it once its state moves on, as with money at money_spent; a test against not_found keeps
  // it through later states, as with a rod that is rod_fished.
  write_entries(g, {{true, "x) Mahdollisuuksien mukaan johonkin kohtaan ruudussa"},
                    {w.disk == state::carried, "a) Disketti"},
                    {w.empty_bottle == state::carried, "b) Tyhjä pullo"},
                    {true, "c) Varusteet"},
                    {w.branch != state::not_found, "d) Oksaa"},
                    {w.spade != state::not_found, "e) Lapio"},
                    {w.money == state::carried, "f) Rahaa"},
                    {w.rod != state::not_found, "g) Virveli"},
                    {w.key != state::not_found, "h) Avain"},
                    {w.water_bottle == state::carried, "i) Vesipullo"}});
  // A reference into World: the key lands in spark_key and leaves strike_key alone. strike_stage
  // still holds its 'h' when this returns, and its refusals do not fire on top of the reply given
  // here.
  std::uint8_t& spark = w.spark_key;
  spark = g.con.read_key();
  g.con.end_line();
  // The branch's 'd' is left out because its cases follow. The other letters are refused by key
  // alone, whatever their flag was: 'e' without the spade ends here too. A new entry needs its
  // letter in this string or a case of its own.
  if (one_of(spark, "abcefghix")) stage_reply(g, spark, {"Mitä hyötyä tuosta olisi."});
  if (spark == 'd' && w.branch == state::not_found)
    stage_reply(g, spark, {"Eihän tuo tavara ole sopiva siihen!"});
  // Keep this above the case that lights the branch. That case sets the flint to torch_lit, which
  // is half of what is tested here.
  if (spark == 'd' && w.branch == state::branch_dried && w.flint == state::torch_lit)
    stage_reply(g, spark, {"Oksahan palaa jo soihtuna."});
  // A branch in state carried is one that has not been dried yet, so both things are at hand and
  // still nothing changes.
  if (spark == 'd' && w.branch == state::carried && w.flint == state::carried)
    stage_reply(g, spark, {"Oksasta saisimuuten hyvän soihdun, mutta se on liian kostea siihen!"});
  if (spark == 'd' && w.branch == state::branch_dried && w.flint == state::carried) {
    // The torch is recorded on the flint, while the branch stays branch_dried. beyond_bridge reads
    // this value to let the player into the small cave.
    w.flint = state::torch_lit;
    stage_reply(g, spark, {"Mainiota! Nyt oksa syttyy soihduksi."});
  }
}

// What the flint is struck against: only the metal is hard enough.
void strike_stage(Game& g) {
  World& w = g.world;
  target_question(g, "Mitä tavaraasi vasten lyöt piikiveä?");
  // Letters belong to their own list: 'h' is the metal here but the key in spark_stage. Inserting
  // an entry shifts the letters after it, and the tests below must shift with them.
  write_entries(g, {{w.disk == state::carried, "a) Disketti"},
                    {w.empty_bottle == state::carried, "b) Tyhjä pullo"},
                    {true, "c) Varusteet"},
                    {w.branch != state::not_found, "d) Oksaa"},
                    {w.spade != state::not_found, "e) Lapio"},
                    {w.money == state::carried, "f) Rahaa"},
                    {w.rod != state::not_found, "g) Virveli"},
                    {w.scrap_metal == state::carried, "h) Metallia"},
                    {w.key != state::not_found, "i) Avain"},
                    {w.water_bottle == state::carried, "j) Vesipullo"}});
  std::uint8_t& strike = w.strike_key;
  strike = g.con.read_key();
  // The one letter that leads on to the second question, and only with the metal in hand. Without
  // it the same letter falls through to the refusal below.
  if (strike == 'h' && w.scrap_metal == state::carried) spark_stage(g);
  if (one_of(strike, "abcdefgij"))
    stage_reply(g, strike, {"Eihän tuo tavara ole sopiva siihen!"});
  // 'h' cannot simply join the string above, because it would then be refused after a successful
  // strike as well.
  if (strike == 'h' && w.scrap_metal == state::not_found)
    stage_reply(g, strike, {"Eihän tuo tavara ole sopiva siihen!"});
  // Runs on the way back from spark_stage too, which sets other colours of its own.
  g.con.text_colour(colour::cyan);
}

}  // namespace

// Only C can change anything: it goes through strike_stage to spark_stage, where the flint may
// become the torch. A and B just print text.
void flint_menu(Game& g) {
  if (!menu_opens(g, 's')) return;
  g.con.write_lines({"Tiedäthän mitä pii-kivellä tehdään?", "", "A) tutki", "B) käytä johonkin",
                     "C) tee kipinöitä"});
  read_choice(g);
  if (chose(g, 'a'))
    item_message(g, {"Sinulla on yksi musta pii-kivi. Tiedät varmaan, että siitä saa kipinöitä,",
                     "kun lyöt sitä johonkin kovaan."});
  if (chose(g, 'b')) item_message(g, {"Et keksi tässä ruudussa mitään käyttöä piikivelle."});
  if (chose(g, 'c')) strike_stage(g);
}

// Neither choice changes the metal. Its use is as the target 'h' in strike_stage.
void scrap_metal_menu(Game& g) {
  if (!menu_opens(g, 'r')) return;
  g.con.write_lines({"Mitäs metalliromulla?", "", "A) tutki", "B) käytä"});
  read_choice(g);
  if (chose(g, 'a'))
    item_message(g, {"Tästä metalliromusta ei näytä olevan mitään hyötyä missään.",
                     "Ei ihme, että se oli niin halpaa."});
  if (chose(g, 'b')) item_message(g, {"Et keksi tässä ruudussa mitään käyttöä metallille."});
}

void key_menu(Game& g) {
  if (!menu_opens(g, 'u')) return;
  g.con.write_lines({"Mitäs teet avaimelle?", "", "A) tutki", "B) käytä"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a')) item_message(g, {"Avain on noin 5 cm pitkä ja tehty kuparista."});
  if (chose(g, 'b')) {
    // Tested before the unlocking below, which sets this very state; the other way round, opening
    // the door would also report it as already open.
    if (w.location == place::house_yard && w.key == state::door_unlocked)
      item_message(g, {"Ovi on jo auki."});
    if (w.location == place::house_yard && w.key == state::carried) {
      // The key's state doubles as the door's: house_yard lets the player in on door_unlocked and
      // has no separate flag for the door. As the state is not not_found, the key still counts as
      // taken in the small cave.
      w.key = state::door_unlocked;
      item_message(g, {"Hienoa. Avaat oven avaimella."});
    }
    if (w.location != place::house_yard)
      item_message(g, {"Ei tässä ruudussa ole mitään käyttöä avaimelle."});
  }
}

// Both choices only print text. The bottle is put to use from the rod's side, as 'b' in
// hook_stage.
void empty_bottle_menu(Game& g) {
  if (!menu_opens(g, 'k')) return;
  g.con.write_lines({"Pullo on nyt tyhjä. Mitä teet?", "", "A) tutki", "B) käytä"});
  read_choice(g);
  if (chose(g, 'a'))
    item_message(g, {"Pullo on todellakin tyhjä.", "Siitä ei ole sen enempää sanottavaa."});
  if (chose(g, 'b')) item_message(g, {"Et keksi tässä ruudussa käyttöä tyhjälle pullolle."});
}

namespace {

// Fishing in the ravine fills the bottle tied to the hook.
void fish(Game& g) {
  World& w = g.world;
  if (w.location != place::rock_top)
    item_message(g, {"Et keksi tässä ruudussa käyttöä virvelille."});
  // Must precede the catch below, which sets rod_fished and would otherwise be followed by this
  // message at once.
  if (w.location == place::rock_top && w.rod == state::rod_fished)
    item_message(g, {"Ei tässä enää kannata onkia."});
  // Needs hook_stage to have run first, since that is where the bottle becomes bottle_on_hook. The
  // catch works once, because it moves the rod out of carried.
  if (w.location == place::rock_top && w.empty_bottle == state::bottle_on_hook &&
      w.rod == state::carried) {
    w.rod = state::rod_fished;
    // The full bottle is an item of its own. empty_bottle keeps bottle_on_hook, so the lists that
    // test it against carried do not offer an empty bottle again.
    w.water_bottle = state::carried;
    item_message(g, {"Lasket siimaa rotkoon, kunnes koukku ja pullo osuvat veteen.",
                     "Näet, kuinka pullo täyttyy vedellä.",
                     "Sitten kelaat siiman ylös ja irrotat vesipullon koukusta."});
  }
  if (w.location == place::rock_top && w.empty_bottle == state::carried && w.rod == state::carried)
    item_message(g, {"Eihän ongen koukussa ole mitään kiinni, jotta voisit kalastaa!"});
}

// What is tied to the hook: only the empty bottle will do.
void hook_stage(Game& g) {
  World& w = g.world;
  target_question(g, "Minkä tavaran kiinnität hienon kalastusvälineesi koukkuun?");
  write_entries(g, {{w.disk == state::carried, "a) Disketti"},
                    {w.empty_bottle == state::carried, "b) Tyhjä pullo"},
                    {true, "c) Varusteet"},
                    {w.branch != state::not_found, "d) Oksaa"},
                    {w.spade != state::not_found, "e) Lapio"},
                    {w.money == state::carried, "f) Rahaa"},
                    {w.flint != state::not_found, "g) Pii-kivi"},
                    {w.scrap_metal == state::carried, "h) Metallia"},
                    {w.key != state::not_found, "i) Avain"},
                    {w.water_bottle == state::carried, "j) Vesipullo "}});
  std::uint8_t& hook = w.hook_key;
  hook = g.con.read_key();
  // Tying needs both things in state carried, so a rod that has already fished takes no bottle.
  // The new state is what fish looks for.
  if (hook == 'b' && w.empty_bottle == state::carried && w.rod == state::carried) {
    w.empty_bottle = state::bottle_on_hook;
    stage_reply(g, hook, {"No, tässäpä on jotain, mitä voi kiinnittää, joten sidot pullon virveliin.",
                          "Mutta onkohan siitä myöhemmin mitään hyötyä?"});
  }
  // 'b' and 'j' are missing because the empty and the full bottle have answers of their own. The
  // rest are refused by key alone, listed or not.
  if (one_of(hook, "acdefghi")) stage_reply(g, hook, {"Eihän tuo tavara ole kannattava siihen!"});
  if (hook == 'b' && w.empty_bottle == state::not_found)
    stage_reply(g, hook, {"Eihän tuo tavara ole kannattava siihen!"});
  if (hook == 'j' && w.water_bottle == state::carried)
    stage_reply(g, hook, {"Ei vettä täynnä oleva pullo ole kelvollinen kiinnitettäväksi."});
  g.con.text_colour(colour::cyan);
}

}  // namespace

// Order of use: C ties the bottle on, then B at the top of the rock fills it.
void rod_menu(Game& g) {
  if (!menu_opens(g, 't')) return;
  g.con.write_lines({"Virvelisi on aika uusi.", "", "A) tutki", "B) käytä",
                     "C) kiinnitä joku tavara koukkuun"});
  read_choice(g);
  if (chose(g, 'a'))
    item_message(g, {"Kuten tiedät, virvelillä pyydetään kalaa. Siima on tosi pitkä, ainakin",
                     "62 metriä. Virvelin muut osat ovat puuta ja muovia."});
  if (chose(g, 'b')) fish(g);
  if (chose(g, 'c')) hook_stage(g);
}

namespace {

// Pauli gets his water and tells the password. The player speaks in cyan,
// Pauli in green; the keys between the lines only move the talk on.
void hand_over_water(Game& g) {
  World& w = g.world;
  g.con.clear();
  g.con.text_colour(colour::cyan);
  g.con.write_line("Tässä sinulle vähän vettä, pauli!");
  g.con.read_key();
  g.con.text_colour(colour::green);
  g.con.write_lines({"", "KIITOS AIVAN VALTAVASTI!!!!!!!!!!"});
  g.con.read_key();
  g.con.text_colour(colour::green);
  g.con.write_lines({"", "Nyt kerron sinulle salasanan: se on \"SOPU\"."});
  g.con.read_key();
  g.con.text_colour(colour::cyan);
  g.con.write_lines({"", "Kiitos."});
  g.con.read_key();
  g.con.text_colour(colour::green);
  g.con.write_lines({"", "Mutta nyt minä juon sen veden!"});
  g.con.read_key();
  // Lets try_computer get past the password. It is set after the last line of the talk, together
  // with the bottle's new state.
  w.knows_password = 1;
  // With water_given the talk menu stops offering the computer topic, so the request for water is
  // not made again.
  w.water_bottle = state::water_given;
  w.item_key = vornula::pause_in(g, colour::brown);
}

}  // namespace

void water_bottle_menu(Game& g) {
  if (!menu_opens(g, 'v')) return;
  g.con.write_lines({"Pullo on täynnä vettä.", "", "A) tutki", "B) käytä"});
  read_choice(g);
  World& w = g.world;
  if (chose(g, 'a'))
    item_message(g, {"Tämä on tosiaan sama pullo, jossa oli kerran voimajuomaa.",
                     "Nyt se on täynnä vettä, eikä siitä ole sen enempää sanottavaa."});
  if (chose(g, 'b')) {
    // Carrying the water to the house is not enough: pauli_wants_water is set in topic_computer,
    // when he asks for it. With the flag at 0 or 1, this test and the next exclude each other.
    if (w.location != place::paulis_house || w.pauli_wants_water == 0)
      item_message(g, {"Et keksi tässä ruudussa käyttöä vesipullolle."});
    if (w.location == place::paulis_house && w.pauli_wants_water == 1) hand_over_water(g);
  }
}

}  // namespace ep1
