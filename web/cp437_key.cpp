// The page's keyboard gives characters; the game reads CP437 codes.
#include <emscripten.h>

#include "cp437.h"

// The code of a typed character, or -1 where the PC's keyboard had none.
extern "C" EMSCRIPTEN_KEEPALIVE int web_key_code(int character) {
  return vornula::cp437_from_unicode(static_cast<char32_t>(character));
}
