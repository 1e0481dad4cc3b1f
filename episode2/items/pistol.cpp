// The pistol: its one bullet brings the frozen pauli and his snowmobile
// down from the ice-mountain summit.
#include "episode2/item_menu.h"

namespace ep2 {

namespace {

// Added by shot_refused under its refusals, and only in state pistol_fired.
constexpr std::string_view kOutOfBullets = "Sinulta on sitäpaitsi ammukset loppu.";
// One sentence split over two screen lines, used both where there is nobody to shoot and at the
// mountains before the summit has been made out.
constexpr std::string_view kNobodyToShoot1 =
    "Ymmärrän kyllä, että haluaisit ampua jotakuta, mutta ketään ei nyt näy, etkä";
constexpr std::string_view kNobodyToShoot2 =
    "ole huomannut mitään elotontakaan ampumisen arvoista.";

// A refusal to shoot, with the reminder once the bullet is spent.
void shot_refused(Game& g, Lines lines) {
  // Written out instead of calling item_message, which pauses right after its lines and would
  // leave no room for the reminder before the pause.
  common::leave_empty_row(g);
  g.con.write_lines(lines);
  if (g.world.pistol == state::pistol_fired) g.con.write_line(kOutOfBullets);
  common::pause(g);
}

// One shot is possible, at the foot of the ice mountains, with the pistol in state carried and the
// binoculars in summit_seen. The cases are separate ifs, so their order and conditions must keep
// them to one answer for each key press.
void pistol_shoot(Game& g) {
  World& w = g.world;
  if (w.location != place::foot_of_ice_mountains && w.location != place::pauli_in_crack)
    shot_refused(g, {kNobodyToShoot1, kNobodyToShoot2});
  if (w.location == place::pauli_in_crack) {
    shot_refused(g, {"Valitettavasti et saa ampua paulia, sillä se olisi liian suuri rikos."});
  }
  // Tested before the shot, so the shot shows only its own text.
  if (w.location == place::foot_of_ice_mountains && w.pistol > state::carried) {
    shot_refused(g,
                 {"Mitä sinä nyt turhaan paulin ruumista ammuskelisit, paulihan on jo kuollut."});
  }
  // Covers the binoculars in carried or any lower state. The bullet is unspent here, so
  // item_message does and no reminder is needed.
  if (w.location == place::foot_of_ice_mountains && w.binoculars < state::summit_seen &&
      w.pistol == state::carried) {
    item_message(g, {kNobodyToShoot1, kNobodyToShoot2});
  }
  // Being past carried means that binoculars_look_far has shown what is on the summit. This test
  // and the one above leave no gap only while summit_seen directly follows carried.
  if (w.location == place::foot_of_ice_mountains && w.binoculars > state::carried &&
      w.pistol == state::carried) {
    item_message(g, {"Hyvä idea! Ammut aseellasi jään rikki jäätyneen paulin moottorikelkan alta",
                     "jäävuoren huipulla. Pauli ja hänen moottorikelkkansa putoavat eteesi",
                     "hirveällä ryminällä. Huomaat pian, että pauli on paleltunut kuoliaaksi jo",
                     "kauan sitten. Tutkit hänen ruumiinsa, mutta et löydä mitään hyödyllistä.",
                     "Moottorikelkka sen sijaan on säilynyt erittäin hyvin, ja sen tankki on",
                     "melkein täynnä polttoainetta. Koska pauli on kuollut, julistat kelkan",
                     "löytäjänsä eli sinun omaksesi."});
    // Spends the bullet: a second shot here meets the "already dead" refusal with kOutOfBullets
    // under it, and option A then reports no bullets.
    w.pistol = state::pistol_fired;
  }
}

}  // namespace

void pistol_menu(Game& g) {
  if (!open_item_menu(
          g, 'p', "Mitäs pistoolilla teetkään?",
          {"A) tutki", "B) käytä niitä mahdollisuuksien mukaan johonkin asiaan ruudussa",
           "C) AMMU!"})) {
    return;
  }
  World& w = g.world;
  if (w.item_key == 'a') {
    // The bullet line depends on the state and must come before the pause, so item_message does
    // not fit here either.
    common::leave_empty_row(g);
    g.con.write_lines({"Piilokätköstä löytämäsi ase on tavallisen kokoinen metallinen revolveri.",
                       "Sen luoti kantaa kilometrien päähän."});
    if (w.pistol == state::carried) g.con.write_line("Sinulla on toistaiseksi vain yksi ammus.");
    if (w.pistol == state::pistol_fired)
      g.con.write_line("Sinulla ei ole toistaiseksi yhtään ammusta.");
    common::pause(g);
  }
  // Does not shoot, wherever the player stands; firing is left to option C.
  if (w.item_key == 'b')
    item_message(g, {"Tässä ruudussa et näe mitään mihin pyssyä käyttää voisi."});
  if (w.item_key == 'c') pistol_shoot(g);
}

}  // namespace ep2
