// The bottle of water: what Pauli trades the password for.
#include "episode1/item_menu.h"

namespace ep1 {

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
  w.knows_password = 1;
  w.water_bottle = state::water_given;
  w.item_key = common::pause_in(g, colour::brown);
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
    if (w.location != place::paulis_house || w.pauli_wants_water == 0)
      item_message(g, {"Et keksi tässä ruudussa käyttöä vesipullolle."});
    if (w.location == place::paulis_house && w.pauli_wants_water == 1) hand_over_water(g);
  }
}

}  // namespace ep1
