// Vornula 2 in the web page, its save kept in the browser's storage.
#include <emscripten.h>

#include "episode2/game.h"
#include "episode2/save_format.h"
#include "web/browser_backend.h"

// The page checks a save file the player brings before it replaces the
// stored one, as the game's load does: read whole, and a place to go on at.
extern "C" EMSCRIPTEN_KEEPALIVE int web_save_is_valid(const std::uint8_t* bytes, int size) {
  ep2::SavedGame saved;
  const bool read_whole =
      size >= 0 && ep2::parse_save(bytes, static_cast<std::size_t>(size), saved);
  return read_whole && ep2::playable(saved) ? 1 : 0;
}

int main() {
  return vornula::web::run_in_browser(ep2::play, "VORNULA 2", true, "vornula2.en.catalog");
}
