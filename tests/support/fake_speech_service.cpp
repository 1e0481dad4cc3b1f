/*
 * Plays the service's side of the line protocol on one background thread, which polls a stop pipe,
 * the listening socket and the clients together. A client's bytes gather in its buffer and are cut
 * at CR LF; answer() turns each line into a reply and, where it counts, a record. The records and
 * the silent flag are shared with the test's thread under one mutex, and each record wakes
 * wait_until(). The constructor has the socket listening before the thread starts, so a client may
 * connect as soon as it returns.
 */
#include "tests/support/fake_speech_service.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vornula::test {

namespace {

// One client's connection: its unread bytes, and the text of a message
// while it is being sent.
struct Client {
  int fd;
  std::string input;
  bool in_text = false;
  std::string text;
};

// Only the line's letters are raised, so `word` must be given in capitals. The word must end at a
// space or the line's end: "set self" matches SET, "SETTING" does not.
bool starts_with_word(std::string_view line, std::string_view word) {
  if (line.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(line[i])) != word[i]) return false;
  return line.size() == word.size() || line[word.size()] == ' ';
}

void send_all(int fd, std::string_view reply) {
  while (!reply.empty()) {
    // MSG_NOSIGNAL makes a client that has hung up an error here instead of a SIGPIPE that would
    // end the test program.
    const ssize_t n = ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    reply.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Answers one line of a client's, as the service does. A message's text
// comes after SPEAK, line by line, up to a line of one dot (a line of the
// text that starts with a dot has it doubled).
std::string answer(Client& client, std::string_view line, int& next_id,
                   const std::function<void(std::string)>& record) {
  // Tested before any command, so a text line that reads CANCEL is spoken, not obeyed.
  if (client.in_text) {
    if (line == ".") {
      client.in_text = false;
      record("SAY " + client.text);
      const std::string id = std::to_string(next_id++);
      return "225-" + id + "\r\n225 OK MESSAGE QUEUED\r\n";
    }
    // The lone dot is tested on the raw line first, so ".." arrives here and becomes a text line
    // of one dot.
    if (line.substr(0, 2) == "..") line.remove_prefix(1);
    if (!client.text.empty()) client.text += '\n';
    client.text += line;
    return "";
  }
  if (starts_with_word(line, "SPEAK")) {
    client.in_text = true;
    client.text.clear();
    return "230 OK RECEIVING DATA\r\n";
  }
  if (starts_with_word(line, "CANCEL")) {
    record("CANCEL");
    return "210 OK CANCELED\r\n";
  }
  if (starts_with_word(line, "QUIT")) return "231 HAPPY HACKING\r\n";
  if (starts_with_word(line, "SET")) {
    const std::size_t language = line.find(" LANGUAGE ");
    if (language != std::string_view::npos) {
      // 10 is the length of " LANGUAGE ": "SET SELF LANGUAGE fi" records "LANGUAGE fi".
      record("LANGUAGE " + std::string(line.substr(language + 10)));
      return "201 OK LANGUAGE SET\r\n";
    }
    if (line.find(" CLIENT_NAME ") != std::string_view::npos) return "208 OK CLIENT NAME SET\r\n";
    return "200 OK\r\n";  // the voice's other settings, taken as they come
  }
  return "300 ERR UNKNOWN COMMAND\r\n";
}

}  // namespace

FakeSpeechService::FakeSpeechService(std::string socket_path)
    : socket_path_(std::move(socket_path)) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socket_path_.size() >= sizeof address.sun_path)
    throw std::runtime_error("socket path too long: " + socket_path_);
  std::memcpy(address.sun_path, socket_path_.c_str(), socket_path_.size() + 1);
  ::unlink(socket_path_.c_str());
  listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listening_ < 0 ||
      ::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listening_, 8) != 0 || ::pipe2(stop_pipe_, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot listen on " + socket_path_ + ": " + std::strerror(errno));
  thread_ = std::thread([this] { serve(); });
}

FakeSpeechService::~FakeSpeechService() {
  go_away();
  ::close(stop_pipe_[0]);
  ::close(stop_pipe_[1]);
}

void FakeSpeechService::go_away() {
  // A second call, such as the destructor's after a test's own, finds the thread already joined
  // and does nothing.
  if (!thread_.joinable()) return;
  const char stop = 's';
  [[maybe_unused]] const ssize_t n = ::write(stop_pipe_[1], &stop, 1);
  // serve() still polls the listening socket until it ends, so the join comes before the close.
  thread_.join();
  ::close(listening_);
  ::unlink(socket_path_.c_str());
}

void FakeSpeechService::fall_silent() {
  const std::lock_guard lock(mutex_);
  silent_ = true;
}

FakeSpeechService::Heard FakeSpeechService::heard() const {
  const std::lock_guard lock(mutex_);
  return heard_;
}

std::vector<std::chrono::steady_clock::time_point> FakeSpeechService::heard_times() const {
  const std::lock_guard lock(mutex_);
  return times_;
}

bool FakeSpeechService::wait_until(const std::function<bool(const Heard&)>& done,
                                   std::chrono::seconds limit) const {
  std::unique_lock lock(mutex_);
  // `done` runs with the mutex held: it must look at its argument and not call heard(), which
  // would lock the same mutex again.
  return changed_.wait_for(lock, limit, [&] { return done(heard_); });
}

bool FakeSpeechService::silenced() const {
  const std::lock_guard lock(mutex_);
  return silent_;
}

void FakeSpeechService::record(std::string what) {
  {
    // Both lists grow under one lock, which keeps their indexes matched for readers.
    const std::lock_guard lock(mutex_);
    heard_.push_back(std::move(what));
    times_.push_back(std::chrono::steady_clock::now());
  }
  changed_.notify_all();
}

void FakeSpeechService::serve() {
  std::vector<Client> clients;
  int next_id = 1;
  const std::function<void(std::string)> recorder = [this](std::string what) {
    record(std::move(what));
  };
  for (;;) {
    // Rebuilt each round: slot 0 is the stop pipe, slot 1 the listening socket, and client i
    // stands at i + 2.
    std::vector<pollfd> fds{{stop_pipe_[0], POLLIN, 0}, {listening_, POLLIN, 0}};
    for (const Client& c : clients) fds.push_back({c.fd, POLLIN, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents != 0) break;
    // The clients polled; one accepted now is heard from the next poll.
    const std::size_t polled = clients.size();
    if ((fds[1].revents & POLLIN) != 0) {
      const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) clients.push_back(Client{fd, {}, false, {}});
    }
    // Backwards, so that erasing a client shifts only those already handled or not polled, and i +
    // 2 stays right for the rest.
    for (std::size_t i = polled; i-- > 0;) {
      if (fds[i + 2].revents == 0) continue;
      Client& client = clients[i];
      char buffer[4096];
      const ssize_t n = ::recv(client.fd, buffer, sizeof buffer, 0);
      if (n <= 0) {
        ::close(client.fd);
        clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      client.input.append(buffer, static_cast<std::size_t>(n));
      // One read may hold several lines or part of one: after "CANCEL\r\nQU" the "QU" waits for
      // its end.
      for (std::size_t end; (end = client.input.find("\r\n")) != std::string::npos;) {
        const std::string line = client.input.substr(0, end);
        client.input.erase(0, end + 2);
        const std::string reply = answer(client, line, next_id, recorder);
        if (!silenced()) send_all(client.fd, reply);
      }
    }
  }
  for (const Client& c : clients) ::close(c.fd);
}

std::vector<std::string> said(const FakeSpeechService::Heard& heard) {
  std::vector<std::string> out;
  for (const std::string& h : heard)
    if (h.rfind("SAY ", 0) == 0) out.push_back(h.substr(4));
  return out;
}

std::string said_after_cancel(const FakeSpeechService::Heard& heard, std::size_t n) {
  std::size_t cancels = 0;
  std::string out;
  bool first = true;
  for (const std::string& h : heard) {
    if (h == "CANCEL") {
      // With n = 0 the texts before the first cancel are gathered; for SAY a, CANCEL, SAY b, SAY
      // c, n = 1 gives "b\nc".
      ++cancels;
    } else if (cancels == n && h.rfind("SAY ", 0) == 0) {
      if (!first) out += '\n';
      out += h.substr(4);
      first = false;
    }
  }
  return cancels < n ? "<no cancel yet>" : out;
}

}  // namespace vornula::test
