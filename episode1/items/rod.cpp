// The fishing rod: it asks in a second stage what is tied to its hook, and
// fishes the ravine with the bottle.
#include "episode1/item_menu.h"

namespace ep1 {

namespace {

// Fishing in the ravine fills the bottle tied to the hook.
void fish(Game& g) {
  World& w = g.world;
  if (w.location != place::rock_top)
    item_message(g, {"Et keksi tässä ruudussa käyttöä virvelille."});
  if (w.location == place::rock_top && w.rod == state::rod_fished)
    item_message(g, {"Ei tässä enää kannata onkia."});
  if (w.location == place::rock_top && w.empty_bottle == state::bottle_on_hook &&
      w.rod == state::carried) {
    w.rod = state::rod_fished;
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
  write_things_at_hand(g, {w.flint != state::not_found, "g) Pii-kivi"}, "j) Vesipullo ");
  std::uint8_t& hook = w.hook_key;
  hook = g.con.read_key();
  if (hook == 'b' && w.empty_bottle == state::carried && w.rod == state::carried) {
    w.empty_bottle = state::bottle_on_hook;
    stage_reply(g, hook,
                {"No, tässäpä on jotain, mitä voi kiinnittää, joten sidot pullon koukkuun.",
                 "Mutta onkohan siitä myöhemmin mitään hyötyä?"});
  }
  // never on screen: the letters of the things that will not do on the hook
  if (one_of(hook, "acdefghi")) stage_reply(g, hook, {"Eihän tuo tavara ole kannattava siihen!"});
  if (hook == 'b' && w.empty_bottle == state::not_found)
    stage_reply(g, hook, {"Eihän tuo tavara ole kannattava siihen!"});
  if (hook == 'j' && w.water_bottle == state::carried)
    stage_reply(g, hook, {"Ei vettä täynnä oleva pullo ole kelvollinen kiinnitettäväksi."});
  g.con.text_colour(colour::cyan);
}

}  // namespace

void rod_menu(Game& g) {
  if (!menu_opens(g, 't')) return;
  g.con.write_lines(
      {"Virvelisi on aika uusi.", "", "A) tutki", "B) käytä", "C) kiinnitä joku tavara koukkuun"});
  read_choice(g);
  if (chose(g, 'a'))
    item_message(g, {"Kuten tiedät, virvelillä pyydetään kalaa. Siima on tosi pitkä, ainakin",
                     "62 metriä. Virvelin muut osat ovat puuta ja muovia."});
  if (chose(g, 'b')) fish(g);
  if (chose(g, 'c')) hook_stage(g);
}

}  // namespace ep1
