// Vornula in the web page.
#include "episode1/game.h"
#include "web/browser_backend.h"

int main() {
  return vornula::web::run_in_browser(ep1::play, "VORNULA", false, "vornula1.en.catalog");
}
