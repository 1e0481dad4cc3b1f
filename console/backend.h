// The far side of the console: what shows the screen, takes the keys,
// sounds the speaker and keeps the game's files. Back ends (the terminal,
// its transcript, the window, the web page and the tests' virtual console)
// implement it; game code never sees it.
#pragma once

#include <cstdint>

#include "console/catalog.h"
#include "console/files.h"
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

// The player's choice of language, where a back end lets them choose.
struct LanguageChoice {
  bool made = false;  // false: the program's language holds
  Language language = Language::finnish;
  // The game's texts in `language` where the program has none built in
  // (the served page fetches the English when it is first chosen); empty
  // otherwise.
  Catalog game_texts;
};

// Every method is the back end's own to give, so a back end that wraps
// another (one observing its waits) forwards each by construction.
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
  // The store that keeps the game's files, for as long as the back end
  // lives.
  virtual FileStore& files() = 0;
  // The sound switch, where the player can also turn it outside the game
  // (the web page's button): given whether the game's sounds are on, as
  // the game last left them, returns whether they are on now. A back end
  // without a switch of its own gives the game's state back.
  virtual bool sound_switch(bool game_on) = 0;
  // The language the player has chosen while the game ran, where the back
  // end lets them choose (the web page's button); the console reads it
  // when the game names its catalog and after every wait, so it is kept
  // by the back end during its waits and costs the game nothing to read
  // (a call out of the page's program would). A back end without a choice
  // of its own gives a choice not made.
  virtual LanguageChoice language_choice() const = 0;
};

}  // namespace vornula
