/*
 * Runs a real program on an Xvfb server and drives it from a test through one Xlib connection and
 * the xdotool and setxkbmap tools. The constructor brings up the server and the connection;
 * start() then launches the program and finds its window, whose id the window methods use, so they
 * need a start() that returned true. resize(), close_window() and the like end in sync(), so the
 * server has handled them before the test goes on. wait_for() captures the window repeatedly and
 * compares it with the picture drawn() makes of the expected screen. The process ids kept here
 * tell the destructor what is still to be ended.
 */
#include "tests/window/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "console/cp437.h"
#include "console/keys.h"

namespace vornula::test {

namespace {

using Clock = std::chrono::steady_clock;

// The shell's own lookup goes by PATH, as the later exec calls do; its output is thrown away and
// only the exit status counts.
bool on_path(const char* tool) {
  const std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// A window that has gone (its program ended) is no failure of the test's.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// The count is a double, so fractions such as 0.25 s survive into the deadlines made with it.
std::chrono::duration<double> seconds_of(double s) { return std::chrono::duration<double>(s); }

// The xdotool names of the extended keys by scan code.
const char* extended_key_name(std::uint8_t scan_code) {
  switch (scan_code) {
    case scan::up: return "Up";
    case scan::down: return "Down";
    case scan::left: return "Left";
    case scan::right: return "Right";
    case scan::home: return "Home";
    case scan::end: return "End";
    case scan::page_up: return "Prior";
    case scan::page_down: return "Next";
    case scan::insert: return "Insert";
    case scan::del: return "Delete";
    case scan::f12: return "F12";
    default: break;
  }
  static constexpr const char* kFunction[] = {"F1", "F2", "F3", "F4", "F5",
                                              "F6", "F7", "F8", "F9", "F10"};
  // F1 to F10 have consecutive codes, so the distance from F1 is the index: scan::f1 + 4 gives
  // "F5".
  if (scan_code >= scan::f1 && scan_code < scan::f1 + 10) return kFunction[scan_code - scan::f1];
  throw std::invalid_argument("no key of scan code " + std::to_string(scan_code));
}

// Starts the tool without a shell, so each argument reaches it unchanged, spaces and all. Blocks
// until the tool ends and throws unless it exits normally with 0; a tool that cannot be executed
// ends with 127 and so throws too.
void run_tool(const char* name, const std::string& display, const std::vector<std::string>& args) {
  // exec wants pointers to writable characters with a null pointer at the end. These point into
  // `tool` and `copies`, so neither may change before the exec.
  std::vector<char*> argv;
  std::string tool = name;
  argv.push_back(tool.data());
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  // Only the child gets this DISPLAY; the test's own environment stays as it was. _exit() skips
  // the exit handlers and stream buffers inherited from the test.
  if (child == 0) {
    ::setenv("DISPLAY", display.c_str(), 1);
    ::execvp(name, argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(std::string(name) + " failed");
}

void run_xdotool(const std::string& display, const std::vector<std::string>& args) {
  run_tool("xdotool", display, args);
}

}  // namespace

// The checks stop at the first missing tool, so only that one is named.
std::string why_no_display() {
  if (!on_path("Xvfb")) return "Xvfb is not installed (Debian's xvfb)";
  if (!on_path("xdotool")) return "xdotool is not installed";
  if (!on_path("setxkbmap")) return "setxkbmap is not installed (x11-xkb-utils)";
  return "";
}

// Xvfb picks a free display number itself and writes it to the pipe once it is ready, so reading
// the number also serves as the wait for the server.
XSession::XSession(int width, int height) {
  int fds[2];
  // This pipe is not close-on-exec, because Xvfb must inherit the write end whose number it gets
  // as -displayfd.
  if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
  server_ = ::fork();
  if (server_ == 0) {
    ::close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    // For 1024 by 768 this is "1024x768x24"; capture() counts on the depth of 24 for a byte each
    // of red, green and blue.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  // The buffer starts as zeros and the reads leave its last byte alone, so the text is
  // null-terminated however much arrives.
  char number[32] = {};
  std::size_t got = 0;
  pollfd ready{fds[0], POLLIN, 0};
  // The number may come in pieces, so reading goes on to the newline. If the server ends early,
  // read() gives 0, which works only because the parent has closed its own write end; ten seconds
  // of silence end the loop too.
  while (got < sizeof number - 1 && ::poll(&ready, 1, 10'000) > 0) {
    const ssize_t n = ::read(fds[0], number + got, sizeof number - 1 - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
    if (std::memchr(number, '\n', got) != nullptr) break;
  }
  ::close(fds[0]);
  // "99\n" becomes ":99".
  display_name_ = ":" + std::string(number, std::strcspn(number, "\n"));
  // The handler holds for the whole process. Xlib's default one would end the test at the first
  // error, for example when a window goes between being listed and being asked for its property.
  XSetErrorHandler(ignore_x_error);
  display_ = XOpenDisplay(display_name_.c_str());
  if (display_ == nullptr) throw std::runtime_error("Xvfb did not start");
  // Requests for full screen come to the root window, as to a window manager.
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
}

// The order matters: the server is woken, the program ends before its display does, the connection
// closes while the server still runs, and the server goes last. Each waitpid() reaps its child so
// that no zombie stays.
XSession::~XSession() {
  // A display a test left frozen would hold its own close, and the server
  // its end.
  if (server_ > 0) ::kill(server_, SIGCONT);
  if (program_ > 0) {
    ::kill(program_, SIGKILL);
    ::waitpid(program_, nullptr, 0);
  }
  if (errors_ >= 0) ::close(errors_);
  if (display_ != nullptr) XCloseDisplay(display_);
  if (server_ > 0) {
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
}

// Forks the program, then searches the root's children every 10 ms, for up to ten seconds, for a
// visible window whose _NET_WM_PID is the child's id. On a timeout the program is not ended here:
// program_ stays set for wait_exit() or the destructor.
bool XSession::start(const std::string& program, const std::string& directory,
                     const std::vector<std::string>& env, const char* argument,
                     const char* second_argument) {
  // The search below runs only while this is 0, so an earlier program's window must be forgotten
  // first.
  window_ = 0;
  int err[2];
  // Close-on-exec keeps the pipe's own descriptors out of the program; the copy dup2() makes as
  // standard error does not carry the flag and stays open.
  if (::pipe2(err, O_CLOEXEC) != 0) return false;
  if (errors_ >= 0) ::close(errors_);
  errors_ = err[0];
  program_ = ::fork();
  if (program_ == 0) {
    ::dup2(err[1], STDERR_FILENO);
    ::setenv("DISPLAY", display_name_.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    // No config folder (a path through /dev/null, which no one can make)
    // unless the test gives one: the language a player of this machine
    // chose never reaches a test.
    ::setenv("XDG_CONFIG_HOME", "/dev/null/no-config", 1);
    // These come after the settings above, so a test's own XDG_CONFIG_HOME wins. putenv() keeps
    // the pointer and makes no copy, which holds here because `env` lives until the exec.
    for (const std::string& setting : env) ::putenv(const_cast<char*>(setting.c_str()));
    // The folder changes first, so a relative `program` path is taken from `directory`. In the
    // call below a null `argument` already ends the list, and `second_argument` is then not seen.
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    ::execl(program.c_str(), program.c_str(), argument, second_argument,
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(err[1]);
  const Atom pid_atom = XInternAtom(display_, "_NET_WM_PID", False);
  const auto until = Clock::now() + seconds_of(10);
  while (Clock::now() < until && window_ == 0) {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    // No window manager puts frames around windows here, so a program's top window is a direct
    // child of the root and one level is enough.
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && window_ == 0; ++i) {
      Atom type;
      int format;
      unsigned long items, after;
      unsigned char* value = nullptr;
      // One 32-bit item is asked for, but Xlib hands format 32 back as an array of longs, hence
      // the cast below. A window without the property leaves `value` null.
      if (XGetWindowProperty(display_, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type,
                             &format, &items, &after, &value) == Success &&
          value != nullptr) {
        XWindowAttributes attributes;
        // A matching id is not enough: the X server refuses the input focus to a window that is
        // not viewable.
        if (items == 1 &&
            *reinterpret_cast<unsigned long*>(value) == static_cast<unsigned long>(program_) &&
            XGetWindowAttributes(display_, children[i], &attributes) &&
            attributes.map_state == IsViewable)
          window_ = children[i];
        XFree(value);
      }
    }
    if (children != nullptr) XFree(children);
    if (window_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (window_ == 0) return false;
  // Without a window manager nothing else need give the window the focus, and the keys xdotool
  // types go to the focused window.
  XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
  sync();
  return true;
}

// Polls with WNOHANG so that the deadline holds. On a timeout program_ stays set, so the program
// can be waited for again and the destructor still ends it.
int XSession::wait_exit(double seconds) {
  const auto until = Clock::now() + seconds_of(seconds);
  int status = 0;
  while (Clock::now() < until) {
    if (::waitpid(program_, &status, WNOHANG) == program_) {
      // Once reaped, the id may be given to another process; -1 keeps signal_program() and the
      // destructor away from it.
      program_ = -1;
      // A death by signal is reported as a shell does: SIGKILL, 9, gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return -1;
}

// Sends what Xlib has buffered and waits until the server has handled it. False keeps the queued
// events, among them requests that serve_full_screen_request() has yet to read.
void XSession::sync() { XSync(display_, False); }

void XSession::claim_window_manager() {
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  // By the convention for window managers, the root names a small window and that window names
  // itself, which proves the claim is not a stale one. It is never mapped, and lives as long as
  // the connection.
  const Window own =
      XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  for (const Window at : {DefaultRootWindow(display_), own})
    XChangeProperty(display_, at, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&own), 1);
  sync();
}

std::string XSession::window_class() {
  XClassHint hint{};
  if (XGetClassHint(display_, window_, &hint) == 0) return "";
  // The text is copied before the frees below, since Xlib allocated both strings for the caller.
  const std::string name = hint.res_class != nullptr ? hint.res_class : "";
  if (hint.res_name != nullptr) XFree(hint.res_name);
  if (hint.res_class != nullptr) XFree(hint.res_class);
  return name;
}

std::string XSession::window_title() {
  XTextProperty text{};
  if (XGetWMName(display_, window_, &text) == 0 || text.value == nullptr) return "";
  // Only the types every reader knows are converted; another is no title.
  char** list = nullptr;
  int count = 0;
  std::string title;
  // A positive result counts characters that could not be converted, so only exact Success gives a
  // title; the list is freed either way.
  if (Xutf8TextPropertyToTextList(display_, &text, &list, &count) == Success && count > 0)
    title = list[0];
  if (list != nullptr) XFreeStringList(list);
  XFree(text.value);
  return title;
}

// Takes what is waiting in the pipe without blocking, as poll() has a timeout of 0. Reading uses
// the bytes up, so a later call returns only what came since.
std::string XSession::errors() {
  std::string out;
  char chunk[512];
  for (;;) {
    pollfd ready{errors_, POLLIN, 0};
    if (errors_ < 0 || ::poll(&ready, 1, 0) <= 0) break;
    const ssize_t n = ::read(errors_, chunk, sizeof chunk);
    if (n <= 0) break;
    out.append(chunk, static_cast<std::size_t>(n));
  }
  return out;
}

XSession::Size XSession::window_size() {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window_, &attributes);
  return {attributes.width, attributes.height};
}

XSession::Size XSession::window_position() {
  int x = 0, y = 0;
  Window child = 0;
  // The window's corner (0, 0) is translated to root coordinates, which holds whatever the
  // window's parent is.
  XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  return {x, y};
}

// Copies the window's pixels row by row into RGB. When XGetImage() fails the picture is empty,
// which scale_shown() answers with 0, so wait_for() just tries again.
pictures::Image XSession::capture() {
  const Size size = window_size();
  XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(size.width),
                            static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
  pictures::Image picture;
  if (image == nullptr) return picture;
  picture.width = size.width;
  picture.height = size.height;
  picture.pixels.reserve(static_cast<std::size_t>(size.width * size.height));
  // The 24-bit screen's pixels as Xvfb keeps them: B, G, R and a pad byte.
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                      image->red_mask == 0xFF0000 && image->blue_mask == 0xFF;
  for (int y = 0; y < size.height; ++y) {
    // Rows are found by bytes_per_line, as a row may be padded beyond its pixels.
    const auto* line = reinterpret_cast<const std::uint8_t*>(image->data) +
                       static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
    for (int x = 0; x < size.width; ++x) {
      if (direct) {
        const std::uint8_t* p = line + 4 * x;
        picture.pixels.push_back({p[2], p[1], p[0]});
        continue;
      }
      // Other layouts go through XGetPixel(), which sorts out byte order and depth but costs a
      // call for each pixel; red is then taken from bits 16 to 23.
      const unsigned long p = XGetPixel(image, x, y);
      picture.pixels.push_back({static_cast<std::uint8_t>(p >> 16),
                                static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)});
    }
  }
  XDestroyImage(image);
  return picture;
}

void XSession::resize(int width, int height) {
  XResizeWindow(display_, window_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  sync();
}

void XSession::close_window() {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // here the program.
  XSendEvent(display_, window_, False, NoEventMask, &event);
  sync();
}

// Requests already queued before the call count too. Other events are dropped on the way, and a
// request in the opposite direction gives false at once, without waiting for the deadline.
bool XSession::serve_full_screen_request(bool on, double seconds) {
  const Atom state = XInternAtom(display_, "_NET_WM_STATE", False);
  const Atom full = XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False);
  const auto until = Clock::now() + seconds_of(seconds);
  while (Clock::now() < until) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != ClientMessage || event.xclient.message_type != state ||
          event.xclient.window != window_ || static_cast<Atom>(event.xclient.data.l[1]) != full)
        continue;
      // _NET_WM_STATE_ADD is 1, _NET_WM_STATE_REMOVE 0.
      if ((event.xclient.data.l[0] == 1) != on) return false;
      // What a window manager does: the window takes the screen, or its
      // size before, and its state says so.
      if (on) {
        // Saved before the window grows, since switching full screen off later restores this size;
        // "on" must therefore have been served first.
        before_full_ = window_size();
        XMoveResizeWindow(display_, window_, 0, 0, static_cast<unsigned>(DisplayWidth(display_, 0)),
                          static_cast<unsigned>(DisplayHeight(display_, 0)));
        XChangeProperty(display_, window_, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&full), 1);
      } else {
        XResizeWindow(display_, window_, static_cast<unsigned>(before_full_.width),
                      static_cast<unsigned>(before_full_.height));
        // Replacing the property with no items leaves an empty list of states, which tells the
        // program that full screen is over.
        XChangeProperty(display_, window_, state, XA_ATOM, 32, PropModeReplace, nullptr, 0);
      }
      sync();
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Turns the whole text into key names first and sends them in one xdotool call, so a character
// that cannot be typed throws before any key is pressed.
void XSession::type(const std::string& keys) {
  std::vector<std::string> args = {"key", "--delay", "12"};
  for (std::size_t at = 0; at < keys.size();) {
    const auto byte = static_cast<std::uint8_t>(keys[at]);
    // A 0 takes the next byte as its scan code, so both are consumed together: 0 and scan::up give
    // "Up".
    if (byte == 0 && at + 1 < keys.size()) {
      args.push_back(extended_key_name(static_cast<std::uint8_t>(keys[at + 1])));
      at += 2;
      continue;
    }
    switch (byte) {
      case '\n':
        args.push_back("Return");
        ++at;
        continue;
      case key::backspace:
        args.push_back("BackSpace");
        ++at;
        continue;
      case key::escape:
        args.push_back("Escape");
        ++at;
        continue;
      case key::tab:
        args.push_back("Tab");
        ++at;
        continue;
      default: break;
    }
    // A character of Latin-1 is its own keysym.
    const char32_t c = next_utf8(keys, at);
    // For é, U+00E9, the name is "eacute". Beyond 0xFF a code point no longer equals its keysym,
    // so the check below turns it away.
    const char* name = XKeysymToString(static_cast<KeySym>(c));
    if (c < 0x20 || c > 0xFF || name == nullptr)
      throw std::invalid_argument("no key types U+" + std::to_string(static_cast<unsigned>(c)));
    args.push_back(name);
  }
  // The first three entries are the command and its delay; with no keys after them there is
  // nothing to run.
  if (args.size() > 3) run_xdotool(display_name_, args);
}

void XSession::press(const std::string& key_names) {
  run_xdotool(display_name_, {"key", key_names});
}

// While the server is stopped, a call that waits for its answer, sync() included, blocks until it
// is thawed.
void XSession::freeze_display(bool frozen) { ::kill(server_, frozen ? SIGSTOP : SIGCONT); }

void XSession::signal_program(int sig) {
  // The check matters because kill() with -1 would signal every process it may reach.
  if (program_ > 0) ::kill(program_, sig);
}

void XSession::set_layout(const std::string& layout) {
  run_tool("setxkbmap", display_name_, {layout});
}

bool XSession::wait_for(const Screen& screen, double seconds) {
  const pictures::Image want = drawn(screen);
  const auto until = Clock::now() + seconds_of(seconds);
  // The test comes after the capture, so even with 0 seconds the window is looked at once.
  do {
    shown_scale_ = scale_shown(capture(), want);
    if (shown_scale_ > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (Clock::now() < until);
  return false;
}

pictures::Image drawn(const Screen& screen) {
  // Loaded on the first call and kept, as unpacking the font for each expected screen would be
  // wasted work.
  static const pictures::Font font =
      pictures::load_psf_font("/usr/share/consolefonts/default8x16.psf.gz");
  return pictures::render(screen, font);
}

// Every pixel must match, borders included, so a single wrong one gives 0. A capture of 1600×900
// and a picture of 720×400 give scale 2 with borders of 80 and 50, and the capture's pixels (80,
// 50) to (81, 51) must all equal the picture's (0, 0).
int scale_shown(const pictures::Image& capture, const pictures::Image& picture) {
  if (picture.width == 0 || capture.width < picture.width || capture.height < picture.height)
    return 0;
  // The largest whole scale that fits, as the window draws it.
  const int scale = std::min(capture.width / picture.width, capture.height / picture.height);
  const int left = (capture.width - picture.width * scale) / 2;
  const int top = (capture.height - picture.height * scale) / 2;
  const pictures::Rgb black{0, 0, 0};
  for (int y = 0; y < capture.height; ++y)
    for (int x = 0; x < capture.width; ++x) {
      const int px = x - left, py = y - top;
      const bool inside =
          px >= 0 && py >= 0 && px < picture.width * scale && py < picture.height * scale;
      const pictures::Rgb& want = inside ? picture.at(px / scale, py / scale) : black;
      if (!(capture.at(x, y) == want)) return 0;
    }
  return scale;
}

}  // namespace vornula::test
