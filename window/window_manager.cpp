#include "window_manager.h"

// The X library's declarations are needed only for its types: its
// functions are taken from the copy that SDL has loaded, so the window
// links no X library of its own and builds where there is none.
#if __has_include(<X11/Xlib.h>)
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <dlfcn.h>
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

}  // namespace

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

#endif

}  // namespace vornula::window
