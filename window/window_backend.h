// The back end of a window of the game's own (SDL2): the screen drawn by
// the text mode's renderer at a whole-number scale (shrunk, on a display
// too small for it), centred on black whatever the window's size, only what changed sent to the
// display; keys from the window's keyboard; the speaker through SDL's audio; the game's files in
// the data folder. Waiting (for a key, a delay) waits on the window's events: nothing runs
// meanwhile but a line's blinking cursor.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "console/backend.h"
#include "console/catalog.h"
#include "console/keys.h"
#include "render/cell_painter.h"
#include "services/data_folder.h"
#include "services/game_clock.h"
#include "window/window_frame.h"
#include "window/window_signals.h"
#include "window/window_speaker.h"

namespace vornula::window {

// The window's own words in each language (made from its translators'
// files): its title once the game has ended.
const Catalogs& catalogs();

// An RGBA picture, 4 bytes a pixel, row by row.
struct WindowIcon {
  int width, height;
  const std::uint8_t* pixels;
};

class WindowBackend final : public Backend {
 public:
  WindowBackend() = default;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;
  ~WindowBackend() override { close(); }

  // Opens the window, of the class `name` (the program's name, which the
  // desktop entry names too); throws std::runtime_error saying why it
  // cannot.
  void open(const char* name, const char* title, const WindowIcon& icon);
  // The window goes, and the sound device with it.
  void close();

  std::uint8_t read_key(const Screen& screen, KeyWait why) override;
  void tone_on(const Screen& screen, int hz) override;
  void tone_off() override;
  void delay(const Screen& screen, int ms) override;
  void finish(const Screen& screen) override;
  // The game's files are in the data folder, found as the window opens;
  // without a home to keep it in, no file is stored and none is found.
  FileStore& files() override { return data_; }
  bool sound_switch(bool game_on) override { return game_on; }
  LanguageChoice language_choice() const override { return {}; }

  // The game has ended by itself: its last screen stays until a key is
  // pressed or the window is closed, and the title says so in `language`.
  void wait_after_end(Language language);

 private:
  // Draws `screen` and shows it when anything changed.
  void present(const Screen& screen, bool cursor);
  void show();
  void log_frame();
  void dress();
  // Waits for events until `timeout_ms` has passed (-1: until one comes),
  // then acts on every event there is.
  void wait_events(int timeout_ms);
  void take_events();
  void act_on(const SDL_Event& event);
  void on_key(const SDL_KeyboardEvent& press);
  void take_alt_key();
  void toggle_full_screen();
  void show_pointer(bool shown);
  void sleep_until(std::int64_t deadline_ns);
  void tell_of_silence();

  const char* name_ = "";
  const char* title_ = "";
  WindowIcon icon_{0, 0, nullptr};
  bool dressed_ = false;  // the icon and the least size, given after the first frame
  SDL_Window* window_ = nullptr;
  SDL_Point least_{0, 0};  // the window's least size
  render::CellPainter painter_;
  WindowFrame frame_;
  bool stale_ = true;  // the window needs drawing again
  services::GameClock clock_{WindowSpeaker::kSlackNs};
  KeyQueue keys_;
  bool skip_text_ = false;  // the next text belongs to a press taken already
  // A right Alt with a letter or digit, kept until it is known whether the
  // press types a character (AltGr) or is the PC's Alt key; 0: none.
  SDL_Keycode alt_key_ = 0;
  bool quit_ = false;  // closed, or Ctrl-C
  bool full_ = false;
  bool full_by_manager_ = false;   // the window manager made it full screen
  SDL_Rect windowed_{0, 0, 0, 0};  // where the window stood before it took the screen
  bool pointer_shown_ = true;
  WindowSignals signals_;
  WindowSpeaker speaker_;
  bool audio_hung_ = false;
  bool silence_told_ = false;
  services::DataFolder data_;
  // Where the moment of each frame shown is written, one a line, for the
  // benchmarks (VORNULA_PRESENT_LOG names the file).
  int present_log_ = -1;
};

}  // namespace vornula::window
