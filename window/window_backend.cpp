#include "window_backend.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>

#include "game_end.h"
#include "glyphs.h"
#include "window_keys.h"

namespace vornula::window {

namespace {

using vga::kPictureHeight;
using vga::kPictureWidth;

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
constexpr std::uint64_t kSleptMs = 10;

std::uint64_t now_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
         static_cast<std::uint64_t>(now.tv_nsec);
}

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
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

}  // namespace

void WindowBackend::open(const char* title, const WindowIcon& icon) {
  // Pixels stay square and sharp at every scale.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A frame is drawn only when the screen changes: SDL's own drawing into
  // the window is quick enough, and saves the tenth of a second (and the
  // threads and memory) that starting OpenGL costs where there is no GPU.
  // The environment's SDL_RENDER_DRIVER still chooses.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Without a display SDL would fall back on drivers that show nothing
  // (or on the console's own); those are taken only when asked for by name.
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
  };
  if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
    throw std::runtime_error(
        "cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY is not set)");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open a window");
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!set("SDL_VIDEODRIVER") && driver != nullptr &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    SDL_Quit();
    throw std::runtime_error("cannot open a window: the display cannot be reached");
  }
  const int scale = opening_scale();
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kPictureWidth * scale, kPictureHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) fail("cannot open a window");
  SDL_SetWindowMinimumSize(window_, kPictureWidth, kPictureHeight);
  // SDL copies the icon's pixels; the surface only lends them.
  if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
          const_cast<std::uint8_t*>(icon.pixels), icon.width, icon.height, 32, icon.width * 4,
          SDL_PIXELFORMAT_RGBA32)) {
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) fail("cannot draw in the window");
  // A whole-number scale, centred on black: never a blurred one.
  SDL_RenderSetLogicalSize(renderer_, kPictureWidth, kPictureHeight);
  SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                               kPictureWidth, kPictureHeight);
  if (texture_ == nullptr) fail("cannot draw in the window");
  SDL_StartTextInput();
  if (const char* log = std::getenv("VORNULA_PRESENT_LOG"); log != nullptr && log[0] != '\0')
    present_log_ = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY, 0600);
  // The first frame, black as the PC's screen before the game writes.
  SDL_UpdateTexture(texture_, nullptr, painter_.pixels(), kPictureWidth * 4);
  show();
  has_data_folder_ = data_.locate();
  speaker_.open();
}

void WindowBackend::close() {
  if (window_ == nullptr) return;
  audio_hung_ = !speaker_.close();
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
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
  int first = kRows, last = -1;
  for (int row = 0; row < kRows; ++row) {
    if (painter_.changed(row).empty()) continue;
    first = std::min(first, row);
    last = row;
  }
  if (last >= 0) {
    const SDL_Rect rows{0, first * vga::kCellHeight, kPictureWidth,
                        (last - first + 1) * vga::kCellHeight};
    SDL_UpdateTexture(texture_, &rows, painter_.pixels() + rows.y * kPictureWidth,
                      kPictureWidth * 4);
    stale_ = true;
  }
  if (stale_) show();
}

void WindowBackend::show() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  stale_ = false;
  if (present_log_ >= 0) {
    // The wall clock's nanoseconds, comparable with `date +%s%N`.
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    char line[32];
    const int n = std::snprintf(line, sizeof line, "%lld%09ld\n",
                                static_cast<long long>(wall.tv_sec), wall.tv_nsec);
    [[maybe_unused]] const ssize_t written = ::write(present_log_, line, static_cast<size_t>(n));
  }
}

void WindowBackend::toggle_full_screen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  stale_ = true;
}

void WindowBackend::act_on(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT:
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: stale_ = true; break;
    case SDL_KEYDOWN:
      switch (key_press(event.key, keys_)) {
        case KeyAction::interrupt: quit_ = true; break;
        case KeyAction::toggle_full: toggle_full_screen(); break;
        case KeyAction::text_consumed: skip_text_ = true; return;
        case KeyAction::keys: break;
      }
      skip_text_ = false;
      break;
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

void WindowBackend::sleep_until(std::uint64_t deadline_ns) {
  const timespec at{static_cast<time_t>(deadline_ns / 1'000'000'000u),
                    static_cast<long>(deadline_ns % 1'000'000'000u)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
}

std::uint8_t WindowBackend::read_key(const Screen& screen, KeyWait why) {
  clock_.stop();  // a wait for a key has no length to keep
  take_events();
  // The cursor blinks where a line is typed.
  const bool line = why != KeyWait::key;
  bool cursor_on = true;
  std::uint64_t next_blink = now_ns() + kBlinkMs * 1'000'000u;
  present(screen, line);
  while (keys_.empty()) {
    int timeout = speaker_.rest();
    if (timeout == 0) timeout = -1;
    if (line) {
      const std::uint64_t now = now_ns();
      const int to_blink =
          now >= next_blink ? 0 : static_cast<int>((next_blink - now) / 1'000'000u);
      timeout = timeout < 0 ? to_blink : std::min(timeout, to_blink);
    }
    wait_events(timeout);
    if (line && now_ns() >= next_blink) {
      cursor_on = !cursor_on;
      next_blink += kBlinkMs * 1'000'000u;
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
  const auto deadline =
      static_cast<std::uint64_t>(clock_.delay_end(static_cast<std::int64_t>(now_ns()), ms));
  present(screen, false);
  take_events();
  for (std::uint64_t now = now_ns(); now < deadline; now = now_ns()) {
    const std::uint64_t left_ms = (deadline - now) / 1'000'000u;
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
  if (speaker_.opening()) {
    present(screen, false);
    speaker_.wait_open();  // the game's clock goes on once it has
  }
  speaker_.on(hz, clock_.moment(static_cast<std::int64_t>(now_ns())));
  present(screen, false);
}

void WindowBackend::tone_off() {
  speaker_.on(0, clock_.moment(static_cast<std::int64_t>(now_ns())));
}

void WindowBackend::finish(const Screen& screen) {
  speaker_.off();
  present(screen, false);
}

void WindowBackend::wait_after_end() {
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

FileResult WindowBackend::store_file(const char* name, const std::uint8_t* bytes,
                                     std::size_t size) {
  return has_data_folder_ ? data_.store(name, bytes, size) : FileResult::unwritable;
}

FileResult WindowBackend::fetch_file(const char* name, FileSink& sink) {
  return has_data_folder_ ? data_.fetch(name, sink) : FileResult::not_found;
}

}  // namespace vornula::window
