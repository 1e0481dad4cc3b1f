// The rock: its foot, the closed cave the teleporter leads to, its top with
// the bridge, the far side of the bridge and the small cave there.
#include "episode1/location_frame.h"

namespace ep1 {

namespace {

// Passed by the looks below whose text already stands complete. `foot_of_rock` and `rock_cave`
// spell out the same enumerator where they call `end_line` themselves before the pause.
constexpr auto kWithoutLineEnd = common::LineEnd::without;

}  // namespace

// The letters are tested by separate ifs in the order a, b, c, not by an else chain. The look's
// pause may put a new letter into `command_key`, and only tests standing after that block can act
// on it in the same turn.
void foot_of_rock(Game& g) {
  World& w = g.world;
  prompt(g, "Olet kallion juurella. Kiipeäminen näyttää toivottomalta.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) yrität kiivetä");
  option(g, "C) kävelet takaisin tienhaaraan");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"Kallio on korkea ja jyrkkä, ja kiipeäminen näyttää täysin toivottomalta."});
    // Each sentence whole, so that a translation is free to word it.
    if (w.disk == state::not_found) {
      // Written without a line end in both branches, because the `end_line` after the colour
      // change closes the row for either of them.
      g.con.write("Kallion alaosassa on pienehkö kolo jossa on heitteillejätetty disketti.");
      // Rises only in the branch that names the disk, so a look made after the disk is taken
      // leaves the flag as it was.
      w.seen_disk = 1;
    } else {
      g.con.write("Kallion alaosassa on pienehkö kolo. Tarpeellista kerättävää ei ole.");
    }
    g.con.text_colour(colour::light_red);
    g.con.end_line();
    // "b" typed at the look's pause climbs and "c" walks back at once.
    common::pause_for_turn_key(g, common::LineEnd::without);
  }
  // Having the gear is not enough: `gear` at 0 or 1 gets this refusal and only 2, `gear_worn`,
  // climbs. The two tests on `gear` are complementary, so a "b" finds exactly one of them true.
  if (g.command_key == 'b' && w.gear != state::gear_worn)
    common::tell(g, {"Kuten aikaisemmin jo mainitsin, kiipeäminen on TÄYSIN toivotonta."});
  if (g.command_key == 'b' && w.gear == state::gear_worn) {
    common::write_under_divider(g,
                                {"No niin! Alat hitaasti kiivetä... ja tulet lopulta huipulle!"});
    // The key is thrown away on purpose of the flow: stored in `command_key`, a "c" typed here
    // would reach the last test and replace `rock_top` with `forest_fork` just after the climb.
    g.con.read_key();
    w.location = place::rock_top;
  }
  if (g.command_key == 'c') w.location = place::forest_fork;
}

// Rock cave: only the teleporter leads here and back.
void rock_cave(Game& g) {
  // "b" never changes `location`, whatever the player has drunk, so "c" is the one way out of this
  // place, and it leads to `dark_forest`.
  World& w = g.world;
  prompt(g, "Olet kallioluolassa. Ulos ei pääse koska suuri kivi tukkii oviaukon.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) yrität ulos kaikesta huolimatta");
  option(g, "C) menet teleportilla takaisin");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"Luola on melko pieni, ja valoa tulee sisään katossa olevasta raosta."});
    // The bottle's states split between this test and the next: 0 shows the bottle and raises the
    // flag, while 1 and 2 both say that there is nothing to collect. One sentence is written in
    // each case, and the shared `end_line` closes its row.
    if (w.broth_bottle == state::not_found) {
      g.con.write("Maassa on pullo jossa outoa lientä.");
      w.seen_broth_bottle = 1;
    }
    if (w.broth_bottle == state::carried || w.broth_bottle == state::broth_drunk)
      g.con.write("Tarpeellista kerättävää ei ole.");
    g.con.text_colour(colour::light_red);
    g.con.end_line();
    common::pause(g, common::LineEnd::without);
  }
  if (g.command_key == 'b') {
    common::write_under_divider(g, {"Kuinka voisit jaksaa siirtää 5000 kg painavan kiven?"});
    // The added remark needs both conditions: the broth drunk (state 2) and the storeroom still
    // closed. Once `storeroom_open` is 1, the plain question stands alone again.
    if (w.broth_bottle == state::broth_drunk && w.storeroom_open == 0)
      g.con.write_line("( Voimajuomasta huolimatta. )");
    common::pause(g);
  }
  if (g.command_key == 'c') w.location = place::dark_forest;
}

// The gear is checked only on the way up, in `foot_of_rock`. The way down and the bridge are free
// in both directions.
void rock_top(Game& g) {
  World& w = g.world;
  prompt(g, "Olet korkealla kalliolla ja näet syvän rotkon jonka yli menee silta.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet sillan yli");
  option(g, "C) kiipeät alas (takaisin)");
  common::read_command(g);
  if (g.command_key == 'a')
    common::tell(g,
                 {"Olet todella korkealla kalliolla. Edessäsi on rotko, jonka yli menee",
                  "puinen silta, ja pohjalla, ainakin 60 metriä alempana, virtaa joki.",
                  "Mitään kerättävää et näe, mutta tie jatkuu sillan toisella puolella."},
                 kWithoutLineEnd);
  if (g.command_key == 'b') w.location = place::beyond_bridge;
  if (g.command_key == 'c') w.location = place::foot_of_rock;
}

// Beyond the bridge: the cave needs the torch.
void beyond_bridge(Game& g) {
  World& w = g.world;
  prompt(g, "No nyt olet sillan toisella puolella. Näet luolan kalliossa.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet luolaan");
  option(g, "C) jatkat eteenpäin");
  option(g, "D) menet takaisin sillan yli");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(g, {"Luola näyttää pimeältä, ja tie jatkuu myös sen ohi."});
    // State 0 offers the spade; 1 and 2 say there is nothing to collect, so a spade already used
    // is not offered again.
    if (w.spade == state::not_found) g.con.write_line("Ainoa kerättävä on vanha lapio.");
    if (w.spade == state::carried || w.spade == state::used)
      g.con.write_line("Ja kerättäväähän ei ole.");
    // Set on every look, outside the tests on `spade`, unlike `seen_disk` at the foot of the rock.
    // Repeating it changes nothing, as the flag simply stays 1.
    w.seen_spade = 1;
    common::pause(g, kWithoutLineEnd);
  }
  // The torch has no variable of its own: it is state 2 of `flint`. With `flint` at 0 or 1 the
  // message is shown and the player stays here; at 2 the next block tells of the light and then
  // moves to `small_cave`.
  if (g.command_key == 'b' && (w.flint == state::not_found || w.flint == state::carried))
    common::tell(g, {"Luolassa on valitettavasti liian pimeä että siellä voisi mitään tehdä."},
                 common::LineEnd::with);
  if (g.command_key == 'b' && w.flint == state::torch_lit) {
    common::tell(g,
                 {"Onneksi sinulla on soihtu joka antaa valoa. Muuten olisi luolassa liian pimeä."},
                 common::LineEnd::with);
    w.location = place::small_cave;
  }
  if (g.command_key == 'c') w.location = place::village;
  if (g.command_key == 'd') w.location = place::rock_top;
}

// The torch is not tested again here. `beyond_bridge` is the gate, so another way into this place
// would need that test as well.
void small_cave(Game& g) {
  World& w = g.world;
  prompt(g, "Olet kallioluolassa.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet pois");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"Tämä kallioluola on aika pieni. Katto on noin 2 metrin korkeudella, ja",
            "luola on ehkä 5 metriä pitkä."});
    if (w.key == state::not_found) g.con.write_line("Näet maassa avaimen.");
    // Covers both the carried key and the one already used on the door (state 2), so the key is
    // not shown on the ground a second time.
    if (w.key != state::not_found) g.con.write_line("Et näe tarpeellista kerättävää.");
    w.seen_key = 1;
    common::pause(g, kWithoutLineEnd);
  }
  if (g.command_key == 'b') w.location = place::beyond_bridge;
}

}  // namespace ep1
