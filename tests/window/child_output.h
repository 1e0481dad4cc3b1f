// What a child process writes to a pipe, read until it closes the pipe or
// has been silent for ten seconds (a hung child is then the caller's to
// end).
#pragma once

#include <poll.h>
#include <unistd.h>

#include <cstddef>
#include <string>

namespace vornula::test {

inline std::string read_until_closed(int fd) {
  std::string text;
  char chunk[512];
  for (pollfd ready{fd, POLLIN, 0}; ::poll(&ready, 1, 10'000) > 0;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n <= 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace vornula::test
