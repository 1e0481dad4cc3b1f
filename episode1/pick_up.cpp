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

// The key that dismisses the message becomes the turn's key, so "i" opens
// the inventory and an option's letter runs that option in the same turn.
void say(Game& g, std::string_view text) {
  g.con.end_line();
  g.con.end_line();
  g.con.write_line(text);
}

void dismiss(Game& g) { g.command_key = vornula::pause(g); }

bool nothing_to_pick(std::int16_t location) {
  switch (location) {
    case 1: case 4: case 6: case 7: case 10: case 12: case 13: case 14: case 15: case 17:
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
    say(g, kNotNoticed);
    dismiss(g);
  }
  if (w.location == 3 && w.disk != 0) {
    say(g, kNothingLeft);
    dismiss(g);
  }
  if (w.location == 3 && w.disk == 0 && w.seen_disk == 0) {
    say(g, kNotNoticed);
    dismiss(g);
  }
  if (w.location == 3 && w.disk == 0 && w.seen_disk == 1) {
    say(g, "Otetaan sitten se disketti.");
    w.disk = 1;
    dismiss(g);
  }
  if (w.location == 5 && (w.berries == 1 || w.berries == 2)) {
    say(g, "Et tarvitse enää marjoja.");
    dismiss(g);
  }
  if (w.location == 5 && w.berries == 0) {
    say(g, "Nyhdät muutamia marjoja irti pensaista.");
    w.berries = 1;
    dismiss(g);
  }
  if (w.location == 8 && w.broth_bottle != 0) {
    say(g, kNothingLeft);
    dismiss(g);
  }
  if (w.location == 8 && w.broth_bottle == 0 && w.seen_broth_bottle == 0) {
    say(g, kNotNoticedByMe);
    dismiss(g);
  }
  if (w.location == 8 && w.broth_bottle == 0 && w.seen_broth_bottle == 1) {
    say(g, "Otetaan sitten se pullo sitä lientä.");
    w.broth_bottle = 1;
    dismiss(g);
  }
  if (w.location == 9 && w.gear != 0) {
    say(g, kNothingLeft);
    dismiss(g);
  }
  if (w.location == 9 && w.gear == 0 && w.seen_gear == 0) {
    say(g, kNotNoticed);
    dismiss(g);
  }
  if (w.location == 9 && w.gear == 0 && w.seen_gear == 1) {
    say(g, "Otetaan ihmeessä ne vuorikiipeilijän varusteet.");
    w.gear = 1;
    dismiss(g);
  }
  if (w.location == 2 && w.branch != 0) {
    say(g, "Et halua enää katkoa oksaa.");
    dismiss(g);
  }
  if (w.location == 2 && w.branch == 0 && w.seen_long_branch == 0) {
    say(g, kNotNoticedByMe);
    dismiss(g);
  }
  if (w.location == 2 && w.branch == 0 && w.seen_long_branch == 1) {
    say(g, "Katkaiset pätkän oksaa.");
    w.branch = 1;
    dismiss(g);
  }
  if (w.location == 11 && w.spade != 0) {
    say(g, "Eihän täällä ENÄÄ ole kerättävää.");
    dismiss(g);
  }
  if (w.location == 11 && w.spade == 0 && w.seen_spade == 0) {
    say(g, kNotNoticedByMe);
    dismiss(g);
  }
  if (w.location == 11 && w.spade == 0 && w.seen_spade == 1) {
    say(g, "Yksinkertainen juttu: Otat lapion!");
    w.spade = 1;
    dismiss(g);
  }
  if (w.location == 16 && w.key != 0) {
    say(g, "Ei täällä enää mitään ole.");
    dismiss(g);
  }
  if (w.location == 16 && w.key == 0 && w.seen_key == 0) {
    say(g, kNotNoticedByMe);
    dismiss(g);
  }
  if (w.location == 16 && w.key == 0 && w.seen_key == 1) {
    say(g, "Otat avaimen.");
    w.key = 1;
    dismiss(g);
  }
}

}  // namespace ep1
