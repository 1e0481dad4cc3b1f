// The status panel in the lower rows, drawn as flowing text from row 14:
// a name too long for its row pushes the rows under it down, while the
// title line is placed on row 25 by itself.
#include "episode1/game.h"

namespace ep1 {

namespace {

constexpr std::uint8_t kLightShade = 176, kMediumShade = 177, kDarkShade = 178, kBlock = 219;

void shade_row(vornula::Console& con, std::uint8_t shade) {
  con.put(shade, 79);
  con.end_line();
}

void location_bar(Game& g) {
  vornula::Console& con = g.con;
  const PanelColours& c = kPanelColours;
  con.text_colour(c.place);
  con.background(c.place_bar);
  con.write_message("Paikka nro. %d", {g.world.location});
  con.text_colour(c.place_bar);
  con.put(kBlock, 65);
  con.background(colour::black);
  con.end_line();
}

}  // namespace

void draw_status_panel(Game& g) {
  vornula::Console& con = g.con;
  const PanelColours& c = kPanelColours;
  con.move(1, 14);
  con.text_colour(c.divider);
  con.background(colour::black);
  con.put('-', 79);
  con.end_line();
  con.text_colour(c.keys);
  con.background(c.keys_band);
  con.write("(P) =Poimi tavara  (S) =Äänet  (I) =Inventaario  (Q) =Lopeta (quit)            ");
  con.background(colour::black);
  con.end_line();
  con.text_colour(c.name);
  con.end_line();
  con.write_message("NIMI: %s", {g.world.player_name});
  con.end_line();
  con.text_colour(c.shades);
  shade_row(con, kMediumShade);
  shade_row(con, kDarkShade);
  location_bar(g);
  con.text_colour(c.shades);
  shade_row(con, kDarkShade);
  shade_row(con, kMediumShade);
  shade_row(con, kLightShade);
  con.move(1, 25);
  con.text_colour(c.title);
  con.background(c.title_band);
  con.write("Vornula - seikkailutekstipeli (v1.2)                    (c) HARMO SOFTWARE 1997");
  con.background(colour::black);
  con.text_colour(c.after);
  con.move(1, 1);
}

}  // namespace ep1
