// The far side of the console: what shows the screen, takes the keys,
// sounds the speaker and keeps the game's files. Back ends (the terminal,
// its transcript, the window, the web page and the tests' virtual console)
// implement it; game code never sees it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/catalog.h"

#include "console/screen.h"

namespace vornula {

// Why the game waits for a key: a key read, or a key of a line read
// (the first one starts the line).
enum class KeyWait { key, line_start, line_more };

// An input or output failure of the console; it ends the program with the
// run time's report "Runtime error <code> at <place>.".
struct ConsoleFailure {
  int code;           // 100 a failed read, 101 a failed write
  const char* place;  // the operation, e.g. "read key"
};

inline constexpr int kReadFailure = 100;
inline constexpr int kWriteFailure = 101;

// What became of a file stored or fetched.
enum class FileResult {
  ok,
  not_found,   // there is no file of that name
  unreadable,  // it exists but cannot be read
  invalid,     // it was read but holds nothing the game can take
  unwritable,  // it could not be stored; the file is as it was
};

// No file the games keep is longer: a save is a few hundred bytes. A file
// that runs on beyond this before its reader has had enough is invalid,
// so a file that is endless to the reader (a sparse terabyte of blanks)
// is never read to its end.
inline constexpr std::size_t kLongestFile = std::size_t{1} << 20;

// Where a fetched file's bytes go, a piece at a time as they are read.
class FileSink {
 public:
  virtual ~FileSink() = default;
  // Returns false once nothing more of the file can matter.
  virtual bool take(const std::uint8_t* bytes, std::size_t size) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows `screen` and returns the next key (typed earlier keys first).
  // Throws ConsoleFailure when no key can be had.
  virtual std::uint8_t read_key(const Screen& screen, KeyWait why) = 0;
  // The speaker: sounds from tone_on until tone_off.
  virtual void tone_on(const Screen& screen, int hz) = 0;
  virtual void tone_off() = 0;
  // Blocks for `ms` milliseconds; the screen is shown meanwhile.
  virtual void delay(const Screen& screen, int ms) = 0;
  // The program ends: `screen` is its last picture.
  virtual void finish(const Screen& screen) = 0;
  // Replaces the file `name` with `bytes`, whole or not at all: on any
  // failure the old file stays as it was.
  virtual FileResult store_file(const char* name, const std::uint8_t* bytes, std::size_t size) = 0;
  // Hands the file `name` to `sink` until the sink has had enough or the
  // file ends; never waits for the file to be written.
  virtual FileResult fetch_file(const char* name, FileSink& sink) = 0;
  // The sound switch, where the player can also turn it outside the game
  // (the web page's button): given whether the game's sounds are on, as
  // the game last left them, returns whether they are on now. A back end
  // without a switch of its own gives the game's state back.
  virtual bool sound_switch(bool game_on) { return game_on; }
  // The language the player has chosen while the game ran, where the back
  // end lets them choose (the web page's button); the console reads it
  // when the game names its catalog and after every wait.
  struct LanguageChoice {
    bool made = false;  // false: the program's language holds
    Language language = Language::finnish;
    // The game's texts in `language` where the program has none built in
    // (the served page fetches the English when it is first chosen);
    // empty otherwise.
    Catalog game_texts;
  };
  const LanguageChoice& language_choice() const { return language_choice_; }

 protected:
  // Set by the back end during its waits, so that reading it costs the
  // game nothing (a call out of the page's program would).
  LanguageChoice language_choice_;
};

}  // namespace vornula
