// The terminal in plain lines (--plain), for screen readers, braille
// displays and dumb terminals: at each wait what the narration says is
// written once, as lines of text, what the game waits at last. Nothing
// moves the cursor, nothing is coloured or drawn again, and no escape byte
// is ever written. Keys are single presses as the game reads them (on a
// terminal: no echo and no line editing of its own), but a line's typed
// characters are echoed as they come; Ctrl+R writes the whole screen's
// words again and never reaches the game. The speaker sounds as in the
// full-screen terminal.
#pragma once

#include <termios.h>

#include <cstdint>
#include <string_view>

#include "console/backend.h"
#include "console/keys.h"
#include "console/narration.h"
#include "console/run.h"
#include "services/file_store.h"
#include "services/game_clock.h"
#include "services/speech.h"
#include "terminal/key_decoder.h"
#include "terminal/speaker.h"

namespace vornula::terminal {

class PlainBackend final : public Backend {
 public:
  PlainBackend(int input_fd, int output_fd, Language language)
      : in_(input_fd), out_(output_fd), language_(language) {}
  PlainBackend(const PlainBackend&) = delete;
  PlainBackend& operator=(const PlainBackend&) = delete;
  ~PlainBackend() override { restore(); }

  // Takes the keys one at a time from a terminal on the input, and opens
  // the speaker.
  void start();
  // The terminal's modes as they were found, the speaker closed. Safe to
  // call more than once.
  void restore();

  std::uint8_t read_key(const Screen& screen, KeyWait why) override;
  void tone_on(const Screen& screen, int hz) override;
  void tone_off() override;
  void delay(const Screen& screen, int ms) override;
  void finish(const Screen& screen) override;
  FileStore& files() override { return files_; }
  bool sound_switch(bool game_on) override { return game_on; }
  LanguageChoice language_choice() const override { return {}; }

 private:
  // The words as lines; the last left open where `open_end` (a line being
  // typed goes on after it).
  void say(std::string_view words, bool open_end);
  void end_open_line();
  void write_words(std::string_view utf8);
  void write_out(const char* data, std::size_t size);
  // What the game has echoed of the line being typed since last time.
  void echo_line(const Screen& screen);
  // Until a key is queued (no deadline) or the deadline passes.
  void wait(const Screen& screen, const std::int64_t* deadline_ns);
  void take_input(const Screen& screen);
  void act_on_signals();
  void suspend();

  int in_;
  int out_;
  Language language_;
  bool started_ = false;
  bool terminal_ = false;  // the input is a terminal whose modes are set
  bool utf8_ = true;
  bool input_gone_ = false;
  bool open_line_ = false;
  int tone_hz_ = 0;
  int echo_row_ = 0;  // where the line being typed was last echoed to
  int echo_column_ = 0;
  termios saved_in_{};
  termios saved_out_{};
  termios raw_{};
  Narration narration_;
  KeyQueue keys_;
  TerminalKeyDecoder decoder_;
  services::GameClock clock_{Speaker::kSlackNs};
  Speaker speaker_;
  services::PathFileStore files_;
};

// Plays `program` in plain lines on standard input and output, said by
// `speech` too where there is one; the exit code.
int run_plain(GameProgram program, Language language, services::Speech* speech = nullptr);

}  // namespace vornula::terminal
