// The back end for when standard output is not a terminal: no escape
// sequences, only the screen as text. Before every key read (and at the
// start of a line read) the whole screen is written as 25 lines of UTF-8,
// trailing blanks removed, then a line holding a form feed; the last screen
// is written the same way. Keys are the bytes of standard input.
#pragma once

#include "console/backend.h"
#include "console/keys.h"
#include "services/file_store.h"

namespace vornula::terminal {

class TranscriptBackend : public Backend {
 public:
  TranscriptBackend(int input_fd, int output_fd) : in_(input_fd), out_(output_fd) {}

  std::uint8_t read_key(const Screen& screen, KeyWait why) override;
  // Delays and tones take no time and make no sound.
  void tone_on(const Screen&, int) override {}
  void tone_off() override {}
  void delay(const Screen&, int) override {}
  void finish(const Screen& screen) override { write_screen(screen); }
  // The game's files are files, named by their paths.
  FileStore& files() override { return files_; }
  bool sound_switch(bool game_on) override { return game_on; }
  LanguageChoice language_choice() const override { return {}; }

 protected:
  // Writes one screen and its closing form feed; a transcript that shows
  // more of each screen writes it its own way.
  virtual void write_screen(const Screen& screen);
  // All of `size` bytes to standard output, or the run time's write failure.
  void write_out(const char* data, std::size_t size);

 private:
  bool fill_keys();

  int in_;
  int out_;
  KeyQueue keys_;
  ByteKeyDecoder decoder_;
  services::PathFileStore files_;
};

}  // namespace vornula::terminal
