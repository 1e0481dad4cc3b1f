// The blue panel in the lower rows, written as flowing text: a long name
// pushes the lines under it down.
#include "episode2/game.h"

namespace ep2 {

void draw_status_panel(Game& g) {
  vornula::Console& con = g.con;
  const PanelColours& c = kPanelColours;
  con.text_colour(c.divider);
  con.move(1, 16);
  con.put('-', 79);
  con.end_line();
  con.text_colour(c.keys);
  con.background(c.keys_band);
  con.write_line("(P) =poimi tavara      (I)   =inventaario                                      ");
  con.write_line("(S) =äänet päälle/pois (T/L) =Tallenna/Lataa                   (Q) =lopeta peli");
  con.background(colour::black);
  con.end_line();
  con.end_line();
  con.text_colour(c.name_and_place);
  con.write("NIMI          : ");
  con.write(g.world.player_name);
  con.end_line();
  con.write("PAIKAN NUMERO : ");
  con.write_int(g.world.location);
  con.put(' ', 64);
  // The title line stops in column 79, so row 25 does not scroll.
  con.move(1, 25);
  con.text_colour(c.title);
  con.background(c.title_band);
  con.write("Vornula 2 - seikkailutekstipeli (v1.0)                       (C) HARMO SOFTWARE");
  con.background(colour::black);
  con.text_colour(c.after);
  con.move(1, 1);
}

}  // namespace ep2
