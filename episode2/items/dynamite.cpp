// The dynamite: three sticks for three places (the pit in the ice cave,
// the snowman and the narrow point of the crack bottom), each fuse lit by
// sunlight focused through the binoculars.
#include "episode2/item_menu.h"

namespace ep2 {

namespace {

void dynamite_examine(Game& g) {
  common::leave_empty_row(g);
  const int sticks = g.world.dynamite_sticks;
  // The same words for any count in Finnish; a translation has its plural.
  g.con.write_count("Sinulla on tällähetkellä %d dynamiittipötköä.",
                    "Sinulla on tällähetkellä %d dynamiittipötköä.", sticks, {sticks});
  g.con.end_line();
  g.con.write_lines({"Muista, että räjäyttäminen ei onnistu ilman tulta, eli sytytyslanka on",
                     "saatava palamaan."});
  common::pause(g);
}

void no_more_blasting(Game& g) { list_answer(g, "Täällä ei enää tarvitse räjäytellä."); }

// The things carried that might light the fuse, under fixed letters, and
// the place itself. Only the binoculars ("d") work; the other letters of
// the list are refused whether shown or not, any other key says nothing.
void choose_fuse_lighter(Game& g) {
  const World& w = g.world;
  const std::uint8_t k =
      choose_from_list(g,
                       {"Että dynamiitin voisi räjäyttää, on sytytyslanka saatava palamaan.",
                        "Valitse seuraavista esineistä se, jolla yrität saada langan palamaan."},
                       {{in_inventory(w, &World::box), "a) LAATIKKO"},
                        {in_inventory(w, &World::magic_stone), "b) HEHKUVA TAIKAKIVI"},
                        {in_inventory(w, &World::pistol), "c) PISTOOLI"},
                        {in_inventory(w, &World::binoculars), "d) KIIKARIT"},
                        {in_inventory(w, &World::drill_bit), "e) PORANTERÄ"},
                        {in_inventory(w, &World::honey), "f) HUNAJAA"},
                        {in_inventory(w, &World::stinking_liquid), "g) LÖYHKÄÄVÄÄ NESTETTÄ"},
                        {true, "x) MAHDOLLISUUKSIEN MUKAAN JOKU ASIA RUUDUSSA"}});
  // never on screen: the letters of the things that light no fuse
  if (common::one_of(k, "abcefgx"))
    list_answer(g, "Tuollatavalla et ainakaan saa dynamiittia räjähtämään.");
}

// Three low ticks before the bang; with sounds off the same wait in
// silence. Its line end leaves the empty line above the blast text.
void blast_rumble(Game& g) {
  for (int i = 0; i < 3; ++i) {
    g.sound(50, 40);
    g.con.delay(40);
  }
  g.con.end_line();
}

// The blast's ending, at every place: the ticks, what it did, the tone of
// a find and the find carried (where there is one), the place blasted, a
// stick spent, the pause.
void blast(Game& g, common::Lines what_happened, std::int16_t World::*blasted,
           std::int16_t World::*found) {
  World& w = g.world;
  blast_rumble(g);
  g.con.write_lines(what_happened);
  if (found != nullptr) {
    find_tone(g);
    w.*found = state::carried;
  }
  w.*blasted = 1;
  w.dynamite_sticks = static_cast<std::int16_t>(w.dynamite_sticks - 1);
  common::pause(g);
}

// The pit needs sunlight, which only the drilled hole in the roof lets in;
// without it no stick is spent.
void blast_pit(Game& g) {
  World& w = g.world;
  if (w.drill_bit != state::hole_drilled) {
    g.con.end_line();
    g.con.write_lines({"Periaatteessa voisit räjäyttää kuopan auki, mutta... valitettavasti",
                       "aurinko ei paista luolan perälle asti, joten et voi kohdistaa sen valoa",
                       "kiikareilla yhteen pisteeseen saadaksesi sytytyslangan palamaan, ja",
                       "taikakivesi valo on liian himmeä."});
    common::pause(g);
  }
  if (w.drill_bit == state::hole_drilled) {
    blast(g,
          {"Koska porasit poranterälläsi reiän luolan kattoon, auringonvalo pääsee nyt",
           "luolaan. Kohdistat valon kiikareilla dynamiitin sytytyslankaan, ja kun",
           "lanka syttyy, heität räjähteen kiviä ja jäänmurikoita täynnä olevaan",
           "kuoppaan. Räjähdyksen jälkeen kuoppa on auki. Tutkit sitä ja löydät sen",
           "pohjalta vanhan eväspussin. Pussissa ei ole mitään ehjää paitsi vanha",
           "hunajapurkki, jonka otat mukaasi."},
          &World::pit_blasted, &World::honey);
  }
}

void blast_snowman(Game& g) {
  blast(g,
        {"Kohdistat kiikareilla auringonvalon yhteen pisteeseen ja saat",
         "sytytyslangan palamaan. Heität dynamiitin lumiukkoa kohti ja katselet,",
         "kuinka lumiukko räjähtää kappaleiksi. Jäljelle jää vain suuri kuoppa",
         "ja pieniä jäänpaloja. Tutkit kuoppaa saadaksesi selville, minkä päälle",
         "lumiukko oli rakennettu, mutta löydät ainoastaan",
         "pullollisen jotain löyhkäävää nestettä."},
        &World::snowman_blasted, &World::stinking_liquid);
}

void blast_crack(Game& g) {
  blast(g,
        {"Kohdistat kiikareilla auringonvalon yhteen pisteeseen ja saat",
         "sytytyslangan palamaan. Heität dynamiitin kohtaan, jossa halkeama",
         "kapenee kapenemistaan. Räjähdyksen jälkeen huomaat, että voit kävellä",
         "halkeaman pohjaa pitkin ilman ongelmia, sillä halkeama oli liian kapea",
         "vain yhdessä kohdassa."},
        &World::crack_blasted, nullptr);
}

// The places a stick blasts, each with its flag and its blast.
struct BlastSite {
  place::Place at;
  std::int16_t World::*blasted;
  void (*blast)(Game&);
};
constexpr BlastSite kBlastSites[] = {
    {place::ice_cave_end, &World::pit_blasted, blast_pit},
    {place::snowman, &World::snowman_blasted, blast_snowman},
    {place::crack_bottom, &World::crack_blasted, blast_crack},
};

// A place once blasted is tested before its blast, so a blast shows only
// its own text and no place is blasted twice.
void dynamite_use(Game& g) {
  World& w = g.world;
  const std::int16_t at = w.location;
  if (at != place::foot_of_ice_mountains && at != place::ice_cave_end && at != place::snowman &&
      at != place::crack_bottom)
    item_message(g, {"Täällä ei ole mitään räjäytettävää."});
  if (at == place::foot_of_ice_mountains) {
    item_message(g, {"Uskon kyllä, että haluaisit kovasti räjäyttää paulin ruumiin ja levittää",
                     "verta ja ruumiinosia pieninä suikaleina ympäriinsä, mutta et viitsi",
                     "tuhlata arvokkaita räjähteitäsi tuollaiseen pikkuasiaan."});
  }
  for (const BlastSite& site : kBlastSites) {
    if (at == site.at && w.*site.blasted == 1) no_more_blasting(g);
    if (at == site.at && w.*site.blasted == 0) {
      choose_fuse_lighter(g);
      if (w.choice_key == 'd') site.blast(g);
    }
  }
  // The last stick spent: the dynamite leaves the inventory.
  if (w.dynamite_sticks == 0) w.dynamite = state::dynamite_spent;
}

}  // namespace

void dynamite_menu(Game& g) {
  if (!open_item_menu(g, 'r', "Mitäs dynamiitilla teetkään?",
                      {"A) tutki", "B) RÄJÄYTÄ tai käytä johonkin asiaan ruudussa"})) {
    return;
  }
  if (g.world.item_key == 'a') dynamite_examine(g);
  if (g.world.item_key == 'b') dynamite_use(g);
}

}  // namespace ep2
