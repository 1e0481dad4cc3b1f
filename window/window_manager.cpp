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
#include <cstdlib>
#include <cstring>
#define VORNULA_ASK_X 1
#endif

namespace vornula::window {

#if defined(VORNULA_ASK_X) && defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Room for the longest title, in Latin-1.
constexpr std::size_t kTitleRoom = 256;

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

// What the display's handlers need: set before the library can call them
// (the name, the error's words) or once, when play begins; only read by
// the handlers.
struct DisplayReports {
  const char* name = "vornula";
  bool playing = false;
  decltype(&XGetErrorText) error_text = nullptr;
};
DisplayReports reports;

// The library ends the program with exit code 1 when this returns.
int lost_display(Display*) {
  const bool out_of_memory = errno == ENOMEM;
  std::fprintf(stderr, "%s: cannot keep the window: %s\n", reports.name,
               out_of_memory ? std::strerror(ENOMEM) : "the display closed the connection");
  return 0;
}

// A request the display refused. While the window opens, the window it
// would make cannot be trusted: the program ends as any failed opening
// does. Once it plays, the request is passed over: a picture the display
// would not take is drawn again with the next frame.
int refused_request(Display* display, XErrorEvent* error) {
  if (reports.playing) return 0;
  char words[128] = "an error it did not name";
  if (reports.error_text != nullptr)
    reports.error_text(display, error->error_code, words, sizeof words);
  // The words come from the library's database, a file: no control codes.
  for (char& c : words)
    if (c != '\0' && (static_cast<unsigned char>(c) < ' ' || c == '\x7f')) c = '?';
  std::fprintf(stderr, "%s: cannot open a window: the display refused a request: %s\n",
               reports.name, words);
  std::exit(1);
}

// The title in Latin-1, as WM_NAME's type STRING is; what Latin-1 lacks
// becomes '?'. Malformed UTF-8 ends it.
std::size_t latin1_of(const char* utf8, char* out, std::size_t room) {
  std::size_t n = 0;
  for (const auto* at = reinterpret_cast<const unsigned char*>(utf8); *at != 0 && n + 1 < room;) {
    unsigned code = *at++;
    if (code >= 0x80) {
      int more = code >= 0xf0 ? 3 : code >= 0xe0 ? 2 : code >= 0xc0 ? 1 : -1;
      if (more < 0) break;
      code &= 0x3fu >> more;
      for (; more > 0; --more, ++at) {
        if ((*at & 0xc0) != 0x80) return n;
        code = (code << 6) | (*at & 0x3fu);
      }
    }
    out[n++] = static_cast<char>(code <= 0xff ? code : '?');
  }
  return n;
}

// Where the X library has been loaded (by SDL), its handle; null where not.
void* loaded_x_library() { return dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD); }

template <typename Function>
Function* x_function(void* x11, const char* name) {
  return reinterpret_cast<Function*>(dlsym(x11, name));
}

}  // namespace

void report_lost_display_as(const char* name) {
  void* x11 = loaded_x_library();
  if (x11 == nullptr) return;  // not on X: its library says nothing of its own
  reports.name = name;
  reports.error_text = x_function<decltype(XGetErrorText)>(x11, "XGetErrorText");
  if (const auto handle = x_function<decltype(XSetIOErrorHandler)>(x11, "XSetIOErrorHandler"))
    handle(lost_display);
  if (const auto handle = x_function<decltype(XSetErrorHandler)>(x11, "XSetErrorHandler"))
    handle(refused_request);
  // The library stays loaded while SDL's video runs, and with it the
  // function whose address is kept.
  dlclose(x11);
}

void pass_over_refused_requests() { reports.playing = true; }

void name_window(SDL_Window* window, const char* title) {
  SDL_SetWindowTitle(window, title);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  void* x11 = loaded_x_library();
  if (x11 == nullptr) return;
  const auto intern = x_function<decltype(XInternAtom)>(x11, "XInternAtom");
  const auto change = x_function<decltype(XChangeProperty)>(x11, "XChangeProperty");
  if (intern != nullptr && change != nullptr) {
    // The library opened under the C locale writes WM_NAME in a type of
    // the locale's name that no reader knows: it is written again here as
    // STRING, and the desktop's own name as UTF8_STRING.
    Display* display = info.info.x11.display;
    const Window id = info.info.x11.window;
    char latin1[kTitleRoom];
    const std::size_t n = latin1_of(title, latin1, sizeof latin1);
    change(display, id, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
           reinterpret_cast<const unsigned char*>(latin1), static_cast<int>(n));
    change(display, id, intern(display, "_NET_WM_NAME", False),
           intern(display, "UTF8_STRING", False), 8, PropModeReplace,
           reinterpret_cast<const unsigned char*>(title), static_cast<int>(std::strlen(title)));
  }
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

void pass_over_refused_requests() {}

void name_window(SDL_Window* window, const char* title) { SDL_SetWindowTitle(window, title); }

#endif

}  // namespace vornula::window
