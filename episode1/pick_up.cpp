// P: picks up an item noticed at this place. Each place with an item has
// one row; at a place the case of an item already taken is tested first,
// then whether it has been noticed, so one P shows one message.
#include "episode1/game.h"

namespace ep1 {

namespace {

constexpr std::string_view kNotNoticed = "Et ole huomannut täällä mitään kerättävää.";
// The same refusal as the game says it at some places: "I have not noticed".
constexpr std::string_view kNotNoticedByMe = "En ole huomannut täällä mitään kerättävää.";
constexpr std::string_view kNothingLeft = "Täällä ei todellakaan ole enää mitään kerättävää.";

struct PickUp {
  place::Place at;
  std::int16_t World::*item;
  std::int16_t World::*seen;  // its noticed flag; null when it is in sight at once
  std::string_view taken;     // the item is no longer there
  std::string_view not_seen;
  std::string_view taking;  // the item becomes carried
};

// In the order the places are tested.
constexpr PickUp kPickUps[] = {
    {place::foot_of_rock, &World::disk, &World::seen_disk, kNothingLeft, kNotNoticed,
     "Otetaan sitten se disketti."},
    {place::berry_clearing, &World::berries, nullptr, "Et tarvitse enää marjoja.", "",
     "Nyhdät muutamia marjoja irti pensaista."},
    {place::rock_cave, &World::broth_bottle, &World::seen_broth_bottle, kNothingLeft,
     kNotNoticedByMe, "Otetaan sitten se pullo sitä lientä."},
    {place::storeroom, &World::gear, &World::seen_gear, kNothingLeft, kNotNoticed,
     "Otetaan ihmeessä ne vuorikiipeilijän varusteet."},
    {place::forest_fork, &World::branch, &World::seen_long_branch, "Et halua enää katkoa oksaa.",
     kNotNoticedByMe, "Katkaiset pätkän oksaa."},
    {place::beyond_bridge, &World::spade, &World::seen_spade, "Eihän täällä ENÄÄ ole kerättävää.",
     kNotNoticedByMe, "Yksinkertainen juttu: Otat lapion!"},
    {place::small_cave, &World::key, &World::seen_key, "Ei täällä enää mitään ole.",
     kNotNoticedByMe, "Otat avaimen."},
};

const PickUp* pick_up_at(std::int16_t location) {
  for (const PickUp& row : kPickUps)
    if (row.at == location) return &row;
  return nullptr;
}

// The message stands an empty row under the divider.
void write_pick_up_text(Game& g, std::string_view text) {
  common::leave_empty_row(g);
  g.con.write_line(text);
}

}  // namespace

void pick_up_command(Game& g) {
  if (g.command_key != 'p') return;
  g.sound(500, 40);
  World& w = g.world;
  const PickUp* row = pick_up_at(w.location);
  if (row == nullptr) {
    write_pick_up_text(g, kNotNoticed);
  } else if (w.*row->item != state::not_found) {
    write_pick_up_text(g, row->taken);
  } else if (row->seen != nullptr && w.*row->seen == 0) {
    write_pick_up_text(g, row->not_seen);
  } else {
    write_pick_up_text(g, row->taking);
    w.*row->item = state::carried;
  }
  // The key of the pause becomes the turn's key: "i" opens the inventory
  // and an option's letter runs that option in the same turn.
  common::pause_for_turn_key(g);
}

}  // namespace ep1
