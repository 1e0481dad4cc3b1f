// The village with its two shops, each kept by a pauli, and its public
// toilet. Their pauses stand on the message's last row.
#include "episode1/location_frame.h"

namespace ep1 {

namespace {

constexpr auto kWithoutLineEnd = common::LineEnd::without;

constexpr std::string_view kSadEnd = "Seikkailusi loppui surullisesti.";

// A shop of the village, kept by a pauli: what it sells is bought with the
// money's menu, so here the player only looks, asks the price, hits the
// seller or leaves.
void shop(Game& g, std::string_view where, common::Lines look, std::string_view price) {
  World& w = g.world;
  prompt(g, where);
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) kysyt hintoja");
  option(g, "C) lyöt myyjää");
  option(g, "D) lähdet pois");
  common::read_command(g);
  if (g.command_key == 'a') common::tell(g, look, kWithoutLineEnd);
  if (g.command_key == 'b') common::tell(g, {price}, kWithoutLineEnd);
  if (g.command_key == 'c') ask_whether_to_hit_pauli(g, kSadEnd, false);
  if (g.command_key == 'd') w.location = place::village;
}

}  // namespace

// Village. Its prompt fills the whole first row and wraps by itself, so
// one line end leaves the empty row.
void village(Game& g) {
  World& w = g.world;
  g.con.write("Olet pienessä \"kylässä\". Näet kalastuskaupan, metalliromukaupan ja yleisen WC:n.");
  g.con.end_line();
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) menet kalastustarvikekauppaan");
  option(g, "C) menet metalliromukauppaan");
  option(g, "D) menet yleiseen vessaan");
  option(g, "E) lähdet kylästä pois");
  common::read_command(g);
  if (g.command_key == 'a')
    common::tell(g,
                 {"Kylä ei todellakaan ole suuri, eikä kaduilla näy yhtään asukasta.",
                  "Kaupoissa tuskin on kovin suuria valikoimia, ja yleinen vessa näyttää",
                  "ihan tavalliselta. Mitään kerättävää ei ole."},
                 kWithoutLineEnd);
  if (g.command_key == 'b') w.location = place::tackle_shop;
  if (g.command_key == 'c') w.location = place::scrap_metal_shop;
  if (g.command_key == 'd') w.location = place::public_toilet;
  if (g.command_key == 'e') w.location = place::beyond_bridge;
}

// Fishing-tackle shop: the rod.
void tackle_shop(Game& g) {
  shop(g, "Olet kalastustarvikekaupassa. Myyjänä toimii pauli.",
       {"Kaupassa myydään vain tavallisia virveleitä, ei mitään hienompia",
        "kalastus- tai onkimisvälineitä."},
       "Virvelit maksavat 60 mk kappale.");
}

// Scrap-metal shop: the metal.
void scrap_metal_shop(Game& g) {
  shop(g, "Olet metalliromukaupassa. Myyjänä toimii pauli.",
       {"Tässä kaupassa myydään tietenkin metalliromua, ja se on halpaa."},
       "Metalliromu maksaa 40 mk kilo.");
}

void public_toilet(Game& g) {
  World& w = g.world;
  prompt(g, "Olet yleisessä vessassa.");
  option(g, "A) katselet ympäristöä tarkemmin");
  option(g, "B) lähdet pois");
  common::read_command(g);
  if (g.command_key == 'a') {
    common::write_under_divider(
        g, {"Rakennusta ei ole käytetty eikä korjattu ehkä viiteen vuoteen, joten sekä",
            "vessanpönttö että pesuallas ovat rikki.",
            "Ainoa ehjä esine on kuumalla ilmalla toimiva käsienkuivauslaite.",
            "Mitään kerättävää ei ole."});
    w.seen_hand_dryer = 1;
    common::pause(g, kWithoutLineEnd);
  }
  if (g.command_key == 'b') w.location = place::village;
}

}  // namespace ep1
