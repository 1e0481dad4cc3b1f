/*
 * Partial writes are continued in a loop, and waited() decides from errno whether a failed one is
 * retried or thrown.
 */
#include "terminal/streams.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>

#include "console/backend.h"

namespace vornula::terminal {

bool waited(int fd, int error, short events) {
  if (error == EINTR) return true;
  if (error != EAGAIN && error != EWOULDBLOCK) return false;
  pollfd wait{fd, events, 0};
  // A hang-up or error also ends this unlimited poll, so the caller's retry meets it.
  while (::poll(&wait, 1, -1) < 0)
    if (errno != EINTR) return false;
  return true;
}

void write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && waited(fd, errno, POLLOUT)) continue;
    // Zero bytes written also throws, as retrying could loop forever.
    if (n <= 0) throw ConsoleFailure{kWriteFailure, "write"};
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace vornula::terminal
