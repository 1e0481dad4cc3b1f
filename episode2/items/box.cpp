// The box: the bees are caught in it at the summit, and let loose on Pauli
// in the crack it wins the game. The honey is the only thing that goes in.
#include "episode2/item_menu.h"

namespace ep2 {

namespace {

void box_examine(Game& g) {
  const World& w = g.world;
  common::leave_empty_row(g);
  g.con.write_lines({"Puinen laatikko on noin 30 senttiä pitkä, 20 senttiä leveä ja 10 senttiä",
                     "korkea. Sen kansi aukeaa ja sulkeutuu helposti,", "sillä siinä on saranat."});
  if (w.honey == state::honey_in_box && w.box == state::carried)
    g.con.write_line("Laatikossa on hunajaa koska sitä sinne laitoit.");
  if (w.box == state::bees_caught) g.con.write_line("Laatikossa on hunajan lisäksi mehiläisiä.");
  common::pause(g);
}

void box_use(Game& g) {
  World& w = g.world;
  constexpr std::string_view kNotYet =
      "Tässä ruudussa et ole vielä nähnyt mitään mihin laatikkoa käyttää voisi.";
  if (w.location != place::pauli_in_crack && w.location != place::highest_summit) {
    item_message(g, {"Tässä ruudussa et näe mitään mihin laatikkoa käyttää voisi."});
  }
  if (w.location == place::highest_summit && w.seen_bee_nest == 0) item_message(g, {kNotYet});
  // Tested before the catch, so catching the bees shows only its own text.
  if (w.location == place::highest_summit && w.box == state::bees_caught) {
    item_message(g, {"Et tarvitse enempää mehiläisiä, laatikkosi on jo täynnä niitä."});
  }
  if (w.location == place::highest_summit && w.honey < state::honey_in_box &&
      w.stinking_liquid < state::liquid_poured && w.seen_bee_nest == 1) {
    item_message(g, {"On kaksi syytä, miksi et aseta avointa laatikkoa mehiläispesän lähelle:",
                     "ensinnäkin et pääse tarpeeksi lähelle ilman, että mehiläiset hyökkäävät",
                     "kimppuusi, ja toiseksi laatikossa ei ole mitään syöttiä, joka saisi",
                     "mehiläiset menemään sen sisään."});
  }
  if (w.location == place::highest_summit && w.honey == state::honey_in_box &&
      w.stinking_liquid < state::liquid_poured && w.seen_bee_nest == 1) {
    item_message(g, {"Et voi asettaa avointa laatikkoa pesän lähelle, koska et pääse tarpeeksi",
                     "lähelle ilman, että mehiläiset hyökkäävät kimppuusi."});
  }
  if (w.location == place::highest_summit && w.honey < state::honey_in_box &&
      w.stinking_liquid == state::liquid_poured && w.seen_bee_nest == 1) {
    item_message(g, {"Et voi asettaa avointa laatikkoa pesän lähelle, sillä vaikka löyhkäävä",
                     "nesteesi päästääkin sinut tarpeeksi lähelle, laatikossa ei ole mitään",
                     "syöttiä, joka saisi mehiläiset menemään sen sisään."});
  }
  if (w.location == place::highest_summit && w.seen_bee_nest == 1 &&
      w.honey == state::honey_in_box && w.stinking_liquid == state::liquid_poured &&
      w.box == state::carried) {
    common::leave_empty_row(g);
    g.con.write_lines({"Hienoa! Laatikossa on hunajaa syöttinä, ja haiset niin pahalta, etteivät",
                       "mehiläiset hyökkää kimppuusi, vaikka tulet aivan lähelle. Asetat avoimen",
                       "laatikon pesän viereen. Mehiläiset suuntaavat laatikkoon, koska laitoit",
                       "sinne hunajaa. Kun laatikossa on tarpeeksi mehiläisiä,",
                       "suljet kannen nopeasti."});
    find_tone(g);
    w.box = state::bees_caught;
    common::pause(g);
  }
  if (w.location == place::pauli_in_crack && w.met_pauli == 0) item_message(g, {kNotYet});
  if (w.location == place::pauli_in_crack && w.met_pauli == 1 && w.box != state::bees_caught) {
    item_message(g, {"Mihin muka tarvitsisit laatikkoa tässä ja nyt?"});
  }
  if (w.location == place::pauli_in_crack && w.met_pauli == 1 && w.box == state::bees_caught)
    winning_sequence(g);
}

void box_refusal(Game& g) { list_answer(g, "Eihän tuollainen onnistu!"); }

// The carried items that might go into the box, under fixed letters (a
// missing item leaves a gap). Every letter but the carried honey's is
// refused, listed or not.
void choose_box_item(Game& g) {
  const World& w = g.world;
  const std::uint8_t k =
      choose_from_list(g, {"Valitse seuraavista esineistäsi se, minkä haluat laittaa laatikkoon."},
                       {{in_inventory(w, &World::salt), "a) SUOLAA"},
                        {in_inventory(w, &World::magic_stone), "b) HEHKUVA TAIKAKIVI"},
                        {in_inventory(w, &World::pistol), "c) PISTOOLI"},
                        {in_inventory(w, &World::binoculars), "d) KIIKARIT"},
                        {in_inventory(w, &World::dynamite), "e) DYNAMIITTIA"},
                        {in_inventory(w, &World::drill_bit), "f) PORANTERÄ"},
                        {in_inventory(w, &World::honey), "g) HUNAJAA"},
                        {in_inventory(w, &World::stinking_liquid), "h) LÖYHKÄÄVÄÄ NESTETTÄ"}});
  if (k == 'g' && w.honey != state::carried) box_refusal(g);
  // never on screen: the letters of the things that do not go into the box
  if (common::one_of(k, "abcdefh")) box_refusal(g);
}

void box_put_in(Game& g) {
  World& w = g.world;
  // The honey already inside: said on one line, and no list.
  if (w.honey == state::honey_in_box) {
    g.con.end_line();
    // Each case a whole sentence, so that a translation is free to word it.
    if (w.box == state::bees_caught)
      g.con.write("laatikossasi on jo jotain, nimittäin hunajaa ja mehiläisiä");
    else
      g.con.write("laatikossasi on jo jotain, nimittäin hunajaa ");
    g.con.end_line();
    common::pause(g);
    return;
  }
  choose_box_item(g);
  if (w.choice_key == 'g' && w.honey == state::carried) {
    g.con.end_line();
    g.con.write_line("Hyvä on, laitat hunajan laatikkoon.");  // light cyan, as the list left it
    w.honey = state::honey_in_box;
    common::pause(g);
  }
}

}  // namespace

void box_menu(Game& g) {
  if (!open_item_menu(g, 'm', "Mitäs teetkään laatikolla?",
                      {"A) tutki", "B) käytä sitä mahdollisuuksien mukaan johonkin asiaan ruudussa",
                       "C) laita joku esineistäsi laatikkoon"})) {
    return;
  }
  const std::uint8_t k = g.world.item_key;
  if (k == 'a') box_examine(g);
  if (k == 'b') box_use(g);
  if (k == 'c') box_put_in(g);
}

}  // namespace ep2
