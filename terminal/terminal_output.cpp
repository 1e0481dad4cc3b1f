#include "terminal/terminal_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>

#include "services/game_clock.h"
#include "terminal/signals.h"

namespace vornula::terminal {

namespace {

// While leaving, a terminal that reads nothing for this long is given up:
// the game ends at once, with as much of its farewell as got out.
constexpr int kLeavingWaitMs = 250;

// Standard output's terminal, opened afresh: a description of the game's
// own, whose flags are the game's to set without touching the shell's.
int open_own_description() {
  int fd = ::open("/proc/self/fd/1", O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0 || errno == EMFILE || errno == ENFILE) return fd;
  if (const char* name = ::ttyname(STDOUT_FILENO))
    fd = ::open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  return fd;
}

}  // namespace

bool TerminalOutput::open() {
  stalled_ = false;
  fd_ = open_own_description();
  if (fd_ < 0 && errno != EMFILE && errno != ENFILE) {
    // No way to the device by name: standard output's own description is
    // made non-blocking for the game's time, and given back as it was.
    fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (fd_ >= 0) {
      saved_flags_ = ::fcntl(fd_, F_GETFL);
      ::fcntl(fd_, F_SETFL, saved_flags_ | O_NONBLOCK);
    }
  }
  if (fd_ < 0) return false;
  drawn_ = ::memfd_create("vornula-screen", MFD_CLOEXEC);
  if (drawn_ >= 0) drawing_ = ::fdopen(drawn_, "w");
  if (drawing_ == nullptr) {
    const int error = errno;
    close();
    errno = error;
    return false;
  }
  std::setvbuf(drawing_, nullptr, _IONBF, 0);
  return true;
}

void TerminalOutput::close() {
  if (drawing_ != nullptr) {
    std::fclose(drawing_);
  } else if (drawn_ >= 0) {
    ::close(drawn_);
  }
  drawing_ = nullptr;
  drawn_ = -1;
  if (fd_ >= 0) {
    if (saved_flags_ >= 0) ::fcntl(fd_, F_SETFL, saved_flags_);
    ::close(fd_);
  }
  fd_ = -1;
  saved_flags_ = -1;
}

Sent TerminalOutput::flush(Patience patience) {
  if (drawn_ < 0) return Sent::all;
  const off_t size = ::lseek(drawn_, 0, SEEK_CUR);
  Sent sent = Sent::all;
  char chunk[16 * 1024];
  for (off_t at = 0; at < size && sent == Sent::all;) {
    const auto want = static_cast<std::size_t>(std::min<off_t>(size - at, sizeof chunk));
    const ssize_t n = ::pread(drawn_, chunk, want, at);
    if (n <= 0) break;
    sent = send(chunk, static_cast<std::size_t>(n), patience);
    at += n;
  }
  // The library writes at the file's offset: back to an empty file.
  if (size > 0 && ::ftruncate(drawn_, 0) == 0) ::lseek(drawn_, 0, SEEK_SET);
  return sent;
}

Sent TerminalOutput::send(const char* data, std::size_t size, Patience patience) {
  if (fd_ < 0) return Sent::gone;
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n > 0) {
      data += n;
      size -= static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return Sent::gone;
    Sent why = Sent::all;
    if (!wait_for_room(patience, why)) return why;
  }
  return Sent::all;
}

bool TerminalOutput::wait_for_room(Patience patience, Sent& why) {
  // Once a terminal has been given up, the rest of the leaving waits no more.
  if (patience == Patience::bounded && stalled_) {
    why = Sent::stalled;
    return false;
  }
  const std::int64_t start_ns = services::monotonic_ns();
  for (;;) {
    timespec left{};
    if (patience == Patience::bounded) {
      const long spent_ms = static_cast<long>((services::monotonic_ns() - start_ns) / 1'000'000);
      if (spent_ms >= kLeavingWaitMs) {
        stalled_ = true;
        why = Sent::stalled;
        return false;
      }
      left.tv_nsec = (kLeavingWaitMs - spent_ms) * 1'000'000L;
    }
    pollfd fds[2] = {{fd_, POLLOUT, 0}, {signal_fd(), POLLIN, 0}};
    const int ready = ::ppoll(fds, 2, patience == Patience::bounded ? &left : nullptr, nullptr);
    if (ready < 0 && errno != EINTR) {
      why = Sent::gone;
      return false;
    }
    // A signal that ends the game ends the wait; any other one stays
    // pending for the back end to act on.
    if (exit_code_for(peek_signals()) != 0) {
      why = Sent::interrupted;
      return false;
    }
    if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
      why = Sent::gone;
      return false;
    }
    if (fds[0].revents & POLLOUT) return true;
  }
}

}  // namespace vornula::terminal
