// Starts a program on the X display and times, from the moment before it
// starts, its first window on the screen and the first pixel that is not
// black in that window's top rows (where both the game's title and a DOS
// prompt begin). Prints "PID MAPPED_MS PIXELS_MS" and leaves the program
// running for the figures that follow. The window figures' helper:
//   first_pixels PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTopRows = 64;
constexpr auto kGiveUp = std::chrono::seconds(20);

int ignore_errors(Display*, XErrorEvent*) { return 0; }

std::set<Window> children(Display* display) {
  Window root, parent, *list = nullptr;
  unsigned count = 0;
  std::set<Window> found;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &list, &count) != 0) {
    found.insert(list, list + count);
    if (list != nullptr) XFree(list);
  }
  return found;
}

// A new window of the program's, on the screen and big enough to be it.
Window shown_window(Display* display, const std::set<Window>& before) {
  for (const Window w : children(display)) {
    if (before.count(w) != 0) continue;
    XWindowAttributes a{};
    if (XGetWindowAttributes(display, w, &a) != 0 && a.map_state == IsViewable &&
        a.c_class == InputOutput && a.width >= 200 && a.height >= 100)
      return w;
  }
  return 0;
}

bool has_pixels(Display* display, Window w) {
  XWindowAttributes a{};
  if (XGetWindowAttributes(display, w, &a) == 0) return false;
  const int rows = a.height < kTopRows ? a.height : kTopRows;
  XImage* image = XGetImage(display, w, 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(rows), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool lit = false;
  for (int y = 0; y < rows && !lit; ++y)
    for (int x = 0; x < a.width && !lit; ++x) lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
  XDestroyImage(image);
  return lit;
}

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_pixels PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  XSetErrorHandler(ignore_errors);
  const std::set<Window> before = children(display);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // The program's output is not the helper's: whoever reads the helper's
    // line must not wait for the program to end.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  Window w = 0;
  double mapped = -1, pixels = -1;
  while (pixels < 0 && Clock::now() - start < kGiveUp) {
    if (w == 0 && (w = shown_window(display, before)) != 0) mapped = ms_since(start);
    if (w != 0 && has_pixels(display, w)) pixels = ms_since(start);
    if (pixels < 0) std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  std::printf("%d %.1f %.1f\n", static_cast<int>(child), mapped, pixels);
  XCloseDisplay(display);
  return pixels < 0 ? 1 : 0;
}
