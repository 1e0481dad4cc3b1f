// The far side of the console: what shows the screen, takes the keys and
// sounds the speaker. Back ends (the real terminal, the transcript, the
// virtual console of the tests) implement it; game code never sees it.
#pragma once

#include <cstdint>

#include "screen.h"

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
};

}  // namespace vornula
