// The flint: struck against the scrap metal, its sparks light the dried
// branch. It asks in two stages what it is struck against and where the
// sparks go.
#include "episode1/item_menu.h"

namespace ep1 {

namespace {

// Where the sparks struck from the metal go; the dried branch lights.
void spark_stage(Game& g) {
  World& w = g.world;
  g.con.clear();
  g.con.text_colour(colour::light_green);
  g.con.write_line("Hyvä! Metalli on tarpeeksi kovaa! Entä mihin suuntaat kipinät?");
  g.con.end_line();
  g.con.text_colour(colour::white);
  write_entries(g, {{true, "x) Mahdollisuuksien mukaan johonkin kohtaan ruudussa"},
                    {w.disk == state::carried, "a) Disketti"},
                    {w.empty_bottle == state::carried, "b) Tyhjä pullo"},
                    {true, "c) Varusteet"},
                    {w.branch != state::not_found, "d) Oksaa"},
                    {w.spade != state::not_found, "e) Lapio"},
                    {w.money == state::carried, "f) Rahaa"},
                    {w.rod != state::not_found, "g) Virveli"},
                    {w.key != state::not_found, "h) Avain"},
                    {w.water_bottle == state::carried, "i) Vesipullo"}});
  // A reference, so the key read by `stage_reply` is what the following tests see. Typing 'a' and
  // then 'd' at its reply can thus still light a dried branch in the same call.
  std::uint8_t& spark = w.spark_key;
  spark = g.con.read_key();
  g.con.end_line();
  // never on screen: the letters of the things that give no use to sparks
  if (one_of(spark, "abcefghix")) stage_reply(g, spark, {"Mitä hyötyä tuosta olisi."});
  if (spark == 'd' && w.branch == state::not_found)
    stage_reply(g, spark, {"Eihän tuo tavara ole sopiva siihen!"});
  // Stands before the lighting below, which sets `torch_lit`. If it came after, a second 'd' typed
  // at the success reply would bring this message up at once.
  if (spark == 'd' && w.branch == state::branch_dried && w.flint == state::torch_lit)
    stage_reply(g, spark, {"Oksahan palaa jo soihtuna."});
  if (spark == 'd' && w.branch == state::carried && w.flint == state::carried)
    stage_reply(g, spark, {"Oksasta saisimuuten hyvän soihdun, mutta se on liian kostea siihen!"});
  if (spark == 'd' && w.branch == state::branch_dried && w.flint == state::carried) {
    // The flint carries the state of the torch while the branch stays `branch_dried`.
    // `branch_menu` looks for `torch_lit` in the flint.
    w.flint = state::torch_lit;
    stage_reply(g, spark, {"Mainiota! Nyt oksa syttyy soihduksi."});
  }
}

// What the flint is struck against: only the metal is hard enough.
void strike_stage(Game& g) {
  World& w = g.world;
  target_question(g, "Mitä tavaraasi vasten lyöt piikiveä?");
  write_things_at_hand(g, {w.rod != state::not_found, "g) Virveli"}, "j) Vesipullo");
  std::uint8_t& strike = w.strike_key;
  strike = g.con.read_key();
  if (strike == 'h' && w.scrap_metal == state::carried) spark_stage(g);
  // never on screen: the letters of the things too soft to strike against
  if (one_of(strike, "abcdefgij")) stage_reply(g, strike, {"Eihän tuo tavara ole sopiva siihen!"});
  if (strike == 'h' && w.scrap_metal == state::not_found)
    stage_reply(g, strike, {"Eihän tuo tavara ole sopiva siihen!"});
  g.con.text_colour(colour::cyan);
}

}  // namespace

void flint_menu(Game& g) {
  if (!menu_opens(g, 's')) return;
  g.con.write_lines({"Tiedäthän mitä pii-kivellä tehdään?", "", "A) tutki", "B) käytä johonkin",
                     "C) tee kipinöitä"});
  read_choice(g);
  if (chose(g, 'a'))
    item_message(g, {"Sinulla on yksi musta piikivi. Tiedät varmaan, että siitä saa kipinöitä,",
                     "kun lyöt sitä johonkin kovaan."});
  if (chose(g, 'b')) item_message(g, {"Et keksi tässä ruudussa mitään käyttöä piikivelle."});
  if (chose(g, 'c')) strike_stage(g);
}

}  // namespace ep1
