// The berries: deadly to eat, and one of them hides the microchip.
#include "episode1/item_menu.h"

namespace ep1 {

namespace {

// Chewing finds the microchip in one berry, once; the pauses are silent.
void chew_berries(Game& g) {
  World& w = g.world;
  // This test has to come before the search below. The search sets microchip to carried, so in the
  // other order the first chewing would go straight on to say that the remaining berries hold
  // nothing.
  if (w.microchip != state::not_found)
    item_message(g, {"Jäljellä olevien marjojen sisällä ei näytä olevan mitään. Päätät säästää",
                     "loput marjat pureskelematta, koska saatat vielä tarvita niitä johonkin."});
  if (w.microchip == state::not_found) {
    common::leave_empty_row(g);
    g.con.write_line("Pureskelet marjoja...");
    g.con.delay(2000);
    g.con.write_line("...JA YHDESTÄ MARJASTA LÖYDÄT HYVIN PIENEN MIKROPIIRIN!...");
    g.con.delay(2000);
    g.con.write_line("...sinulla on nyt jäljellä 7 marjaa.");
    w.microchip = state::carried;
    wait(g);
  }
}

}  // namespace

// The options are tested from top to bottom against a key that each message's pause replaces.
// Pressing 'a' and then 'd' at the pause looks at the berries and chews them in one call, but 'a'
// typed after 'd' comes too late. A 'c' at an early pause kills the player, as die does not
// return.
void berries_menu(Game& g) {
  if (!menu_opens(g, 'h')) return;
  World& w = g.world;
  g.con.write_lines({"Haluatko tutkia marjoja vai käyttää niitä mahdollisuuksien mukaan johonkin?",
                     "Vai haluatko ehkä syödä niitä? Vai haluatko vain pureskella niitä syömättä?",
                     "", "A) tutki", "B) käytä", "C) syö", "D) pureskele"});
  if (w.broth_bottle == state::carried) g.con.write_line("E) laita marjat pulloon");
  read_choice(g);
  // The number of berries is not stored: it follows from the microchip, 10 before it is found and
  // 7 after.
  if (chose(g, 'a'))
    item_message(g, {w.microchip == state::not_found
                         ? "Sinulla on 10 keltaista marjaa, jotka löysit aukion pensaista."
                         : "Sinulla on 7 keltaista marjaa, jotka löysit aukion pensaista.",
                     "Tällaisia marjoja et ole koskaan ennen nähnyt."});
  if (chose(g, 'b')) item_message(g, {"Tässä ruudussa et keksi marjoille mitään käyttöä."});
  if (chose(g, 'c')) die(g, kBerryDeath[0], kBerryDeath[1]);
  if (chose(g, 'd')) chew_berries(g);
  // The bottle is tested again because 'e' can be typed even when its line was not shown. Only the
  // state of the berries changes here; broth_bottle keeps its own.
  if (chose(g, 'e') && w.broth_bottle == state::carried) {
    w.berries = state::berries_in_bottle;
    item_message(g, {"Laitat marjat pulloon ja liemen väri muuttuu. Samoin kuplinta lakkaa."});
  }
}

}  // namespace ep1
