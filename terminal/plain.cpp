#include "terminal/plain.h"

#include <langinfo.h>
#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include "console/cp437.h"
#include "console/game_end.h"
#include "services/deadly_signals.h"
#include "services/failure_report.h"
#include "services/spoken_backend.h"
#include "terminal/signals.h"
#include "terminal/streams.h"

namespace vornula::terminal {

namespace {

using services::monotonic_ns;

// Ctrl+R: the whole screen's words again.
constexpr std::uint8_t kRepeat = 0x12;
// The longest single wait within a delay: the kernel lets a poll's timeout
// run late by a thousandth of its length.
constexpr std::int64_t kLongestPollNs = 100'000'000;
// How long the rest of a character typed in several bytes may take.
constexpr int kCharacterRestMs = 50;

bool more_input_within(int fd, int ms) {
  pollfd wait{fd, POLLIN, 0};
  const timespec timeout{0, ms * 1'000'000L};
  return ppoll(&wait, 1, &timeout, nullptr) > 0 && (wait.revents & POLLIN);
}

}  // namespace

void PlainBackend::start() {
  // The C library takes a locale it could not read for one that is not
  // there: the words are then written in plain ASCII.
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  services::install_deadly_signal_handlers();
  install_signal_handlers();
  started_ = true;
  if (isatty(in_) && tcgetattr(in_, &saved_in_) == 0) {
    if (!isatty(out_) || tcgetattr(out_, &saved_out_) != 0) saved_out_ = saved_in_;
    // Every key as it comes and unechoed; Ctrl-C, Ctrl-Z and Ctrl-\ come as
    // keys too, and the game's lines still end as lines.
    raw_ = saved_in_;
    raw_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
    raw_.c_iflag &= ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ICRNL | INLCR | IGNCR);
    raw_.c_cc[VMIN] = 1;
    raw_.c_cc[VTIME] = 0;
    if (tcsetattr(in_, TCSANOW, &raw_) == 0) {
      terminal_ = true;
      services::arm_terminal_restore(out_, saved_in_, saved_out_, nullptr, 0);
    }
  }
  speaker_.open();
}

void PlainBackend::restore() {
  if (!started_) return;
  started_ = false;
  speaker_.off();
  speaker_.close();
  if (terminal_) {
    services::disarm_terminal_restore();
    tcsetattr(in_, TCSANOW, &saved_in_);
    terminal_ = false;
  }
  uninstall_signal_handlers();
}

void PlainBackend::write_out(const char* data, std::size_t size) { write_all(out_, data, size); }

// The words are the screen's glyphs, none of them a control character;
// where the terminal is not UTF-8 each is its nearest ASCII.
void PlainBackend::write_words(std::string_view utf8) {
  if (utf8_) {
    write_out(utf8.data(), utf8.size());
    return;
  }
  char ascii[Narration::kWordsBytes];
  std::size_t size = 0;
  for (std::size_t at = 0; at < utf8.size() && size < sizeof ascii;) {
    const char32_t c = next_utf8(utf8, at);
    if (c == '\n') {
      ascii[size++] = '\n';
      continue;
    }
    const int code = cp437_from_unicode(c);
    ascii[size++] = code < 0 ? '?' : cp437_to_ascii(static_cast<std::uint8_t>(code));
  }
  write_out(ascii, size);
}

void PlainBackend::say(std::string_view words, bool open_end) {
  if (words.empty()) return;
  end_open_line();
  write_words(words);
  if (open_end)
    open_line_ = true;
  else
    write_out("\n", 1);
}

void PlainBackend::end_open_line() {
  if (!open_line_) return;
  open_line_ = false;
  write_out("\n", 1);
}

// A character taken is echoed after those before it; where the line went
// back (a character rubbed out), it is written anew on a line of its own,
// as it now stands, since nothing here moves back over what was written.
void PlainBackend::echo_line(const Screen& screen) {
  const int row = screen.row();
  int from = echo_column_;
  if (row != echo_row_ || screen.column() < echo_column_) {
    end_open_line();
    from = 1;
  }
  char typed[kColumns * 4];
  std::size_t size = 0;
  for (int column = from; column < screen.column(); ++column)
    size += static_cast<std::size_t>(
        put_utf8(cp437_to_unicode(screen.at(column, row).code), typed + size));
  if (size > 0) {
    write_words({typed, size});
    open_line_ = true;
  }
  echo_row_ = row;
  echo_column_ = screen.column();
}

std::uint8_t PlainBackend::read_key(const Screen& screen, KeyWait why) {
  if (why == KeyWait::line_more) {
    echo_line(screen);
  } else {
    // The line being typed goes on after its prompt.
    say(narration_.hear(screen, true, language_), why == KeyWait::line_start);
    echo_row_ = screen.row();
    echo_column_ = screen.column();
  }
  clock_.stop();
  while (keys_.empty()) {
    if (input_gone_)
      throw ConsoleFailure{kReadFailure, why == KeyWait::key ? "read key" : "read line"};
    wait(screen, nullptr);
  }
  narration_.key_read();
  return keys_.pop();
}

void PlainBackend::tone_on(const Screen&, int hz) {
  tone_hz_ = hz;
  speaker_.on(hz, clock_.moment(monotonic_ns()));
}

void PlainBackend::tone_off() {
  tone_hz_ = 0;
  speaker_.on(0, clock_.moment(monotonic_ns()));
}

// What the titles and the tones show on the way is said as it comes.
void PlainBackend::delay(const Screen& screen, int ms) {
  const std::int64_t deadline = clock_.delay_end(monotonic_ns(), ms);
  say(narration_.hear(screen, false, language_), false);
  wait(screen, &deadline);
}

void PlainBackend::finish(const Screen& screen) {
  say(narration_.hear(screen, true, language_), false);
  end_open_line();
}

void PlainBackend::wait(const Screen& screen, const std::int64_t* deadline_ns) {
  for (;;) {
    act_on_signals();
    if (deadline_ns == nullptr && (!keys_.empty() || input_gone_)) return;
    timespec timeout{};
    if (deadline_ns != nullptr) {
      const std::int64_t left = std::min(*deadline_ns - monotonic_ns(), kLongestPollNs);
      if (left <= 0) return;
      timeout.tv_sec = left / 1'000'000'000;
      timeout.tv_nsec = left % 1'000'000'000;
    }
    // A full keyboard buffer is read again once the game has taken keys.
    const bool reading = !input_gone_ && keys_.room() >= kMostCodesPerInput;
    pollfd fds[2] = {{reading ? in_ : -1, POLLIN, 0}, {signal_fd(), POLLIN, 0}};
    if (ppoll(fds, 2, deadline_ns != nullptr ? &timeout : nullptr, nullptr) < 0) continue;
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) take_input(screen);
  }
}

void PlainBackend::take_input(const Screen& screen) {
  std::uint8_t bytes[64];
  const std::size_t most = std::min(sizeof bytes, keys_.room() / kMostCodesPerInput);
  const ssize_t n = ::read(in_, bytes, most);
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return;
  KeyQueue decoded;
  if (n <= 0) {
    input_gone_ = true;
    decoder_.end_of_burst(decoded);
  }
  for (ssize_t i = 0; i < n; ++i) {
    if (bytes[i] == kRepeat) {
      say(narration_.whole(screen), false);
      continue;
    }
    switch (decoder_.feed_byte(bytes[i], decoded)) {
      case TerminalKey::interrupt: throw GameEnd{exit_code_for(kInterrupt)};
      case TerminalKey::quit: throw GameEnd{exit_code_for(kQuit)};
      case TerminalKey::suspend: suspend(); break;
      case TerminalKey::keys: break;
    }
  }
  // An Escape alone is the Escape key once nothing comes with it.
  if (n > 0 && !(decoder_.mid_character() && more_input_within(in_, kCharacterRestMs)))
    decoder_.end_of_burst(decoded);
  while (!decoded.empty()) keys_.push(decoded.pop());
}

void PlainBackend::act_on_signals() {
  const unsigned bits = take_signals();
  if (bits == 0) return;
  if (bits & kHangUp) input_gone_ = true;
  if (const int code = exit_code_for(bits)) throw GameEnd{code};
  if (bits & kSuspend) suspend();
}

// Stopped as the shell's Ctrl-Z would stop it, with the terminal's own
// modes meanwhile; continued, the tone goes on.
void PlainBackend::suspend() {
  speaker_.off();
  if (terminal_) tcsetattr(in_, TCSANOW, &saved_in_);
  stop_self();
  if (terminal_) tcsetattr(in_, TCSANOW, &raw_);
  if (tone_hz_ != 0) speaker_.on(tone_hz_);
}

int run_plain(GameProgram program, Language language, services::Speech* speech) {
  // A reader that goes away makes the next write fail (Runtime error 101)
  // instead of killing the program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    PlainBackend plain(STDIN_FILENO, STDOUT_FILENO, language);
    plain.start();
    const Outcome outcome = services::run_said(plain, program, language, speech);
    plain.restore();
    return services::report(outcome);
  } catch (const std::exception& failure) {
    // The system failed the program (no memory, no resource).
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, failure.what());
    return 1;
  }
}

}  // namespace vornula::terminal
