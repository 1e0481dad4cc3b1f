// Locations 9–17: the storeroom, the rock top with its bridge, the far
// side of the bridge, the village with its shops and toilet, the small
// rock cave and Pauli's house. Their pauses stand on the message's last row.
#include "location_frame.h"

namespace ep1 {

namespace {

// Pauses and tells take their line end as an argument. The two cave messages in location_11 pass
// LineEnd::with instead, so a new message has to choose one of the two explicitly.
constexpr auto kWithoutLineEnd = vornula::LineEnd::without;

// Both shops hand this text to the question about hitting the seller, while Pauli's house in
// location_17 passes an ending of its own.
constexpr std::string_view kSadEnd = "Seikkailusi loppui surullisesti.";

}  // namespace

// Storeroom
void location_9(Game& g) {
  // A reference, not a copy: the new location and the seen flag have to land in the game's own
  // world to outlive this call.
  World& w = g.world;
  prompt(g, "Olet varastohuoneessa näet paljon kaikenlaista romua.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet ulos");
  // The key ends up in g.command_key, which the tests below compare. A letter that matches none of
  // them changes nothing in this function, so the player stays where they are.
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(g, {"Varastohuone on aika pieni ja täynnä kaikenlaista romua."});
    // The state of the gear picks the second sentence. Gear that is carried or worn counts as gone
    // from the room, and with a state outside these three only the general description appears.
    if (w.gear == state::not_found)
      g.con.write("Ainoa käyttökelpoinen esine on vuorikiipeilijän varusteet.");
    if (w.gear == state::carried || w.gear == state::gear_worn)
      g.con.write("Tarpeellista kerättävää ei ole.");
    // Every look sets the flag, even when the gear has already been taken, and nothing in this
    // handler clears it.
    w.seen_gear = 1;
    g.con.text_colour(colour::light_red);
    // The sentences about the gear are put out with write, which leaves the cursor behind the
    // text, so the line end has to come from here before the pause.
    g.con.end_line();
    vornula::pause(g, kWithoutLineEnd);
  }
  if (g.command_key == 'b') w.location = place::abandoned_house;
}

// Rock top
void location_10(Game& g) {
  World& w = g.world;
  prompt(g, "Olet korkealla kalliolla ja näet syvän rotkon jonka yli menee silta.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet sillan yli");
  option(g, "C) kiipeät alas (takaisin)");
  vornula::read_command(g);
  if (g.command_key == 'a')
    vornula::tell(g,
                  {"Olet todella korkealla kalliolla. Edessäsi on rotko, jonka yli menee",
                   "puinen silta, ja pohjalla, ainakin 60 metriä alempana, virtaa joki.",
                   "Mitään kerättävää et näe, mutta tie jatkuu sillan toisella puolella."},
                  kWithoutLineEnd);
  // Moving is only an assignment. The handler of the new place is not called from here, so its
  // prompt cannot appear before this function has returned.
  if (g.command_key == 'b') w.location = place::beyond_bridge;
  if (g.command_key == 'c') w.location = place::foot_of_rock;
}

// Beyond the bridge: the cave needs the torch.
void location_11(Game& g) {
  World& w = g.world;
  prompt(g, "No nyt olet sillan toisella puolella. Näet luolan kalliossa.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet luolaan");
  option(g, "C) jatkat eteenpäin");
  option(g, "D) menet takaisin sillan yli");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    // The text is written without tell because a line about the spade may still follow. The pause
    // must come after that line, so it is a call of its own further down.
    vornula::write_under_divider(g, {"Luola näyttää pimeältä, ja tie jatkuu myös sen ohi."});
    if (w.spade == state::not_found) g.con.write_line("Ainoa kerättävä on vanha lapio.");
    // A spade that has been used up counts like a carried one: there is nothing left to pick up.
    if (w.spade == state::carried || w.spade == state::used)
      g.con.write_line("Ja kerättäväähän ei ole.");
    w.seen_spade = 1;
    vornula::pause(g, kWithoutLineEnd);
  }
  // The flint's state also tells whether there is light. Without the stone, or with the stone but
  // no lit torch, the player gets this message and the location stays unchanged.
  if (g.command_key == 'b' && (w.flint == state::not_found || w.flint == state::carried))
    vornula::tell(g, {"Luolassa on valitettavasti liian pimeä että siellä voisi mitään tehdä."},
                  vornula::LineEnd::with);
  // With torch_lit the test above fails and this one holds, so key b gives exactly one message.
  // The text comes first and the move to small_cave after it.
  if (g.command_key == 'b' && w.flint == state::torch_lit) {
    vornula::tell(
        g, {"Onneksi sinulla on soihtu joka antaa valoa. Muuten olisi luolassa liian pimeä."},
        vornula::LineEnd::with);
    w.location = place::small_cave;
  }
  if (g.command_key == 'c') w.location = place::village;
  if (g.command_key == 'd') w.location = place::rock_top;
}

// Village. Its prompt fills the whole first row and wraps by itself, so
// one line end leaves the empty row.
void location_12(Game& g) {
  World& w = g.world;
  g.con.write("Olet pienessä \"kylässä\". Näet kalastuskaupan, metalliromukaupan ja yleisen WC:n.");
  g.con.end_line();
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet kalastustarvikekauppaan");
  option(g, "C) menet metalliromukauppaan");
  option(g, "D) menet yleiseen vessaan");
  option(g, "E) lähdet kylästä pois");
  vornula::read_command(g);
  // This look sets no seen flag, unlike those in the storeroom and the toilet, so it can be
  // repeated or skipped without any effect on the world.
  if (g.command_key == 'a')
    vornula::tell(g,
                  {"Kylä ei todellakaan ole suuri, eikä kaduilla näy yhtään asukasta.",
                   "Kaupoissa tuskin on kovin suuria valikoimia, ja yleinen vessa näyttää",
                   "ihan tavalliselta. Mitään kerättävää ei ole."},
                  kWithoutLineEnd);
  if (g.command_key == 'b') w.location = place::tackle_shop;
  if (g.command_key == 'c') w.location = place::scrap_metal_shop;
  if (g.command_key == 'd') w.location = place::public_toilet;
  // Leaving the village leads back to the far side of the bridge, the place whose option C leads
  // here. The shops and the toilet in turn lead back to the village.
  if (g.command_key == 'e') w.location = place::beyond_bridge;
}

// Fishing-tackle shop: the rod is bought with the money's menu.
void location_13(Game& g) {
  World& w = g.world;
  prompt(g, "Olet kalastustarvikekaupassa. Myyjänä toimii pauli.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) kysyt hintoja");
  option(g, "C) lyöt myyjää");
  option(g, "D) lähdet pois");
  vornula::read_command(g);
  if (g.command_key == 'a')
    vornula::tell(g,
                  {"Kaupassa myydään vain tavallisia virveleitä, ei mitään hienompia",
                   "kalastus- tai onkimisvälineitä."},
                  kWithoutLineEnd);
  // The price is plain text. This handler neither compares it with the player's money nor changes
  // the world when the player asks.
  if (g.command_key == 'b') vornula::tell(g, {"Virvelit maksavat 60 mk kappale."}, kWithoutLineEnd);
  // The shops pass false as the last argument and Pauli's house passes true, so keep the two kinds
  // of call apart when changing the question.
  if (g.command_key == 'c') ask_whether_to_hit_pauli(g, kSadEnd, false);
  if (g.command_key == 'd') w.location = place::village;
}

// Scrap-metal shop: the metal is bought with the money's menu.
void location_14(Game& g) {
  World& w = g.world;
  prompt(g, "Olet metalliromukaupassa. Myyjänä toimii pauli.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) kysyt hintoja");
  option(g, "C) lyöt myyjää");
  option(g, "D) lähdet pois");
  vornula::read_command(g);
  if (g.command_key == 'a')
    vornula::tell(g, {"Tässä kaupassa myydään tietenkin metalliromua, ja se on halpaa."},
                  kWithoutLineEnd);
  if (g.command_key == 'b') vornula::tell(g, {"Metalliromu maksaa 40 mk kilo."}, kWithoutLineEnd);
  if (g.command_key == 'c') ask_whether_to_hit_pauli(g, kSadEnd, false);
  if (g.command_key == 'd') w.location = place::village;
}

// Public toilet
void location_15(Game& g) {
  World& w = g.world;
  prompt(g, "Olet yleisessä vessassa.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet pois");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g, {"Rakennusta ei ole käytetty eikä korjattu ehkä viiteen vuoteen, joten sekä",
            "vessanpönttö että pesuallas ovat rikki.",
            "Ainoa ehjä esine on kuumalla ilmalla toimiva käsienkuivain.",
            "Mitään kerättävää ei ole."});
    // This look is what makes the dryer usable. Until the flag is 1, branch_menu answers in this
    // very room that there is nothing to use the branch on; afterwards a carried branch can be
    // dried.
    w.seen_hand_dryer = 1;
    vornula::pause(g, kWithoutLineEnd);
  }
  if (g.command_key == 'b') w.location = place::village;
}

// Small rock cave
void location_16(Game& g) {
  World& w = g.world;
  prompt(g, "Olet kallioluolassa.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet pois");
  vornula::read_command(g);
  if (g.command_key == 'a') {
    vornula::write_under_divider(
        g, {"Tämä kallioluola on aika pieni. Katto on noin 2 metrin korkeudella, ja",
            "luola on ehkä 5 metriä pitkä."});
    if (w.key == state::not_found) g.con.write_line("Näet maassa avaimen.");
    // The exact opposite of the test above, so one of the two lines appears whatever has become of
    // the key, whether it is carried or in some later state.
    if (w.key != state::not_found) g.con.write_line("Et näe tarpeellista kerättävää.");
    w.seen_key = 1;
    vornula::pause(g, kWithoutLineEnd);
  }
  if (g.command_key == 'b') w.location = place::beyond_bridge;
}

// Pauli's house. The keys of the question's pauses become the turn's key,
// so "n" and then "b" goes on to the conversation.
void location_17(Game& g) {
  World& w = g.world;
  prompt(g, "Näet talossa paulin. Mitä teet?");
  option(g, "A) lyöt sitä");
  option(g, "B) puhut sille");
  option(g, "C) katselet ympäristöä tarkemmin");
  option(g, "D) lähdet pois");
  vornula::read_command(g);
  // The tests have to stay separate and in this order. The question can leave a new letter in
  // command_key, and the tests below then act on it in the same turn: a c left there shows the
  // surroundings, a d leads to the yard. An else chain would drop that letter.
  if (g.command_key == 'a') ask_whether_to_hit_pauli(g, "Seikkailusi loppui lyhyeen.", true);
  if (g.command_key == 'b') talk_to_pauli(g);
  if (g.command_key == 'c')
    vornula::tell(g,
                  {"Talossa asutaan, ja asukkaita on vain yksi pauli. Tavaroita on paljon,",
                   "mutta paulilta varastaminen on maan lain mukaan kiellettyä, joten et",
                   "koske mihinkään."},
                  kWithoutLineEnd);
  if (g.command_key == 'd') w.location = place::house_yard;
}

}  // namespace ep1
