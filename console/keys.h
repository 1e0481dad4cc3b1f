// The PC keyboard as the games read it: one CP437 code per read, an
// extended key as 0 followed by its scan code on the next read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vornula {

namespace key {
// NOLINTBEGIN(readability-identifier-naming): values read as key::enter
// are named as enumerators are
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t tab = 9;
inline constexpr std::uint8_t escape = 27;
inline constexpr std::uint8_t extended = 0;  // the first half of an extended key
// NOLINTEND(readability-identifier-naming)
}  // namespace key

// Scan codes, the second half of an extended key.
namespace scan {
// NOLINTBEGIN(readability-identifier-naming): as key's
inline constexpr std::uint8_t up = 72, down = 80, left = 75, right = 77;
inline constexpr std::uint8_t home = 71, end = 79, page_up = 73, page_down = 81;
inline constexpr std::uint8_t insert = 82, del = 83;
inline constexpr std::uint8_t f1 = 59;  // F1–F10 are 59–68
inline constexpr std::uint8_t f11 = 133, f12 = 134;
// NOLINTEND(readability-identifier-naming)
}  // namespace scan

// The scan code of Alt with `c` (Alt-A is 30, Alt-1 is 120), or -1.
int alt_scan_code(char32_t c);

// The keyboard buffer: keys typed while the game is busy (a tone, a delay)
// wait here in order. Fixed size, no allocation.
class KeyQueue {
 public:
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  std::size_t room() const { return kCapacity - count_; }
  // A full buffer drops the key, as a PC's keyboard buffer does.
  void push(std::uint8_t code);
  // Both halves or, in a full buffer, neither: a lone 0 would turn the
  // next key into a scan code.
  void push_extended(std::uint8_t scan_code) {
    if (count_ + 2 > kCapacity) return;
    push(key::extended);
    push(scan_code);
  }
  std::uint8_t pop();
  void clear() { head_ = count_ = 0; }

 private:
  static constexpr std::size_t kCapacity = 512;
  std::uint8_t codes_[kCapacity] = {};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

// Turns a byte stream (a pipe, a test script) into keys: LF, CR and CR LF
// give one Enter; a UTF-8 character gives its CP437 code, or nothing where
// CP437 lacks it; every other byte is itself (so 0 then 72 is Up).
class ByteKeyDecoder {
 public:
  void feed(std::uint8_t byte, KeyQueue& out);
  // End of input: an unfinished UTF-8 sequence gives nothing.
  void finish() { pending_ = 0; }

 private:
  void feed_utf8(std::uint8_t byte, KeyQueue& out);

  bool after_cr_ = false;
  char32_t partial_ = 0;
  int pending_ = 0;  // continuation bytes still expected
};

}  // namespace vornula
