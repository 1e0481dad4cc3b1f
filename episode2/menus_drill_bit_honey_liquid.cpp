// The drill bit, the honey and the bottle of stinking liquid: a hole in the
// cave roof lets the sun in, and the smell keeps the bees away.
#include "item_menu.h"

namespace ep2 {

namespace {
// The letter in each label has to match the item_key tests below: changing A) here without
// changing the 'a' tests in the three menus would leave the offered letter unanswered.
constexpr std::string_view kExamine = "A) tutki";
constexpr std::string_view kUse = "B) käytä sitä mahdollisuuksien mukaan johonkin asiaan ruudussa";
}  // namespace

// Drilling moves drill_bit from carried to hole_drilled, and only at the end of the ice cave. A
// false return from open_item_menu ends the handler before item_key is looked at.
void drill_bit_menu(Game& g) {
  if (!open_item_menu(
          g, 's', "Mitäs teetkään poranterällä?",
          {kExamine, "B) PORAA tai käytä sitä mahdollisuuksien mukaan johonkin asiaan ruudussa"})) {
    return;
  }
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Kiviseltä tieltä löytämäsi poranterä on todella pitkä, useita metrejä.",
                     "Ainoa selitys on, että sitä on joskus tarvittu kaivoksessa. Terä on",
                     "hieman ruostunut ja noin 5 senttiä leveä."});
  }
  if (w.item_key == 'b') {
    if (w.location != place::ice_cave_end) {
      item_message(g, {"Tässä ruudussa et ole vielä nähnyt mitään mihin poranterää käyttää voisi.",
                       "Et näe porattavaakaan."});
    }
    // This test has to stand before the drilling one: drilling sets hole_drilled, so in the other
    // order one key press would drill the hole and at once report it as already drilled.
    if (w.location == place::ice_cave_end && w.drill_bit == state::hole_drilled)
      item_message(g, {"Olet jo porannut täällä sen mitä tarvitsitkin."});
    if (w.location == place::ice_cave_end && w.drill_bit == state::carried) {
      item_message(g,
                   {"Aloitat työlään urakkasi ja poraat poranterällä reiän luolan kattoon, jotta",
                    "sisään pääsisi hieman auringonvaloa. Saat työn valmiiksi tunnissa."});
      // hole_drilled differs from not_found as well as from carried, so the stony road and P still
      // treat the drill bit as taken.
      w.drill_bit = state::hole_drilled;
    }
  }
}

void honey_menu(Game& g) {
  if (!open_item_menu(g, 't', "Mitäs teetkään hunajalla?", {kExamine, kUse})) return;
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g,
                 {"Hunajaa ei ole paljon, ehkä vain noin 200 grammaa. Hunaja kuului",
                  "hyvin todennäköisesti sille, joka sen jääluolan kuoppaan piilotti,",
                  "etkä voi epäillä ketään muuta kuin sitä paulia,",
                  "jolta sait moottorikelkan."});
  }
  // The honey's own use never spends it: it goes into the box from the box.
  if (w.item_key == 'b') {
    constexpr std::string_view kNothing =
        "Tässä ruudussa et vielä ole nähnyt mitään mihin hunajaa käyttää voisi.";
    if (w.location != place::highest_summit) item_message(g, {kNothing});
    // The summit counts as a place without a use until its nest is noticed: with seen_bee_nest 0
    // the answer is kNothing, and once highest_summit's A has set it to 1 the refusal below
    // appears instead.
    if (w.location == place::highest_summit && w.seen_bee_nest == 0) item_message(g, {kNothing});
    if (w.location == place::highest_summit && w.seen_bee_nest == 1) {
      item_message(g, {"Et halua uhrata hunajaasi mehiläisille ainakaan tällätavalla."});
    }
  }
}

void stinking_liquid_menu(Game& g) {
  if (!open_item_menu(g, 'u', "Mitäs teetkään pullolla löyhkäävää nestettä?",
                      {kExamine, kUse, "C) kaada neste päällesi"})) {
    return;
  }
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Pullossasi oleva neste haisee niin pahalta, että pelkkä pullon",
                     "avaaminen saa sinut pitelemään nenääsi."});
  }
  if (w.item_key == 'b') {
    item_message(g, {"Tässä ruudussa et näe mitään mihin pahanhajuista nestettä käyttää voisi."});
  }
  if (w.item_key == 'c') {
    item_message(g, {"Kaadat koko pullollisen pahanhajuista nestettä päällesi. Jos sokea nyt",
                     "tapaisi sinut, hän tuskin erottaisi sinua haisunäädästä."});
    // highest_summit reads this state to keep the bees off; pauli_in_crack reads it for one extra
    // line and is otherwise unmoved.
    w.stinking_liquid = state::liquid_poured;
  }
}

}  // namespace ep2
