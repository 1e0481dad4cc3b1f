#include "window/display_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vornula::window {

namespace {

using Clock = std::chrono::steady_clock;

// A display that has not answered in this time is not going to: a local
// one answers in a millisecond, one over a slow network in well under it.
constexpr auto kAnswerWait = std::chrono::seconds(3);
// The descriptors a window takes while it plays: the display's connection
// and its extensions', the sound device's, the save file and its folder.
constexpr int kDescriptorsNeeded = 8;
// X's port for display 0 over TCP.
constexpr int kFirstTcpPort = 6000;

[[noreturn]] void cannot(const std::string& why) {
  throw std::runtime_error("cannot open a window: " + why);
}

bool out_of_descriptors(int error) { return error == EMFILE || error == ENFILE; }

// Takes as many descriptors as a window needs and gives them back.
void check_descriptors() {
  int taken[kDescriptorsNeeded];
  int count = 0;
  int error = 0;
  for (; count < kDescriptorsNeeded; ++count) {
    taken[count] = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (taken[count] < 0) {
      error = errno;
      break;
    }
  }
  for (int i = 0; i < count; ++i) ::close(taken[i]);
  if (out_of_descriptors(error)) cannot(std::strerror(error));
}

int milliseconds_until(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for `events` on `fd` until the deadline; false when it passed.
bool wait_for(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd ready{fd, events, 0};
    const int n = ::poll(&ready, 1, milliseconds_until(deadline));
    if (n > 0) return true;
    if (n == 0) return false;
    if (errno != EINTR) return true;  // the next step tells what went wrong
  }
}

enum class Answer { answered, silent, unreachable };

// Connects to the display, asks for the start of a session without any
// authorisation and waits for the first byte of whatever the server says
// (a refusal is an answer too).
Answer ask(const sockaddr* address, socklen_t length, Clock::time_point deadline) {
  const int fd = ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    if (out_of_descriptors(errno)) cannot(std::strerror(errno));
    return Answer::unreachable;
  }
  Answer answer = Answer::unreachable;
  int error = 0;
  socklen_t size = sizeof error;
  if (::connect(fd, address, length) == 0 || errno == EINPROGRESS) {
    if (!wait_for(fd, POLLOUT, deadline)) {
      answer = Answer::silent;
    } else if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
      // Little-endian, protocol 11.0, no authorisation's name or data.
      static constexpr unsigned char kSetup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
      unsigned char reply = 0;
      if (::send(fd, kSetup, sizeof kSetup, MSG_NOSIGNAL) == sizeof kSetup) {
        answer = !wait_for(fd, POLLIN, deadline) ? Answer::silent
                 : ::recv(fd, &reply, 1, 0) == 1 ? Answer::answered
                                                 : Answer::unreachable;
      }
    }
  }
  ::close(fd);
  return answer;
}

// The server's socket in the file system (and, on Linux, its twin in the
// abstract namespace, which the X library tries first).
Answer ask_local(const std::string& number, Clock::time_point deadline) {
  const std::string path = "/tmp/.X11-unix/X" + number;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() + 1 >= sizeof address.sun_path) return Answer::unreachable;
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
  std::memcpy(address.sun_path + 1, path.data(), path.size());
  Answer answer = ask(reinterpret_cast<const sockaddr*>(&address), length, deadline);
  if (answer != Answer::unreachable) return answer;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return ask(reinterpret_cast<const sockaddr*>(&address), sizeof address, deadline);
}

Answer ask_remote(const std::string& host, const std::string& number, Clock::time_point deadline) {
  // Only digits come here; a number past every port stays past them.
  const long display = std::min(std::strtol(number.c_str(), nullptr, 10), 100000L);
  const std::string port = std::to_string(kFirstTcpPort + display);
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return Answer::unreachable;
  Answer answer = Answer::unreachable;
  for (const addrinfo* at = found; at != nullptr && answer == Answer::unreachable; at = at->ai_next)
    answer = ask(at->ai_addr, at->ai_addrlen, deadline);
  ::freeaddrinfo(found);
  return answer;
}

bool only_digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// DISPLAY is "[host]:number[.screen]"; a host of "unix" (or none) is this
// machine's socket. Other forms (a socket's path) are left to the library.
void probe_x_display(const char* display) {
  const std::string name(display);
  const std::size_t colon = name.rfind(':');
  if (colon == std::string::npos || name[0] == '/') return;
  std::string host = name.substr(0, colon);
  std::string number = name.substr(colon + 1);
  const std::size_t dot = number.find('.');
  // The library takes a screen of -1 and then asks for the screen's
  // parts with windows that do not exist.
  if (dot != std::string::npos && number.compare(dot + 1, 1, "-") == 0)
    cannot("the display " + name + " names a negative screen");
  number = number.substr(0, dot);
  if (!only_digits(number) || host.find('/') != std::string::npos) return;
  const Clock::time_point deadline = Clock::now() + kAnswerWait;
  const Answer answer = host.empty() || host == "unix" ? ask_local(number, deadline)
                                                       : ask_remote(host, number, deadline);
  if (answer == Answer::silent) cannot("the display " + name + " does not answer");
}

bool set(const char* value) { return value != nullptr && value[0] != '\0'; }

}  // namespace

void probe_display() {
  check_descriptors();
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const char* display = std::getenv("DISPLAY");
  if (set(display) && (!set(driver) || std::strcmp(driver, "x11") == 0)) probe_x_display(display);
}

}  // namespace vornula::window
