/*
 * Turns typed input into the key codes the games read. The decoder takes a stream byte by byte,
 * keeps its place in a UTF-8 character or a CR LF pair between calls, and pushes finished codes
 * into a ring buffer that pop empties in order.
 */
#include "console/keys.h"

#include "console/cp437.h"

namespace vornula {

namespace {

// The rows of letters on the PC's keyboard, each from its first scan code.
constexpr struct {
  const char* letters;
  int first;
} kLetterRows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};

}  // namespace

// Scan codes run on along a row, so 's', second in the row from 30, is 31. Capitals are folded
// first.
int alt_scan_code(char32_t c) {
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  for (const auto& row : kLetterRows)
    for (int i = 0; row.letters[i] != 0; ++i)
      if (c == static_cast<char32_t>(row.letters[i])) return row.first + i;
  if (c >= '1' && c <= '9') return 120 + static_cast<int>(c - '1');
  if (c == '0') return 129;
  if (c == '-') return 130;
  if (c == '=') return 131;
  return -1;
}

void KeyQueue::push(std::uint8_t code) {
  if (count_ == kCapacity) return;
  codes_[(head_ + count_) % kCapacity] = code;
  ++count_;
}

// Call only when the queue is not empty: `count_` is unsigned and would wrap below zero.
std::uint8_t KeyQueue::pop() {
  const std::uint8_t code = codes_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return code;
}

void ByteKeyDecoder::feed(std::uint8_t byte, KeyQueue& out) {
  // The flag lasts for one byte only, so CR LF LF gives two Enters.
  const bool was_cr = after_cr_;
  after_cr_ = false;
  if (pending_ > 0 || byte >= 0x80) {
    feed_utf8(byte, out);
    return;
  }
  if (byte == '\r') {
    after_cr_ = true;
    out.push(key::enter);
  } else if (byte == '\n') {
    if (!was_cr) out.push(key::enter);
  } else {
    out.push(byte);
  }
}

void ByteKeyDecoder::feed_utf8(std::uint8_t byte, KeyQueue& out) {
  if (pending_ > 0) {
    if ((byte & 0xC0) != 0x80) {
      // A broken sequence gives nothing; the byte starts afresh.
      pending_ = 0;
      // With `pending_` cleared first, this call treats the byte as a new start instead of coming
      // back here.
      feed(byte, out);
      return;
    }
    partial_ = (partial_ << 6) | (byte & 0x3F);
    if (--pending_ == 0) {
      const int code = cp437_from_unicode(partial_);
      // The -1 for a missing glyph fails this test too.
      if (code >= 0x80) out.push(static_cast<std::uint8_t>(code));
    }
    return;
  }
  if ((byte & 0xE0) == 0xC0) {
    partial_ = byte & 0x1F;
    pending_ = 1;
  } else if ((byte & 0xF0) == 0xE0) {
    partial_ = byte & 0x0F;
    pending_ = 2;
  } else if ((byte & 0xF8) == 0xF0) {
    partial_ = byte & 0x07;
    pending_ = 3;
  }
  // A stray continuation or invalid lead byte gives nothing.
}

}  // namespace vornula
