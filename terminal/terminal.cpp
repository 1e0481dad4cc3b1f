#include "terminal/terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <system_error>

#include "console/cp437.h"
#include "console/game_end.h"
#include "services/deadly_signals.h"
#include "services/game_clock.h"
#include "terminal/key_decoder.h"
#include "terminal/palette.h"
#include "terminal/signals.h"

// Last: the terminal library's macros (clear, move, …) must not meet the
// console's names.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace vornula::terminal {

namespace {

using services::monotonic_ns;
using std::int64_t;

// The rest of a character's bytes is waited for this long: they come
// together unless the line is slow.
constexpr int kCharacterRestMs = 50;

// A window beyond this is drawn at its top left like any larger one, and
// the terminal library is told only this much of it: what it keeps for a
// window grows with the window, and a window of 10 000 × 10 000 cells
// would need gigabytes. Beyond, the window stays as the clearing left it.
constexpr int kWidestWindow = 512;
constexpr int kTallestWindow = 256;

// The longest single wait within a delay.
constexpr int64_t kLongestPollNs = 20'000'000;

// The notice shown while the window is smaller than the screen.
constexpr const char* kNotice[] = {
    "Ikkuna on liian pieni.", "Peli tarvitsee vähintään", "80 x 25 merkkiä:",
    "suurenna ikkunaa,",      "niin peli jatkuu.",
};

SCREEN* as_screen(void* term) { return static_cast<SCREEN*>(term); }

// The back end holding the terminal, for an exit() called within a
// library (the terminal library ends the program when it runs out of
// memory). Process-wide, as exit() is.
TerminalBackend* backend_at_exit = nullptr;

extern "C" void restore_at_exit() {
  if (backend_at_exit != nullptr) backend_at_exit->restore_for_exit();
}

// The run time's own way out of a failure past mending (an exception
// where none may be thrown): it reports and aborts once the terminal is
// back.
std::terminate_handler terminate_reporter = nullptr;

[[noreturn]] void restore_at_terminate() {
  restore_at_exit();
  if (terminate_reporter != nullptr) terminate_reporter();
  std::abort();
}

// What is set aside of standard error is kept to this size: the last
// words are what count.
constexpr off_t kAsideLimit = 64 * 1024;

// The last line written to the file `fd`, with its line end, in `line`.
std::size_t last_line(int fd, char* line, std::size_t size) {
  const off_t end = lseek(fd, 0, SEEK_END);
  if (end <= 0) return 0;
  const off_t from = std::max<off_t>(0, end - static_cast<off_t>(size - 1));
  const ssize_t n = pread(fd, line, static_cast<std::size_t>(end - from), from);
  if (n <= 0) return 0;
  std::size_t stop = static_cast<std::size_t>(n);
  while (stop > 0 && line[stop - 1] == '\n') --stop;
  std::size_t start = stop;
  while (start > 0 && line[start - 1] != '\n') --start;
  if (start == stop) return 0;
  std::memmove(line, line + start, stop - start);
  line[stop - start] = '\n';
  return stop - start + 1;
}

// The bytes of the farewell printing, collected for one write.
struct OutBuffer {
  char data[kRows * kColumns * 40];
  std::size_t size = 0;
  void add(const char* text, std::size_t n) {
    n = std::min(n, sizeof data - size);
    std::memcpy(data + size, text, n);
    size += n;
  }
  void add(const char* text) {
    if (text != nullptr) add(text, std::strlen(text));
  }
};
OutBuffer farewell_out;

int add_to_farewell(int c) {
  const char byte = static_cast<char>(c);
  farewell_out.add(&byte, 1);
  return c;
}

void add_cap(const char* cap) {
  if (cap != nullptr && cap != reinterpret_cast<const char*>(-1)) tputs(cap, 1, add_to_farewell);
}

void add_cap(const char* cap, int colour) {
  if (cap != nullptr && cap != reinterpret_cast<const char*>(-1)) add_cap(tiparm(cap, colour));
}

// Bytes of the terminal's input are waiting to be read. Readable with none
// waiting means a read would meet the input's end or an error.
bool bytes_waiting() {
  int n = 0;
  return ioctl(STDIN_FILENO, FIONREAD, &n) == 0 && n > 0;
}

// Runs `step` (a lambda) where a fault after a failed allocation within
// the terminal library comes back as false; false too when an allocation
// failed without one (the library goes on with less than it needs). The
// step holds only references, so nothing is left undone when it is cut
// short.
template <typename Step>
bool has_memory_for(Step& step) {
  errno = 0;
  return services::survives_memory_fault(step) && errno != ENOMEM;
}

enum class Description { addressable, not_addressable, no_memory };

// Whether the terminal on standard output can put the cursor anywhere: a
// terminal that cannot (TERM=dumb) cannot show the screen. A description
// that could not be read for want of memory says nothing of the terminal.
Description read_description() {
  bool addressable = false;
  auto probe = [&addressable] {
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return;
    const char* cup = tigetstr("cup");
    addressable = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
    del_curterm(cur_term);
  };
  if (!has_memory_for(probe)) return Description::no_memory;
  return addressable ? Description::addressable : Description::not_addressable;
}

// The window's size as the library is told it (up to the bound above);
// false when the terminal does not know it.
bool window_size(int& tall, int& wide) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
    return false;
  tall = std::min<int>(size.ws_row, kTallestWindow);
  wide = std::min<int>(size.ws_col, kWidestWindow);
  return true;
}

// No descriptor can be opened: the process has used all it may.
bool out_of_descriptors() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
  return fd < 0 && (errno == EMFILE || errno == ENFILE);
}

void write_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone: nothing more to show
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace

bool TerminalBackend::start() {
  if (tcgetattr(STDIN_FILENO, &saved_) != 0 || tcgetattr(STDOUT_FILENO, &saved_screen_) != 0)
    return false;
  services::install_deadly_signal_handlers();
  // An exit() within a library, from here on, gives the terminal back.
  [[maybe_unused]] static const bool at_exit = [] {
    std::atexit(restore_at_exit);
    terminate_reporter = std::set_terminate(restore_at_terminate);
    return true;
  }();
  backend_at_exit = this;
  starting_ = true;
  leaving_ = false;
  // The C library takes a locale it could not read for want of memory for
  // one that is not there: a failed reading is tried once more.
  errno = 0;
  if (std::setlocale(LC_CTYPE, "") == nullptr && std::setlocale(LC_CTYPE, "") == nullptr &&
      errno == ENOMEM)
    fail(ENOMEM);
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // What the terminal library says while it reads the description is set
  // aside too: the reason shown is the program's own.
  take_over_stderr();
  // The library, too, takes a description it could not read for want of
  // memory for one that is not there: a terminal found wanting is read
  // once more.
  Description description = read_description();
  if (description == Description::not_addressable) description = read_description();
  switch (description) {
    case Description::no_memory: fail(ENOMEM);
    case Description::addressable: break;
    case Description::not_addressable:
      // A terminal that cannot place its cursor gets the transcript; one
      // whose description could not even be read for want of a
      // descriptor is a system that failed the program.
      if (out_of_descriptors()) fail(EMFILE);
      give_back_stderr();
      backend_at_exit = nullptr;
      starting_ = false;
      return false;
  }
  if (!install_signal_handlers() || !output_.open()) fail(errno);
  void* term = nullptr;
  auto open_library = [this, &term] { term = start_library(); };
  const bool had_memory = has_memory_for(open_library);
  if (term == nullptr) fail(out_of_descriptors() ? EMFILE : ENOMEM);
  term_ = term;
  active_ = true;
  if (!had_memory) fail(ENOMEM);
  set_modes();
  services::arm_terminal_restore(output_.fd(), saved_, saved_screen_, nullptr, 0);
  bool fits = true;
  auto set_up = [this, &fits] {
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);  // every byte whole: the decoder reads any charset
    nodelay(stdscr, TRUE);
    set_escdelay(50);
    curs_set(1);
    set_up_colours();
    fits = fits_window();
    make_leave_bytes();
  };
  if (!has_memory_for(set_up) || !fits) fail(ENOMEM);
  // From the first drawing on, a deadly signal leaves the screen too.
  services::arm_terminal_restore(output_.fd(), saved_, saved_screen_, leave_.data, leave_.size);
  speaker_.open();
  return true;
}

// The library draws into a file, which has no size to ask: it is told the
// window's (up to the bound above) in the variables it reads as it starts,
// which are then as they were. The window's size is the terminal's word,
// never stale variables of the environment (nor a LINES of 100 000).
// Called while the game has no other thread.
void* TerminalBackend::start_library() {
  static constexpr const char* kNames[2] = {"LINES", "COLUMNS"};
  char kept[2][32] = {};
  bool had[2] = {};
  for (int i = 0; i < 2; ++i)
    if (const char* value = std::getenv(kNames[i]); value != nullptr && std::strlen(value) < 32) {
      std::memcpy(kept[i], value, std::strlen(value) + 1);
      had[i] = true;
    }
  int told[2] = {};
  const bool known = window_size(told[0], told[1]);
  for (int i = 0; i < 2; ++i) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", told[i]);
    if (known) {
      setenv(kNames[i], text, 1);
    } else {
      unsetenv(kNames[i]);
    }
  }
  SCREEN* term = newterm(nullptr, output_.drawing(), stdin);
  for (int i = 0; i < 2; ++i) {
    if (had[i]) {
      setenv(kNames[i], kept[i], 1);
    } else {
      unsetenv(kNames[i]);
    }
  }
  return term;
}

// While the game owns the screen nothing else may write on it: what the
// libraries say on standard error is set aside, and shown only when one of
// them ends the program.
void TerminalBackend::take_over_stderr() {
  if (!isatty(STDERR_FILENO)) return;
  saved_stderr_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (saved_stderr_ < 0) fail(errno);
  stderr_aside_ = memfd_create("vornula-stderr", MFD_CLOEXEC);
  if (stderr_aside_ < 0) stderr_aside_ = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (stderr_aside_ < 0) fail(errno);
  dup2(stderr_aside_, STDERR_FILENO);
}

void TerminalBackend::give_back_stderr() {
  if (saved_stderr_ >= 0) {
    dup2(saved_stderr_, STDERR_FILENO);
    ::close(saved_stderr_);
    saved_stderr_ = -1;
  }
  if (stderr_aside_ >= 0) ::close(stderr_aside_);
  stderr_aside_ = -1;
}

// What leaves the game's screen when nothing else can be done: the
// attributes reset, the keypad as it was, the normal screen back and the
// cursor shown.
void TerminalBackend::make_leave_bytes() {
  farewell_out.size = 0;
  add_cap(exit_attribute_mode);
  add_cap(keypad_local);
  add_cap(exit_ca_mode);
  add_cap(cursor_normal);
  leave_.size = std::min(farewell_out.size, sizeof leave_.data);
  std::memcpy(leave_.data, farewell_out.data, leave_.size);
}

// The terminal given back as it was, and the reason to the caller.
void TerminalBackend::fail(int error) {
  restore(nullptr);
  throw std::system_error(error, std::generic_category(), "cannot take over the terminal");
}

// The terminal library draws into a file, so the modes it would set on a
// terminal are set here on the terminal that shows the screen: no echo, no
// signals or flow control from keys, every byte as it comes, and no
// translation of line ends either way.
void TerminalBackend::set_modes() {
  raw_ = saved_screen_;
  raw_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
  raw_.c_iflag &= ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ICRNL | INLCR | IGNCR);
  raw_.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  raw_.c_cc[VMIN] = 1;
  raw_.c_cc[VTIME] = 0;
  tcsetattr(STDOUT_FILENO, TCSANOW, &raw_);
}

// The library is told the window's size (up to the bound above); false
// when it cannot hold it.
bool TerminalBackend::fits_window() {
  int tall = 0, wide = 0;
  if (window_size(tall, wide) && (tall != LINES || wide != COLS) && resizeterm(tall, wide) != OK)
    return false;
  too_small_ = LINES < kRows || COLS < kColumns;
  return true;
}

// A window the library cannot hold ends the program with the reason.
void TerminalBackend::fit_to_window() {
  if (!fits_window()) fail(ENOMEM);
}

void TerminalBackend::flush_output() {
  const Sent sent = output_.flush(leaving_ ? Patience::bounded : Patience::until_signal);
  if (sent == Sent::gone) terminal_gone_ = true;
  if (sent != Sent::interrupted || leaving_) return;
  const unsigned bits = take_signals();
  if (bits & kHangUp) terminal_gone_ = input_gone_ = true;
  throw GameEnd{exit_code_for(bits)};
}

// While leaving, flush_output() waits on no signal and so has no GameEnd
// to throw. Whatever else might be thrown on the way must still not leave
// the destructor, which would end the program there and then with the
// terminal's modes not given back.
TerminalBackend::~TerminalBackend() {
  try {
    restore(nullptr);
  } catch (...) {
    if (active_) give_back_modes();
  }
}

void TerminalBackend::set_up_colours() {
  depth_ = Depth::none;
  if (!has_colors() || start_color() != OK) return;
  // Every cell is drawn in a pair of its own, so pair 0 is free to be the
  // terminal's own colours: the reset that ends each update is then short.
  use_default_colors();
  if (COLORS >= 16 && COLOR_PAIRS > 16 * 8) {
    depth_ = COLORS >= 256 ? Depth::many : Depth::sixteen;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 16; ++fg) {
        const int tf = depth_ == Depth::many ? nearest_xterm256(fg) : ansi_of(fg);
        const int tb = depth_ == Depth::many ? nearest_xterm256(bg) : ansi_of(bg);
        init_pair(static_cast<short>(1 + fg + 16 * bg), static_cast<short>(tf),
                  static_cast<short>(tb));
      }
  } else if (COLORS >= 8) {
    // Pair 0 is the terminal's own colours, so 63 pairs are left for the
    // 64 combinations: grey on grey, which nothing uses, shares the last.
    depth_ = Depth::eight;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 8; ++fg) {
        const int pair = 1 + fg + 8 * bg;
        if (pair < COLOR_PAIRS)
          init_pair(static_cast<short>(pair), static_cast<short>(ansi_of(fg)),
                    static_cast<short>(ansi_of(bg)));
      }
  }
  // Beyond the 80×25 screen a larger window is black too.
  cchar_t blank;
  const wchar_t space[2] = {L' ', 0};
  const short grey_on_black = depth_ == Depth::none ? 0 : 8;
  setcchar(&blank, space, A_NORMAL, grey_on_black, nullptr);
  wbkgrndset(stdscr, &blank);
}

void TerminalBackend::draw_cell(int column, int row, const Cell& cell) {
  attr_t attr = A_NORMAL;
  int pair = 0;
  switch (depth_) {
    case Depth::many:
    case Depth::sixteen: pair = 1 + cell.fg + 16 * cell.bg; break;
    case Depth::eight:
      pair = std::min(1 + (cell.fg & 7) + 8 * cell.bg, COLOR_PAIRS - 1);
      if (cell.fg >= 8) attr |= A_BOLD;
      break;
    case Depth::none:
      if (cell.fg >= 8) attr |= A_BOLD;
      if (cell.bg != 0) attr |= A_REVERSE;
      break;
  }
  const char32_t glyph =
      utf8_ ? cp437_to_unicode(cell.code) : static_cast<unsigned char>(cp437_to_ascii(cell.code));
  const wchar_t text[2] = {static_cast<wchar_t>(glyph), 0};
  cchar_t c;
  setcchar(&c, text, attr, static_cast<short>(pair), nullptr);
  // The bottom right cell reports an error (the cursor cannot move on) but
  // is drawn all the same.
  mvwadd_wch(stdscr, row - 1, column - 1, &c);
}

void TerminalBackend::draw_notice() {
  werase(stdscr);
  int row = 0;
  for (const char* line : kNotice) {
    if (row >= LINES) break;
    wmove(stdscr, row++, 0);
    const char* translated = catalogs().translate(language_, line);
    const std::string_view text = translated != nullptr ? translated : line;
    int column = 0;
    for (std::size_t pos = 0; pos < text.size() && column < COLS; ++column) {
      const char32_t c = next_utf8(text, pos);
      const int code = cp437_from_unicode(c);
      Cell cell{static_cast<std::uint8_t>(code < 0 ? '?' : code), 15, 0};
      draw_cell(column + 1, row, cell);
    }
  }
  wmove(stdscr, std::min(row, LINES - 1), 0);
}

void TerminalBackend::present(const Screen& screen) {
  if (!active_ || terminal_gone_) return;
  if (starting_) {
    present_first(screen);
    return;
  }
  if (too_small_) {
    draw_notice();
    wrefresh(stdscr);
    flush_output();
    return;
  }
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column)
      if (!shown_valid_ || !(shown_.at(column, row) == screen.at(column, row)))
        draw_cell(column, row, screen.at(column, row));
  shown_ = screen;
  shown_valid_ = true;
  wmove(stdscr, screen.row() - 1, screen.column() - 1);
  wrefresh(stdscr);
  flush_output();
}

// The first drawing is still the start: the library makes what it draws
// with (buffers, conversions) as it first draws, and a failure there ends
// the start with the reason, as one before it does. The first update
// paints the whole screen afresh; what the library compares screens with
// (the tables that find scrolled lines) it makes only at the next update,
// and faults on the null when one of them cannot be had. So a second
// update, with nothing changed and so nothing to send, makes them here.
void TerminalBackend::present_first(const Screen& screen) {
  auto draw = [this, &screen] {
    if (too_small_) {
      draw_notice();
    } else {
      for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column)
          draw_cell(column, row, screen.at(column, row));
      wmove(stdscr, screen.row() - 1, screen.column() - 1);
    }
    wrefresh(stdscr);
    wrefresh(stdscr);
  };
  if (!has_memory_for(draw)) fail(ENOMEM);
  shown_ = screen;
  shown_valid_ = !too_small_;
  starting_ = false;
  flush_output();
}

std::uint8_t TerminalBackend::read_key(const Screen& screen, KeyWait why) {
  present(screen);
  // Chatter set aside from standard error is kept short. Standard error
  // shares the file's offset, so it writes from the start again.
  if (stderr_aside_ >= 0 && lseek(stderr_aside_, 0, SEEK_CUR) > kAsideLimit) {
    if (ftruncate(stderr_aside_, 0) == 0) lseek(stderr_aside_, 0, SEEK_SET);
  }
  clock_.stop();
  while (keys_.empty() || too_small_) {
    if (input_gone_)
      throw ConsoleFailure{kReadFailure, why == KeyWait::key ? "read key" : "read line"};
    wait(screen, nullptr);
  }
  return keys_.pop();
}

// A switching falls where the game's clock stands, whenever its thread
// gets to it; what is drawn then is part of the next delay.
void TerminalBackend::tone_on(const Screen& screen, int hz) {
  const int64_t at = clock_.moment(monotonic_ns());
  present(screen);
  tone_hz_ = hz;
  speaker_.on(hz, at);
}

void TerminalBackend::tone_off() {
  tone_hz_ = 0;
  speaker_.on(0, clock_.moment(monotonic_ns()));
}

void TerminalBackend::delay(const Screen& screen, int ms) {
  const int64_t deadline = clock_.delay_end(monotonic_ns(), ms);
  present(screen);
  wait(screen, &deadline);
}

void TerminalBackend::wait(const Screen& screen, const int64_t* deadline_ns) {
  for (;;) {
    act_on_signals(screen);
    take_input(screen);
    if (deadline_ns == nullptr && ((!keys_.empty() && !too_small_) || input_gone_)) return;
    timespec timeout{};
    if (deadline_ns != nullptr) {
      // The kernel lets a poll's timeout run late by a thousandth of its
      // length: a delay waits in short steps, so a 3.5 s tone ends on time.
      const int64_t left = std::min(*deadline_ns - monotonic_ns(), kLongestPollNs);
      if (left <= 0) return;
      timeout.tv_sec = left / 1'000'000'000;
      timeout.tv_nsec = left % 1'000'000'000;
    }
    // A full keyboard buffer is read again once the game has taken keys:
    // the terminal keeps the rest meanwhile, so no key of a paste is lost.
    // What the library wrote while reading keys goes out before the wait.
    flush_output();
    const bool reading = !input_gone_ && keys_.room() >= kMostCodesPerInput;
    pollfd fds[2] = {{reading ? STDIN_FILENO : -1, POLLIN, 0}, {signal_fd(), POLLIN, 0}};
    if (ppoll(fds, 2, deadline_ns != nullptr ? &timeout : nullptr, nullptr) < 0) continue;
    // Only the input's end or an error is a failed read; keys that give
    // no code are just keys.
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) input_gone_ = true;
    if ((fds[0].revents & POLLIN) && !bytes_waiting()) input_gone_ = true;
  }
}

void TerminalBackend::take_input(const Screen& screen) {
  while (!input_gone_ && keys_.room() >= kMostCodesPerInput) {
    KeyQueue decoded;
    const int c = wgetch(stdscr);
    if (c == ERR) {
      if (decoder_.mid_character() && more_input_within(kCharacterRestMs)) continue;
      decoder_.end_of_burst(decoded);
      act_on_key(TerminalKey::keys, decoded, screen);
      return;
    }
    // The library's own word of a resize (it queues one after every
    // resizeterm): the signal has already been acted on.
    if (c == KEY_RESIZE) continue;
    const TerminalKey event = c >= KEY_MIN
                                  ? decoder_.feed_key(static_cast<unsigned>(c), decoded)
                                  : decoder_.feed_byte(static_cast<std::uint8_t>(c), decoded);
    act_on_key(event, decoded, screen);
  }
}

bool TerminalBackend::more_input_within(int ms) {
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  const timespec timeout{0, ms * 1'000'000L};
  return ppoll(&fd, 1, &timeout, nullptr) > 0 && (fd.revents & POLLIN) && bytes_waiting();
}

void TerminalBackend::act_on_key(TerminalKey event, KeyQueue& decoded, const Screen& screen) {
  switch (event) {
    case TerminalKey::interrupt: throw GameEnd{exit_code_for(kInterrupt)};
    case TerminalKey::quit: throw GameEnd{exit_code_for(kQuit)};
    case TerminalKey::suspend: suspend(screen); break;
    case TerminalKey::keys: break;
  }
  // Keys typed while the notice hides the screen answer nothing seen.
  if (too_small_) return;
  while (!decoded.empty()) keys_.push(decoded.pop());
}

void TerminalBackend::act_on_signals(const Screen& screen) {
  const unsigned bits = take_signals();
  if (bits == 0) return;
  if (bits & kHangUp) terminal_gone_ = input_gone_ = true;
  if (const int code = exit_code_for(bits)) throw GameEnd{code};
  if (bits & kSuspend) suspend(screen);
  if (bits & (kResize | kContinue)) resize(screen);
}

void TerminalBackend::resize(const Screen& screen) {
  fit_to_window();
  // Whatever the terminal shows now is unknown: draw everything again.
  werase(stdscr);
  clearok(curscr, TRUE);
  shown_valid_ = false;
  present(screen);
}

void TerminalBackend::suspend(const Screen& screen) {
  speaker_.off();
  endwin();
  flush_output();
  give_back_modes();
  stop_self();
  // Continued: the tone goes on, and the screen is drawn afresh (the window
  // may have changed meanwhile too).
  reset_prog_mode();
  tcsetattr(STDOUT_FILENO, TCSANOW, &raw_);
  if (tone_hz_ != 0) speaker_.on(tone_hz_);
  resize(screen);
}

// The modes as they were found. At once, not after the output has
// drained: a terminal that does not read would hold that forever, and what
// the game wrote has already been through the terminal's line ends.
void TerminalBackend::give_back_modes() {
  tcsetattr(STDOUT_FILENO, TCSANOW, &saved_screen_);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
}

void TerminalBackend::restore(const Screen* last) {
  if (backend_at_exit == this) backend_at_exit = nullptr;
  services::disarm_terminal_restore();
  // From here no wait for the terminal is longer than a moment, and none
  // is cut short by a signal: the terminal is being given back.
  leaving_ = true;
  speaker_.off();
  speaker_.close();
  if (active_) {
    if (starting_) {
      // A start that failed: the library may be half made, so it is left
      // alone, and what it drew (none of which has reached the terminal)
      // is dropped.
      give_back_modes();
    } else {
      leave_library(last);
    }
    term_ = nullptr;
    active_ = false;
  }
  starting_ = false;
  output_.close();
  give_back_stderr();
  uninstall_signal_handlers();
}

// The library ends its screen; a fault of its own there, after a failed
// allocation, leaves the screen by the bytes made for that.
void TerminalBackend::leave_library(const Screen* last) {
  if (last != nullptr && !too_small_) present(*last);
  const bool ended = services::survives_memory_fault([] { endwin(); });
  if (!ended) output_.send(leave_.data, leave_.size, Patience::bounded);
  flush_output();
  give_back_modes();
  if (ended && last != nullptr && !terminal_gone_) print_after_exit(*last);
  services::survives_memory_fault([this] { delscreen(as_screen(term_)); });
}

void TerminalBackend::restore_for_exit() {
  char words[512];
  std::size_t n = 0;
  if (starting_ && errno == ENOMEM) {
    // The library gave up for want of memory while the game started.
    const int written =
        std::snprintf(words, sizeof words, "%s: cannot take over the terminal: %s\n",
                      program_invocation_short_name, std::strerror(ENOMEM));
    n = written > 0 ? std::min(static_cast<std::size_t>(written), sizeof words - 1) : 0;
  } else if (stderr_aside_ >= 0) {
    n = last_line(stderr_aside_, words, sizeof words);
  }
  restore(nullptr);
  write_all(STDERR_FILENO, words, n);
}

void TerminalBackend::print_cell_colours(const Cell& cell) {
  add_cap(exit_attribute_mode);
  switch (depth_) {
    case Depth::many:
      add_cap(set_a_foreground, (nearest_xterm256(cell.fg)));
      add_cap(set_a_background, (nearest_xterm256(cell.bg)));
      break;
    case Depth::sixteen:
      add_cap(set_a_foreground, (ansi_of(cell.fg)));
      add_cap(set_a_background, (ansi_of(cell.bg)));
      break;
    case Depth::eight:
      if (cell.fg >= 8) add_cap(enter_bold_mode);
      add_cap(set_a_foreground, (ansi_of(cell.fg & 7)));
      add_cap(set_a_background, (ansi_of(cell.bg)));
      break;
    case Depth::none:
      if (cell.fg >= 8) add_cap(enter_bold_mode);
      if (cell.bg != 0) add_cap(enter_reverse_mode);
      break;
  }
}

// The game's screen lives on the terminal's alternate screen, which the
// terminal drops when the program ends; the last screen is printed again on
// the normal one, down to its last used row, so the farewell stays above the
// shell's prompt as it did on DOS.
void TerminalBackend::print_after_exit(const Screen& screen) {
  const auto blank = [](const Cell& c) { return (c.code == ' ' || c.code == 0) && c.bg == 0; };
  int last_row = screen.row() - 1;
  for (int row = kRows; row > last_row; --row)
    for (int column = 1; column <= kColumns; ++column)
      if (!blank(screen.at(column, row))) last_row = std::max(last_row, row);
  farewell_out.size = 0;
  add_cap(carriage_return);
  for (int row = 1; row <= last_row; ++row) {
    int end = kColumns;
    while (end > 0 && blank(screen.at(end, row))) --end;
    bool first = true;
    Cell pen{};
    for (int column = 1; column <= end; ++column) {
      const Cell& cell = screen.at(column, row);
      if (first || cell.fg != pen.fg || cell.bg != pen.bg) print_cell_colours(cell);
      first = false;
      pen = cell;
      char glyph[4];
      if (utf8_) {
        farewell_out.add(glyph,
                         static_cast<std::size_t>(put_utf8(cp437_to_unicode(cell.code), glyph)));
      } else {
        glyph[0] = cp437_to_ascii(cell.code);
        farewell_out.add(glyph, 1);
      }
    }
    add_cap(exit_attribute_mode);
    farewell_out.add("\n");
  }
  output_.send(farewell_out.data, farewell_out.size, Patience::bounded);
}

}  // namespace vornula::terminal
