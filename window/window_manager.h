// Whether a window manager looks after the window: full screen is asked of
// it where there is one, and done by the window itself where there is none
// (an X display of its own, a kiosk), since nobody would answer the ask.
#pragma once

#include <SDL.h>

namespace vornula::window {

// True unless the window is on an X display that no window manager has
// claimed; every other kind of display has a compositor that answers.
bool has_window_manager(SDL_Window* window);

// Where the display's library loses its connection (the display gone, or
// an allocation of its own failed), the program ends with its own one
// line, "NAME: cannot keep the window: …", rather than the library's
// words. Called once the library has opened the display.
void report_lost_display_as(const char* name);

}  // namespace vornula::window
