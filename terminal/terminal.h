// The back end for a real terminal (ncursesw): the 80×25 screen model is
// drawn at the top left whenever the game blocks, and only what changed
// since the last time is sent. Keys are decoded into the PC's codes;
// Ctrl-C and Ctrl-\ end the program (130, 131), Ctrl-Z suspends it; a
// resize is acted on at once, also in the middle of a tone or a delay.
// Whichever way the program ends, the terminal is left as it was found,
// with the last screen visible above the shell's prompt.
#pragma once

#include <termios.h>

#include <cstdint>

#include "console/backend.h"
#include "console/keys.h"
#include "console/screen.h"
#include "services/file_store.h"
#include "services/game_clock.h"
#include "terminal/key_decoder.h"
#include "terminal/speaker.h"
#include "terminal/terminal_output.h"

namespace vornula::terminal {

// The terminal's own words in each language (made from its translators'
// files): its notice of a window too small.
const Catalogs& catalogs();

class TerminalBackend final : public Backend {
 public:
  // The notice of a window too small is written in `language`.
  explicit TerminalBackend(Language language = Language::finnish) : language_(language) {}
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;
  ~TerminalBackend() override;

  // Takes over the terminal on standard input and output; false (with
  // nothing changed) when the terminal cannot place its cursor. Where the
  // system lacks what the terminal needs (descriptors, memory, a window
  // the terminal library can hold), it throws std::system_error with the
  // reason, the terminal given back first.
  bool start();

  std::uint8_t read_key(const Screen& screen, KeyWait why) override;
  void tone_on(const Screen& screen, int hz) override;
  void tone_off() override;
  void delay(const Screen& screen, int ms) override;
  void finish(const Screen& screen) override { restore(&screen); }
  // The game's files are files, named by their paths.
  FileStore& files() override { return files_; }
  bool sound_switch(bool game_on) override { return game_on; }
  LanguageChoice language_choice() const override { return {}; }

  // Gives the terminal back; with a screen, that screen stays visible
  // above the prompt. Safe to call more than once.
  void restore(const Screen* last);
  // The program is ending by exit() called within a library, which
  // unwinds nothing: the terminal is given back, and the last line the
  // library wrote on standard error is shown after it.
  void restore_for_exit();

 private:
  Language language_;
  enum class Depth { none, eight, sixteen, many };

  void take_over_stderr();
  void give_back_stderr();
  void make_leave_bytes();
  void present_first(const Screen& screen);
  void leave_library(const Screen* last);
  bool fits_window();
  void* start_library();  // the library's SCREEN
  [[noreturn]] void fail(int error);
  void set_modes();
  void give_back_modes();
  void fit_to_window();
  // Sends what the library has drawn; a signal that ends the game while
  // the terminal does not read ends it from here.
  void flush_output();
  void set_up_colours();
  void present(const Screen& screen);
  void draw_cell(int column, int row, const Cell& cell);
  void draw_notice();
  // Waits until a key is queued (no deadline) or the deadline passes;
  // acts on signals and resizes meanwhile.
  void wait(const Screen& screen, const std::int64_t* deadline_ns);
  void take_input(const Screen& screen);
  void act_on_key(TerminalKey event, KeyQueue& decoded, const Screen& screen);
  // True when bytes come within `ms` (false also when the input is gone).
  bool more_input_within(int ms);
  void act_on_signals(const Screen& screen);
  void resize(const Screen& screen);
  void suspend(const Screen& screen);
  void print_after_exit(const Screen& screen);
  void print_cell_colours(const Cell& cell);

  bool active_ = false;
  bool utf8_ = false;
  bool input_gone_ = false;
  bool terminal_gone_ = false;
  bool too_small_ = false;
  bool leaving_ = false;
  bool starting_ = false;  // until the first screen is drawn
  Depth depth_ = Depth::none;
  void* term_ = nullptr;    // the ncurses SCREEN
  termios saved_{};         // standard input's modes
  termios saved_screen_{};  // standard output's, where the modes are set
  termios raw_{};           // the game's own
  struct {
    char data[256];
    std::size_t size = 0;
  } leave_;  // the bytes that leave the game's screen
  int saved_stderr_ = -1;
  int stderr_aside_ = -1;  // standard error while the game owns the screen
  KeyQueue keys_;
  TerminalKeyDecoder decoder_;
  Screen shown_;
  bool shown_valid_ = false;
  int tone_hz_ = 0;
  services::GameClock clock_{Speaker::kSlackNs};
  Speaker speaker_;
  TerminalOutput output_;
  services::PathFileStore files_;
};

}  // namespace vornula::terminal
