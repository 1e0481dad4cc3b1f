// Vornula in the web page.
#include "browser_backend.h"
#include "game.h"

int main() {
  return vornula::front::run_in_browser(ep1::play, "VORNULA", false, "vornula1.en.catalog");
}
