#include "terminal/transcript.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>

namespace vornula::terminal {

namespace {

// A stream left non-blocking (by a shell or a parent program) that has
// nothing for now is waited on, as a blocking one would be: only its end or
// an error is a failure.
bool waited(int fd, int error, short events) {
  if (error == EINTR) return true;
  if (error != EAGAIN && error != EWOULDBLOCK) return false;
  pollfd wait{fd, events, 0};
  while (::poll(&wait, 1, -1) < 0)
    if (errno != EINTR) return false;
  return true;
}

void write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && waited(fd, errno, POLLOUT)) continue;
    if (n <= 0) throw ConsoleFailure{kWriteFailure, "write"};
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace

void TranscriptBackend::write_out(const char* data, std::size_t size) {
  write_all(out_, data, size);
}

void TranscriptBackend::write_screen(const Screen& screen) {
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
    if (!keys_.empty()) return true;
  }
}

std::uint8_t TranscriptBackend::read_key(const Screen& screen, KeyWait why) {
  if (why != KeyWait::line_more) write_screen(screen);
  if (keys_.empty() && !fill_keys())
    throw ConsoleFailure{kReadFailure, why == KeyWait::key ? "read key" : "read line"};
  return keys_.pop();
}

}  // namespace vornula::terminal
