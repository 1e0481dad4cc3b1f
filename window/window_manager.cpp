#include "window/window_manager.h"

// The X library's declarations are needed only for its types: its
// functions are taken from the copy that SDL has loaded, so the window
// links no X library of its own and builds where there is none.
#if __has_include(<X11/Xlib.h>)
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#define VORNULA_ASK_X 1
#endif

namespace vornula::window {

#if defined(VORNULA_ASK_X) && defined(SDL_VIDEO_DRIVER_X11)

namespace {

// A window manager that follows the desktop's conventions names its own
// window in this property of the root window.
bool root_names_a_manager(void* x11, Display* display) {
  const auto intern = reinterpret_cast<decltype(&XInternAtom)>(dlsym(x11, "XInternAtom"));
  const auto property =
      reinterpret_cast<decltype(&XGetWindowProperty)>(dlsym(x11, "XGetWindowProperty"));
  const auto release = reinterpret_cast<decltype(&XFree)>(dlsym(x11, "XFree"));
  if (intern == nullptr || property == nullptr || release == nullptr) return true;
  const Atom check = intern(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;  // no manager has ever claimed this display
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* value = nullptr;
  const bool named = property(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                              &type, &format, &items, &after, &value) == Success &&
                     value != nullptr && items == 1;
  if (value != nullptr) release(value);
  return named;
}

// The program's name for the lost display's line: set once, before the
// library can call the handler, and only read after.
const char* lost_display_name = "vornula";

// The library ends the program with exit code 1 when this returns.
int lost_display(Display*) {
  const bool out_of_memory = errno == ENOMEM;
  std::fprintf(stderr, "%s: cannot keep the window: %s\n", lost_display_name,
               out_of_memory ? std::strerror(ENOMEM) : "the display closed the connection");
  return 0;
}

}  // namespace

void report_lost_display_as(const char* name) {
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return;  // not on X: its library says nothing of its own
  lost_display_name = name;
  if (const auto handle =
          reinterpret_cast<decltype(&XSetIOErrorHandler)>(dlsym(x11, "XSetIOErrorHandler")))
    handle(lost_display);
  dlclose(x11);
}

bool has_window_manager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return true;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return true;
  const bool managed = root_names_a_manager(x11, info.info.x11.display);
  dlclose(x11);
  return managed;
}

#else

bool has_window_manager(SDL_Window*) { return true; }

void report_lost_display_as(const char*) {}

#endif

}  // namespace vornula::window
