// Vornula 2 in the web page, its save kept in the browser's storage.
#include <emscripten.h>

#include "browser_backend.h"
#include "game.h"
#include "save_format.h"

// The page checks a save file the player brings before it replaces the
// stored one, with the game's own reader.
extern "C" EMSCRIPTEN_KEEPALIVE int web_save_is_valid(const std::uint8_t* bytes, int size) {
  ep2::SavedGame saved;
  return size >= 0 && ep2::parse_save(bytes, static_cast<std::size_t>(size), saved) ? 1 : 0;
}

int main() { return vornula::front::run_in_browser(ep2::play, "VORNULA 2", true); }
