#include "window/window_backend.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>

#include "console/game_end.h"
#include "render/glyphs.h"
#include "window/display_probe.h"
#include "window/window_keys.h"
#include "window/window_manager.h"
#include "window/window_signals.h"

namespace vornula::window {

namespace {

using render::kPictureHeight;
using render::kPictureWidth;
using services::monotonic_ns;

// The window ends the program as Ctrl-C ends the terminal's.
constexpr int kInterruptExit = 128 + SIGINT;
// The share of the screen the window takes at most when it opens.
constexpr double kScreenShare = 0.9;
// The VGA's cursor blinks on and off every 16 frames of 60 Hz.
constexpr int kBlinkMs = 267;
// Keys taken from the window's events at a time: the rest wait there, so a
// paste loses none.
constexpr std::size_t kRoomForAPress = 8;
// The end of a delay is slept on the monotonic clock, not waited for.
constexpr std::int64_t kSleptMs = 10;
// The title once the game has ended by itself, and its translations.
// (Latin-1 only: X's WM_NAME, in the type every reader knows, has no
// other characters.)
constexpr const char* kEndedTitle = "%s (peli on päättynyt: mikä tahansa näppäin sulkee ikkunan)";
constexpr std::size_t kTitleRoom = 256;
constexpr std::size_t kLocaleRoom = 256;

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Window events after which the window's pixels must all be drawn again.
bool uncovers(Uint8 what) {
  switch (what) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return true;
    default: return false;
  }
}

bool set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// The largest whole scale at which the 720×400 screen fits the share of
// the display the window may take; at least 1.
int opening_scale() {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 1;
  const int across = static_cast<int>(mode.w * kScreenShare) / kPictureWidth;
  const int down = static_cast<int>(mode.h * kScreenShare) / kPictureHeight;
  return std::max(1, std::min(across, down));
}

// Where the window opens: centred at a whole scale of the screen or, where
// the display's usable part has no room for even one, that part's largest
// of the screen's shape, centred in it.
SDL_Rect opening_place() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 ||
      (usable.w >= kPictureWidth && usable.h >= kPictureHeight)) {
    const int scale = opening_scale();
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kPictureWidth * scale,
            kPictureHeight * scale};
  }
  int width = usable.w;
  int height = (usable.w * kPictureHeight + kPictureWidth / 2) / kPictureWidth;
  if (height > usable.h) {
    height = usable.h;
    width = (usable.h * kPictureWidth + kPictureHeight / 2) / kPictureHeight;
  }
  width = std::max(width, 1);
  height = std::max(height, 1);
  return {usable.x + (usable.w - width) / 2, usable.y + (usable.h - height) / 2, width, height};
}

// The window's own input method (X's, where no input method server is
// named) types dead keys and compose sequences from the locale's table.
// The UTF-8 locales' table is twelve times the Latin-1 one and reading it
// takes a quarter of the window's start, while every character of the
// PC's code page that a dead key or a compose sequence gives is in
// Latin-1: the library opens it under the C locale, whose table is the
// Latin-1 one. Text still comes as UTF-8, whatever the locale.
void start_library_video() {
  const char* modifiers = std::getenv("XMODIFIERS");
  const bool own_method = modifiers == nullptr || modifiers[0] == '\0' ||
                          std::strcmp(modifiers, "@im=none") == 0 ||
                          std::strcmp(modifiers, "@im=local") == 0;
  const char* locale = std::getenv("LC_ALL");
  char kept[kLocaleRoom] = {};
  const bool had_locale = locale != nullptr && std::strlen(locale) < sizeof kept;
  if (had_locale) std::memcpy(kept, locale, std::strlen(locale) + 1);
  if (own_method) ::setenv("LC_ALL", "C", 1);
  const int started = SDL_Init(SDL_INIT_VIDEO);
  if (own_method) {
    if (had_locale) {
      ::setenv("LC_ALL", kept, 1);
    } else {
      ::unsetenv("LC_ALL");
    }
  }
  if (started != 0) fail("cannot open a window");
}

// The library's video, with the hints it takes before it starts.
void start_video(const char* name) {
  // What the library converts once started is in the player's character
  // set.
  std::setlocale(LC_CTYPE, "");
  // A dock matches the window to its desktop entry by the window's class
  // (X11) or app id (Wayland): both are the program's own name, whatever
  // the file it was started from is called.
  ::setenv("SDL_VIDEO_X11_WMCLASS", name, 1);
  ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", name, 1);
  // Frames go straight into the window's own pixels: no renderer, no GPU,
  // no threads of OpenGL to start.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A game that waits for a key keeps no one's screen from saving itself.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Without a display SDL would fall back on drivers that show nothing
  // (or on the console's own); those are taken only when asked for by name.
  if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
    throw std::runtime_error(
        "cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY is not set)");
  // A display that never answers would hold the library's start for ever:
  // it is asked first, with a time limit.
  probe_display();
  start_library_video();
  report_lost_display_as(name);
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!set("SDL_VIDEODRIVER") && driver != nullptr &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: the display cannot be reached");
  }
}

}  // namespace

void WindowBackend::open(const char* name, const char* title, const WindowIcon& icon) {
  name_ = name;
  title_ = title;
  signals_.start();
  start_video(name);
  const SDL_Rect place = opening_place();
  // A screen too small for the picture makes that the least size too.
  least_ = {std::min(place.w, int{kPictureWidth}), std::min(place.h, int{kPictureHeight})};
  // Where the desktop scales its windows, the window is in its real pixels
  // and the picture a whole scale of them.
  window_ = SDL_CreateWindow(title, place.x, place.y, place.w, place.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) fail("cannot open a window");
  name_window(window_, title);
  icon_ = icon;
  if (const char* log = std::getenv("VORNULA_PRESENT_LOG"); log != nullptr && log[0] != '\0')
    present_log_ = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0600);
  // The window's own pixels are made while it opens (what the library
  // allocates for them belongs to the opening); the first frame draws into
  // them.
  if (SDL_GetWindowSurface(window_) == nullptr) fail("cannot draw in the window");
  SDL_StartTextInput();
  data_.locate();
  pass_over_refused_requests();
  signals_.window_open();
}

// What the first frame does not need waits until it is shown: the least
// size, the icon, and the sound device (which opens on a thread of its
// own).
void WindowBackend::dress() {
  dressed_ = true;
  speaker_.open();
  SDL_SetWindowMinimumSize(window_, least_.x, least_.y);
  // SDL copies the icon's pixels; the surface only lends them.
  if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
          const_cast<std::uint8_t*>(icon_.pixels), icon_.width, icon_.height, 32, icon_.width * 4,
          SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }
}

void WindowBackend::close() {
  if (window_ == nullptr) return;
  audio_hung_ = !speaker_.close();
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (present_log_ >= 0) ::close(present_log_);
  present_log_ = -1;
  // A sound device that hangs would hold the program's end: its part of
  // the library is left to go with the process.
  if (audio_hung_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  } else {
    SDL_Quit();
  }
}

void WindowBackend::present(const Screen& screen, bool cursor) {
  painter_.paint(screen, cursor);
  if (painter_.changed_any()) stale_ = true;
  if (stale_) show();
}

void WindowBackend::show() {
  const bool shown = frame_.show(window_, painter_);
  stale_ = false;
  if (shown) log_frame();
  if (shown && !dressed_) {
    // The first frame sent only what was lit: now the whole window.
    frame_.show(window_, painter_);
    dress();
  }
}

void WindowBackend::log_frame() {
  if (present_log_ < 0) return;
  // The wall clock's nanoseconds, comparable with `date +%s%N`.
  timespec wall{};
  clock_gettime(CLOCK_REALTIME, &wall);
  char line[32];
  const int n = std::snprintf(line, sizeof line, "%lld%09ld\n", static_cast<long long>(wall.tv_sec),
                              wall.tv_nsec);
  [[maybe_unused]] const ssize_t written = ::write(present_log_, line, static_cast<size_t>(n));
}

// Full screen is the window manager's to give where there is one; where
// there is none, the window takes the display's bounds itself, without a
// border, and gives them back as they were.
void WindowBackend::toggle_full_screen() {
  full_ = !full_;
  if (full_) {
    full_by_manager_ = has_window_manager(window_);
    if (full_by_manager_) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
      SDL_Rect bounds{};
      const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
      if (SDL_GetDisplayBounds(display, &bounds) == 0) {
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_RaiseWindow(window_);
      }
    }
  } else if (full_by_manager_) {
    SDL_SetWindowFullscreen(window_, 0);
  } else {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  show_pointer(!full_);
  frame_.redraw_all();
  stale_ = true;
}

// The pointer would stand over the text: it hides while keys are typed
// and in full screen, and comes back when the mouse moves.
void WindowBackend::show_pointer(bool shown) {
  if (shown == pointer_shown_) return;
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  pointer_shown_ = shown;
}

void WindowBackend::take_alt_key() {
  if (alt_key_ == 0) return;
  alt_without_text(alt_key_, keys_);
  alt_key_ = 0;
}

void WindowBackend::on_key(const SDL_KeyboardEvent& press) {
  show_pointer(false);
  switch (key_press(press, keys_)) {
    case KeyAction::interrupt: quit_ = true; break;
    case KeyAction::toggle_full: toggle_full_screen(); break;
    case KeyAction::text_consumed: skip_text_ = true; return;
    case KeyAction::alt_or_text: alt_key_ = press.keysym.sym; return;
    case KeyAction::keys: break;
  }
  skip_text_ = false;
}

void WindowBackend::act_on(const SDL_Event& event) {
  // The text of an AltGr press comes as the very next event, if at all.
  if (event.type == SDL_TEXTINPUT && alt_key_ != 0) {
    alt_text(alt_key_, event.text.text, keys_);
    alt_key_ = 0;
    skip_text_ = false;
    return;
  }
  take_alt_key();
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
      // Focus and the pointer coming and going change no pixel.
      if (uncovers(event.window.event)) {
        frame_.redraw_all();
        stale_ = true;
      }
      break;
    case SDL_MOUSEMOTION: show_pointer(true); break;
    case SDL_KEYDOWN: on_key(event.key); break;
    case SDL_TEXTINPUT:
      if (!skip_text_) typed_text(event.text.text, keys_);
      skip_text_ = false;
      break;
    default: break;
  }
}

void WindowBackend::take_events() {
  SDL_Event event;
  while (!quit_ && keys_.room() >= kRoomForAPress && SDL_PollEvent(&event) == 1) act_on(event);
  // An AltGr press with no text after it, once the events are all taken.
  if (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0) take_alt_key();
  // Keys left waiting never hide a close behind them.
  if (!quit_ && keys_.room() < kRoomForAPress &&
      SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) == 1)
    quit_ = true;
  if (quit_) throw GameEnd{kInterruptExit};
}

void WindowBackend::wait_events(int timeout_ms) {
  SDL_Event event;
  const int got = timeout_ms < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout_ms);
  if (got == 1) act_on(event);
  take_events();
}

void WindowBackend::sleep_until(std::int64_t deadline_ns) {
  const timespec at{static_cast<time_t>(deadline_ns / 1'000'000'000),
                    static_cast<long>(deadline_ns % 1'000'000'000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
}

std::uint8_t WindowBackend::read_key(const Screen& screen, KeyWait why) {
  clock_.stop();  // a wait for a key has no length to keep
  take_events();
  // The cursor blinks where a line is typed.
  const bool line = why != KeyWait::key;
  bool cursor_on = true;
  std::int64_t next_blink = monotonic_ns() + std::int64_t{kBlinkMs} * 1'000'000;
  present(screen, line);
  while (keys_.empty()) {
    int timeout = speaker_.rest();
    if (timeout == 0) timeout = -1;
    if (line) {
      const std::int64_t now = monotonic_ns();
      const int to_blink = now >= next_blink ? 0 : static_cast<int>((next_blink - now) / 1'000'000);
      timeout = timeout < 0 ? to_blink : std::min(timeout, to_blink);
    }
    wait_events(timeout);
    if (line && monotonic_ns() >= next_blink) {
      cursor_on = !cursor_on;
      next_blink += std::int64_t{kBlinkMs} * 1'000'000;
    }
    present(screen, line && cursor_on);
  }
  return keys_.pop();
}

void WindowBackend::delay(const Screen& screen, int ms) {
  // The game's clock runs only in its delays, each from where the last
  // ended: the time spent drawing since is taken from this one, and a late
  // wake from the next, so a tone lasts what the game asked, whatever a
  // frame costs or the machine's load.
  const std::int64_t deadline = clock_.delay_end(monotonic_ns(), ms);
  present(screen, false);
  take_events();
  for (std::int64_t now = monotonic_ns(); now < deadline; now = monotonic_ns()) {
    const std::int64_t left_ms = (deadline - now) / 1'000'000;
    // The events' wait counts whole milliseconds and may wake late: the
    // last few are slept on the clock.
    if (left_ms < kSleptMs) {
      sleep_until(deadline);
      break;
    }
    wait_events(static_cast<int>(left_ms - kSleptMs));
    if (stale_) present(screen, false);
  }
  take_events();
}

void WindowBackend::tone_on(const Screen& screen, int hz) {
  // The first tone may wait for the sound device: its screen is shown
  // first. Later tones start when the game asks, their screens drawn after.
  if (!dressed_ || speaker_.opening()) {
    present(screen, false);
    if (!dressed_) dress();
    speaker_.wait_open();  // the game's clock goes on once it has
  }
  speaker_.on(hz, clock_.moment(monotonic_ns()));
  tell_of_silence();
  present(screen, false);
}

// The one line the player is told of the sound: that there is none.
void WindowBackend::tell_of_silence() {
  if (silence_told_ || !speaker_.failed()) return;
  silence_told_ = true;
  std::fprintf(stderr, "%s: no sound device: the game plays in silence\n", name_);
}

void WindowBackend::tone_off() { speaker_.on(0, clock_.moment(monotonic_ns())); }

void WindowBackend::finish(const Screen& screen) {
  speaker_.off();
  present(screen, false);
}

void WindowBackend::wait_after_end(Language language) {
  // The translators' check has the translation keep the one %s.
  const char* ended = catalogs().translate(language, kEndedTitle);
  char title[kTitleRoom];
  std::snprintf(title, sizeof title, ended != nullptr ? ended : kEndedTitle, title_);
  name_window(window_, title);
  // Keys typed before the end answer nothing on the last screen.
  try {
    take_events();
    keys_.clear();
    while (keys_.empty()) {
      const int rest = speaker_.rest();
      wait_events(rest == 0 ? -1 : rest);
      if (stale_) show();
    }
  } catch (const GameEnd&) {
    // Closed: the game's own exit code stands.
  }
}

}  // namespace vornula::window
