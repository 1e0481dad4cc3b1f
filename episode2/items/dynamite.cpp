// The dynamite: three sticks for three places (the pit in the ice cave,
// the snowman and the narrow point of the crack bottom), each fuse lit by
// sunlight focused through the binoculars.
#include "item_menu.h"

namespace ep2 {

namespace {

void dynamite_examine(Game& g) {
  vornula::leave_empty_row(g);
  const int sticks = g.world.dynamite_sticks;
  // The same words for any count in Finnish; a translation has its plural.
  g.con.write_count("Sinulla on tällähetkellä %d dynamiittipötköä.",
                    "Sinulla on tällähetkellä %d dynamiittipötköä.", sticks, {sticks});
  g.con.end_line();
  g.con.write_lines({"Muista, että räjäyttäminen ei onnistu ilman tulta, eli sytytyslanka on",
                     "saatava palamaan."});
  vornula::pause(g);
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
  if (vornula::one_of(k, "abcefgx"))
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
    vornula::pause(g);
  }
  if (w.drill_bit == state::hole_drilled) {
    blast_rumble(g);
    g.con.write_lines({"Koska porasit poranterälläsi reiän luolan kattoon, auringonvalo pääsee nyt",
                       "luolaan. Kohdistat valon kiikareilla dynamiitin sytytyslankaan, ja kun",
                       "lanka syttyy, heität räjähteen kiviä ja jäänmurikoita täynnä olevaan",
                       "kuoppaan. Räjähdyksen jälkeen kuoppa on auki. Tutkit sitä ja löydät sen",
                       "pohjalta vanhan eväspussin. Pussissa ei ole mitään ehjää paitsi vanha",
                       "hunajapurkki, jonka otat mukaasi."});
    find_tone(g);
    w.pit_blasted = 1;
    w.honey = state::carried;
    w.dynamite_sticks = static_cast<std::int16_t>(w.dynamite_sticks - 1);
    vornula::pause(g);
  }
}

void blast_snowman(Game& g) {
  World& w = g.world;
  blast_rumble(g);
  g.con.write_lines({"Kohdistat kiikareilla auringonvalon yhteen pisteeseen ja saat",
                     "sytytyslangan palamaan. Heität dynamiitin lumiukkoa kohti ja katselet,",
                     "kuinka lumiukko räjähtää kappaleiksi. Jäljelle jää vain suuri kuoppa",
                     "ja pieniä jäänpaloja. Tutkit kuoppaa saadaksesi selville, minkä päälle",
                     "lumiukko oli rakennettu, mutta löydät ainoastaan",
                     "pullollisen jotain löyhkäävää nestettä."});
  find_tone(g);
  w.snowman_blasted = 1;
  w.stinking_liquid = state::carried;
  w.dynamite_sticks = static_cast<std::int16_t>(w.dynamite_sticks - 1);
  vornula::pause(g);
}

void blast_crack(Game& g) {
  World& w = g.world;
  blast_rumble(g);
  g.con.write_lines({"Kohdistat kiikareilla auringonvalon yhteen pisteeseen ja saat",
                     "sytytyslangan palamaan. Heität dynamiitin kohtaan, jossa halkeama",
                     "kapenee kapenemistaan. Räjähdyksen jälkeen huomaat, että voit kävellä",
                     "halkeaman pohjaa pitkin ilman ongelmia, sillä halkeama oli liian kapea",
                     "vain yhdessä kohdassa."});
  w.crack_blasted = 1;
  w.dynamite_sticks = static_cast<std::int16_t>(w.dynamite_sticks - 1);
  vornula::pause(g);
}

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
  if (at == place::ice_cave_end && w.pit_blasted == 1) no_more_blasting(g);
  if (at == place::ice_cave_end && w.pit_blasted == 0) {
    choose_fuse_lighter(g);
    if (w.choice_key == 'd') blast_pit(g);
  }
  if (at == place::snowman && w.snowman_blasted == 1) no_more_blasting(g);
  if (at == place::snowman && w.snowman_blasted == 0) {
    choose_fuse_lighter(g);
    if (w.choice_key == 'd') blast_snowman(g);
  }
  if (at == place::crack_bottom && w.crack_blasted == 1) no_more_blasting(g);
  if (at == place::crack_bottom && w.crack_blasted == 0) {
    choose_fuse_lighter(g);
    if (w.choice_key == 'd') blast_crack(g);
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
