/*
 * Plays a game over plain descriptors: a key read writes the screen out, then takes a key from a
 * queue refilled in blocks.
 */
#include "terminal/transcript.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>

#include "terminal/streams.h"

namespace vornula::terminal {

void TranscriptBackend::write_out(const char* data, std::size_t size) {
  write_all(out_, data, size);
}

void TranscriptBackend::write_screen(const Screen& screen) {
  // The two extra bytes hold the form feed and newline appended below.
  char text[Screen::kTextBytes + 2];
  std::size_t size = screen.write_text(text);
  text[size++] = '\f';
  text[size++] = '\n';
  write_out(text, size);
}

bool TranscriptBackend::fill_keys() {
  unsigned char buffer[256];
  for (;;) {
    const ssize_t n = ::read(in_, buffer, sizeof buffer);
    if (n < 0 && waited(in_, errno, POLLIN)) continue;
    if (n <= 0) {
      decoder_.finish();
      return false;
    }
    for (ssize_t i = 0; i < n; ++i) decoder_.feed(buffer[i], keys_);
    // Bytes that complete no key leave the queue empty, so reading goes on.
    if (!keys_.empty()) return true;
  }
}

std::uint8_t TranscriptBackend::read_key(const Screen& screen, KeyWait why) {
  if (why != KeyWait::line_more) write_screen(screen);
  // Keys left from an earlier block go first; input is read only once they run out.
  if (keys_.empty() && !fill_keys())
    throw ConsoleFailure{kReadFailure, why == KeyWait::key ? "read key" : "read line"};
  return keys_.pop();
}

}  // namespace vornula::terminal
