// P: picks up an item noticed at this location. Every case is tested on
// its own, in order; at each place the case of an item already taken
// comes first, so one P shows one message.
#include "game.h"

namespace ep1 {

namespace {

constexpr std::string_view kNotNoticed = "Et ole huomannut täällä mitään kerättävää.";
// The same refusal as the game says it at some places: "I have not noticed".
constexpr std::string_view kNotNoticedByMe = "En ole huomannut täällä mitään kerättävää.";
constexpr std::string_view kNothingLeft = "Täällä ei todellakaan ole enää mitään kerättävää.";

// The text of a pick-up, an empty row under the divider.
void write_pick_up_text(Game& g, std::string_view text) {
  vornula::leave_empty_row(g);
  g.con.write_line(text);
}

void dismiss(Game& g) { vornula::pause_for_turn_key(g); }

bool nothing_to_pick(std::int16_t location) {
  switch (location) {
    case place::house_yard:
    case place::dark_forest:
    case place::abandoned_yard:
    case place::abandoned_house:
    case place::rock_top:
    case place::village:
    case place::tackle_shop:
    case place::scrap_metal_shop:
    case place::public_toilet:
    case place::paulis_house:
      return true;
    default:
      return false;
  }
}

}  // namespace

void pick_up_command(Game& g) {
  if (g.command_key != 'p') return;
  g.sound(500, 40);
  World& w = g.world;
  if (nothing_to_pick(w.location)) {
    write_pick_up_text(g, kNotNoticed);
    dismiss(g);
  }
  if (w.location == place::foot_of_rock && w.disk != state::not_found) {
    write_pick_up_text(g, kNothingLeft);
    dismiss(g);
  }
  if (w.location == place::foot_of_rock && w.disk == state::not_found && w.seen_disk == 0) {
    write_pick_up_text(g, kNotNoticed);
    dismiss(g);
  }
  if (w.location == place::foot_of_rock && w.disk == state::not_found && w.seen_disk == 1) {
    write_pick_up_text(g, "Otetaan sitten se disketti.");
    w.disk = state::carried;
    dismiss(g);
  }
  if (w.location == place::berry_clearing &&
      (w.berries == state::carried || w.berries == state::berries_in_bottle)) {
    write_pick_up_text(g, "Et tarvitse enää marjoja.");
    dismiss(g);
  }
  if (w.location == place::berry_clearing && w.berries == state::not_found) {
    write_pick_up_text(g, "Nyhdät muutamia marjoja irti pensaista.");
    w.berries = state::carried;
    dismiss(g);
  }
  if (w.location == place::rock_cave && w.broth_bottle != state::not_found) {
    write_pick_up_text(g, kNothingLeft);
    dismiss(g);
  }
  if (w.location == place::rock_cave && w.broth_bottle == state::not_found &&
      w.seen_broth_bottle == 0) {
    write_pick_up_text(g, kNotNoticedByMe);
    dismiss(g);
  }
  if (w.location == place::rock_cave && w.broth_bottle == state::not_found &&
      w.seen_broth_bottle == 1) {
    write_pick_up_text(g, "Otetaan sitten se pullo sitä lientä.");
    w.broth_bottle = state::carried;
    dismiss(g);
  }
  if (w.location == place::storeroom && w.gear != state::not_found) {
    write_pick_up_text(g, kNothingLeft);
    dismiss(g);
  }
  if (w.location == place::storeroom && w.gear == state::not_found && w.seen_gear == 0) {
    write_pick_up_text(g, kNotNoticed);
    dismiss(g);
  }
  if (w.location == place::storeroom && w.gear == state::not_found && w.seen_gear == 1) {
    write_pick_up_text(g, "Otetaan ihmeessä ne vuorikiipeilijän varusteet.");
    w.gear = state::carried;
    dismiss(g);
  }
  if (w.location == place::forest_fork && w.branch != state::not_found) {
    write_pick_up_text(g, "Et halua enää katkoa oksaa.");
    dismiss(g);
  }
  if (w.location == place::forest_fork && w.branch == state::not_found && w.seen_long_branch == 0) {
    write_pick_up_text(g, kNotNoticedByMe);
    dismiss(g);
  }
  if (w.location == place::forest_fork && w.branch == state::not_found && w.seen_long_branch == 1) {
    write_pick_up_text(g, "Katkaiset pätkän oksaa.");
    w.branch = state::carried;
    dismiss(g);
  }
  if (w.location == place::beyond_bridge && w.spade != state::not_found) {
    write_pick_up_text(g, "Eihän täällä ENÄÄ ole kerättävää.");
    dismiss(g);
  }
  if (w.location == place::beyond_bridge && w.spade == state::not_found && w.seen_spade == 0) {
    write_pick_up_text(g, kNotNoticedByMe);
    dismiss(g);
  }
  if (w.location == place::beyond_bridge && w.spade == state::not_found && w.seen_spade == 1) {
    write_pick_up_text(g, "Yksinkertainen juttu: Otat lapion!");
    w.spade = state::carried;
    dismiss(g);
  }
  if (w.location == place::small_cave && w.key != state::not_found) {
    write_pick_up_text(g, "Ei täällä enää mitään ole.");
    dismiss(g);
  }
  if (w.location == place::small_cave && w.key == state::not_found && w.seen_key == 0) {
    write_pick_up_text(g, kNotNoticedByMe);
    dismiss(g);
  }
  if (w.location == place::small_cave && w.key == state::not_found && w.seen_key == 1) {
    write_pick_up_text(g, "Otat avaimen.");
    w.key = state::carried;
    dismiss(g);
  }
}

}  // namespace ep1
