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
// words. A request the display refuses while the window opens ends it
// as well, with "NAME: cannot open a window: …" and exit code 1. Called
// once the library has opened the display.
void report_lost_display_as(const char* name);

// From now on the window plays: a request the display refuses (a frame's
// picture it would not take, say) is passed over, and the next frame
// draws again.
void pass_over_refused_requests();

// Sets the window's title, on X in the types every reader of it knows
// (STRING and UTF8_STRING).
void name_window(SDL_Window* window, const char* title);

}  // namespace vornula::window
