// The binoculars: they make out the frozen pauli on the ice-mountain
// summit, and focus the sunlight that lights the dynamite's fuse.
#include "episode2/item_menu.h"

namespace ep2 {

namespace {

// The place and the two states tested pick one message, since nothing changes before the last case
// has spoken.
void binoculars_look_far(Game& g) {
  World& w = g.world;
  if (w.location != place::foot_of_ice_mountains)
    item_message(g, {"Täällä et näe kiikareilla mitään mielenkiintoista."});
  // Tested before the discovery, so the discovery shows only its own text.
  if (w.location == place::foot_of_ice_mountains && w.binoculars == state::summit_seen)
    item_message(g, {"Et enää tarvitse kiikareita tällä paikalla."});
  // Without the summit object seen, the state stays carried, so looking again later can still make
  // the discovery.
  if (w.location == place::foot_of_ice_mountains && w.binoculars == state::carried &&
      w.seen_summit_object == 0) {
    item_message(g, {"Et vielä tiedä mitään erikoista havaittavaa tällä paikalla."});
  }
  if (w.location == place::foot_of_ice_mountains && w.binoculars == state::carried &&
      w.seen_summit_object == 1) {
    item_message(g, {"Katsoessasi kiikareilla vuoren huipulla olevaa outoa asiaa erotat, mitä se",
                     "on: moottorikelkkaansa jäätynyt pauli! Ainoa selitys sille, miten hän on",
                     "päätynyt sinne, on se, että jäätiköllä riehunut kova lumimyrsky on",
                     "heittänyt paulin moottorikelkkoineen jäävuoren huipulle."});
    // Opens the way for the pistol: pistol_shoot fires at this place only once the binoculars are
    // past carried. From here on, looking again gives the "no longer needed" answer above.
    w.binoculars = state::summit_seen;
  }
}

}  // namespace

void binoculars_menu(Game& g) {
  // Option B is spelled out because kUse says "sitä", singular, while the Finnish word for
  // binoculars is plural and takes "niitä".
  if (!open_item_menu(
          g, 'q', "Mitäs kiikareilla teetkään?",
          {"A) tutki", "B) käytä niitä mahdollisuuksien mukaan johonkin asiaan ruudussa",
           "C) katso niillä kaukana olevia asioita"})) {
    return;
  }
  World& w = g.world;
  if (w.item_key == 'a') {
    item_message(g, {"Kiikarit ovat aivan tavalliset ja väriltään mustat. Voit vain ihmetellä,",
                     "miten tällainen esine on päätynyt jäätikölle."});
  }
  // The same answer at every place: lighting a fuse with the binoculars goes through the
  // dynamite's menu, in choose_fuse_lighter.
  if (w.item_key == 'b')
    item_message(g, {"Tässä ruudussa et näe mitään mihin kiikareita käyttää voisi."});
  if (w.item_key == 'c') binoculars_look_far(g);
}

}  // namespace ep2
