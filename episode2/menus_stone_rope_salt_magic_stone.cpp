// The stone piece, the rope, the salt and the glowing magic stone: the
// bridge over the crack, the way down into it, the pistol under the ice
// and the light that finds the binoculars and the dynamite.
#include "item_menu.h"

namespace ep2 {

namespace {
constexpr std::string_view kExamine = "A) tutki";
constexpr std::string_view kUse = "B) käytä sitä mahdollisuuksien mukaan johonkin asiaan ruudussa";
}  // namespace

// B at the great crack takes the stone from carried to bridge_laid. A stone already laid matches
// neither test there, so B then changes nothing.
void stone_piece_menu(Game& g) {
  if (!open_item_menu(g, 'k', "Mitäs teet kivenkappaleella?", {kExamine, kUse})) return;
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Kivenkappale on hieman yli metrin pituinen. Kivilajista päätellen se",
                     "näyttäisi olevan graniittia."});
  }
  if (w.item_key == 'b') {
    if (w.location != place::great_crack)
      item_message(g, {"Tässä ruudussa et näe mitään mihin kiveä käyttää voisi."});
    if (w.location == place::great_crack && w.stone_piece == state::carried) {
      item_message(g, {"Hienoa! Asetat kiven sillaksi jäähalkeaman yli!"});
      // great_crack tests for exactly this state, both to show D and to accept its key, so this
      // assignment is what opens the way to the snowman and the rope.
      w.stone_piece = state::bridge_laid;
    }
  }
}

void rope_menu(Game& g) {
  if (!open_item_menu(g, 'l', "Mitäs teetkään köydellä?", {kExamine, kUse})) return;
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Lumiukosta löytämäsi köysi on todella pitkä, ehkä jopa 30 metriä.",
                     "Se kuului hyvin todennäköisesti sille, joka lumiukon rakensi.",
                     "Köysi on noin 5 senttiä paksu, joten se kestää painosi helposti."});
  }
  if (w.item_key == 'b') {
    if (w.location != place::great_crack)
      item_message(g, {"Tässä ruudussa et näe mitään mihin köyttä käyttää voisi."});
    // The rope lies beyond the bridge, so the stone is always in place here.
    if (w.location == place::great_crack && w.rope == state::carried) {
      item_message(g, {"Sidot köyden halkeaman yli asettamaasi kiveen."});
      // From here on great_crack shows E, and its key leads down to crack_bottom.
      w.rope = state::rope_tied;
    }
  }
}

void salt_menu(Game& g) {
  if (!open_item_menu(g, 'n', "Mitäs teetkään suolalla?", {kExamine, kUse})) return;
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Suola on aivan tavallista ruokasuolaa eli natriumkloridia. Se ei ollut",
                     "missään astiassa, kun löysit sen, joten kuljetat sitä irrallaan",
                     "reppusi sivutaskun pohjalla."});
  }
  if (w.item_key == 'b') {
    constexpr std::string_view kNothing =
        "Tässä ruudussa et ole vielä nähnyt mitään mihin suolaa käyttää voisi.";
    // Elsewhere, and in the cave while seen_marks is 0, the same text answers; with 1 the salt is
    // poured. Studying the marks with B in ice_cave is what sets the flag.
    if (w.location != place::ice_cave) item_message(g, {kNothing});
    if (w.location == place::ice_cave && w.seen_marks == 0) item_message(g, {kNothing});
    if (w.location == place::ice_cave && w.seen_marks == 1) {
      // The find is written out step by step instead of through item_message, so that the tone
      // falls between the text and the pause.
      vornula::leave_empty_row(g);
      g.con.write_lines({"Kaadat suolaa merkkien osoittamaan kohtaan. Kuten jo tiedät, suola sulattaa",
                         "jäätä. Lattian alta paljastuu salainen kätkö, josta löydät pistoolin."});
      find_tone(g);
      w.salt = state::salt_poured;
      // The pistol is handed over directly: it has no row in kPickUps, so P could not give it.
      w.pistol = state::carried;
      vornula::pause(g);
    }
  }
}

// The stone's states advance in one order: carried becomes cave_lit at the end of the ice cave,
// and cave_lit becomes mine_lit in the old mine. For example, B in the cave with the stone at
// carried yields the binoculars; a second B there reports nothing more, while the same state in
// the mine yields the dynamite.
void magic_stone_menu(Game& g) {
  if (!open_item_menu(g, 'o', "Mihinkäs taikakiveä tarvitsetkaan?", {kExamine, kUse})) return;
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Et ole ikinä ennen nähnyt tällaista esinettä: noin 10 x 10 x 10 sentin",
                     "kokoinen kivi, joka hehkuu keltaista valoa. Valo on suunnilleen yhtä",
                     "kirkas kuin taskulampun."});
  }
  if (w.item_key == 'b') {
    if (w.location != place::ice_cave_end && w.location != place::old_mine) {
      item_message(g,
                   {"Tässä ruudussa et ole vielä nähnyt mitään mihin taikakiveä käyttää voisi."});
    }
    // Both later states count as finished here, since the player may come back after lighting the
    // mine. The test precedes the find because the find sets cave_lit, which would otherwise match
    // straight away.
    if (w.location == place::ice_cave_end &&
        (w.magic_stone == state::cave_lit || w.magic_stone == state::mine_lit)) {
      item_message(g, {"Huoneessa ei enää näy mitään erikoista vaikka kuinka sitä valaiset."});
    }
    if (w.location == place::ice_cave_end && w.magic_stone == state::carried) {
      vornula::leave_empty_row(g);
      g.con.write_lines({"Kun valaiset pimeää luolaa taikakivellä paremmin, huomaat jotain, mitä et",
                         "ollut aiemmin huomannut: maassa lojuvat kiikarit. Aivan luonnollisesti",
                         "poimit ne heti mukaasi."});
      find_tone(g);
      w.magic_stone = state::cave_lit;
      w.binoculars = state::carried;
      vornula::pause(g);
    }
    // This too is tested before its find: the find sets mine_lit, and the order keeps one key
    // press from giving both texts.
    if (w.location == place::old_mine && w.magic_stone == state::mine_lit) {
      item_message(g, {"Kaivoksessa ei enää näy mitään erikoista vaikka kuinka sitä valaiset."});
    }
    // In state 1 the mine stays dark: no case answers.
    if (w.location == place::old_mine && w.magic_stone == state::cave_lit) {
      vornula::leave_empty_row(g);
      g.con.write_lines({"Kun valaiset pimeää kaivosta taikakivellä paremmin, huomaat jotain, mitä et",
              "ollut aiemmin huomannut:",
              "3 dynamiittipötköä. Poimit räjähteet heti mukaasi."});
      find_tone(g);
      // mine_lit also changes the closing line when the player looks around in old_mine.
      w.magic_stone = state::mine_lit;
      w.dynamite = state::carried;
      vornula::pause(g);
    }
  }
}

}  // namespace ep2
