/*
 * Starts a program in a pseudo-terminal, types to it, and mirrors what it writes in a libvterm
 * screen that tests can question. The constructor prepares the terminal and the mirror before it
 * forks, so no output is missed. From then on the mirror moves only when pump reads: the waiting
 * methods call it in a loop, while the plain queries see the state of the last pump. The program
 * also appends a record of its own screen to a dump file; records reads that back as the model,
 * and compare sets it against the mirror cell by cell.
 */
#include "tests/terminal/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "console/cp437.h"
#include "terminal/palette.h"

namespace vornula::test {

namespace {

// Three bytes for each cell (character, text colour, background), row by row, then the cursor's
// column and row.
constexpr std::size_t kRecordSize = kRows * kColumns * 3 + 2;

long now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// With eight colours the brightness moves out of the index and into the bold attribute, which
// compare checks apart: PC 12 becomes 12 & 7 = 4, ANSI 1, in bold.
int expected_fg(int pc, Depth depth) {
  if (depth == Depth::many) return terminal::nearest_xterm256(pc);
  if (depth == Depth::sixteen) return terminal::ansi_of(pc);
  return terminal::ansi_of(pc & 7);
}

int expected_bg(int pc, Depth depth) {
  return depth == Depth::many ? terminal::nearest_xterm256(pc) : terminal::ansi_of(pc);
}

std::string describe(const VTermColor& c) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return "default";
  if (VTERM_COLOR_IS_INDEXED(&c)) return std::to_string(c.indexed.idx);
  return "rgb";
}

// A cell left in a default colour never matches, whatever index it carries, so a colour the
// program failed to set is not taken for the right one.
bool is_index(const VTermColor& c, int index) {
  return !VTERM_COLOR_IS_DEFAULT_FG(&c) && !VTERM_COLOR_IS_DEFAULT_BG(&c) &&
         VTERM_COLOR_IS_INDEXED(&c) && c.indexed.idx == index;
}

}  // namespace

PtySession::PtySession(const std::string& program, const std::string& term,
                       const std::string& terminfo, const PtyLaunch& launch) {
  char dir_template[] = "/tmp/vornula-pty-XXXXXX";
  dir_ = ::mkdtemp(dir_template);
  dump_path_ = dir_ + "/screens.bin";
  winsize size{};
  size.ws_row = kRows;
  size.ws_col = kColumns;
  // The parent keeps the slave end open too: termios_unchanged asks it for the modes after the
  // program has gone, and before_ is taken here, ahead of the fork, as the state to return to.
  if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
  ::tcgetattr(slave_, &before_);
  int input_slave = -1;
  // Standard input gets a second terminal, so that closing its master takes away the input alone
  // while the output can still be read through master_. Raw mode passes the typed bytes on
  // unchanged and without echo.
  if (launch.input_apart) {
    if (::openpty(&input_master_, &input_slave, nullptr, nullptr, &size) != 0) std::abort();
    termios raw{};
    ::tcgetattr(input_slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(input_slave, TCSANOW, &raw);
  }
  vt_ = vterm_new(kRows, kColumns);
  vterm_set_utf8(vt_, 1);
  vs_ = vterm_obtain_screen(vt_);
  // libvterm keeps the pointer to callbacks_ and the user pointer, so both the table and this
  // object must stay in place as long as vt_ lives.
  callbacks_.settermprop = on_termprop;
  vterm_screen_set_callbacks(vs_, &callbacks_, this);
  // Without this libvterm keeps no second buffer, and the normal screen's text could not be told
  // from the game's after the exit.
  vterm_screen_enable_altscreen(vs_, 1);
  vterm_screen_reset(vs_, 1);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::setsid();
    ::ioctl(slave_, TIOCSCTTY, 0);
    ::dup2(input_slave >= 0 ? input_slave : slave_, 0);
    ::dup2(slave_, 1);
    ::dup2(slave_, 2);
    ::close(master_);
    // Only the test may hold the input's far end, or closing it would not
    // take the input away.
    if (input_master_ >= 0) ::close(input_master_);
    if (!launch.directory.empty() && ::chdir(launch.directory.c_str()) != 0) ::_exit(127);
    ::setenv("TERM", term.c_str(), 1);
    if (!terminfo.empty()) ::setenv("TERMINFO", terminfo.c_str(), 1);
    ::setenv("LC_ALL", launch.locale.c_str(), 1);
    // Without sound settings of its own, the speaker is silent.
    ::setenv("HOME", launch.home.empty() ? dir_.c_str() : launch.home.c_str(), 1);
    ::setenv("VORNULA_DEMO_DUMP", dump_path_.c_str(), 1);
    // putenv stores the pointer itself, not a copy; the strings belong to launch, which outlives
    // the execv. Coming after the setenv calls, an entry here can override TERM, HOME or the
    // others.
    for (const std::string& entry : launch.environment) ::putenv(const_cast<char*>(entry.c_str()));
    // The program starts with its standard streams alone, as from a shell:
    // whatever the test runner left open (ctest's pipes) would otherwise
    // count against a limit of open files that a test sets.
    ::close_range(3, ~0U, 0);
    // Runs last before the exec, so a limit set here binds the program and not the test runner.
    if (launch.in_child != nullptr) launch.in_child();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : launch.arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  if (input_slave >= 0) ::close(input_slave);
}

PtySession::~PtySession() {
  // pid_ is -1 once the program has been reaped, so a process that later got the same number is
  // never killed.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  vterm_free(vt_);
  close_input();
  ::close(master_);
  ::close(slave_);
  ::unlink(dump_path_.c_str());
  ::rmdir(dir_.c_str());
}

// Called from within vterm_input_write, so both flags change as pump feeds the mirror.
int PtySession::on_termprop(VTermProp prop, VTermValue* value, void* user) {
  if (prop == VTERM_PROP_CURSORVISIBLE)
    static_cast<PtySession*>(user)->cursor_visible_ = value->boolean;
  if (prop == VTERM_PROP_ALTSCREEN)
    static_cast<PtySession*>(user)->alternate_screen_ = value->boolean;
  return 1;
}

void PtySession::send(const std::string& bytes) {
  const int to = input_master_ >= 0 ? input_master_ : master_;
  // A write to a terminal may take only part of a long script.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(to, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
}

// Resetting the descriptor makes a second call harmless, as when the destructor follows a test
// that already closed the input.
void PtySession::close_input() {
  if (input_master_ >= 0) ::close(input_master_);
  input_master_ = -1;
}

// Reads for the whole of ms, even after output has come, and returns early only on an error or a
// hang-up. The loop ends before left goes negative, because poll would take a negative timeout as
// waiting for ever.
void PtySession::pump(int ms) {
  const long end = now_ms() + ms;
  for (long left = ms; left >= 0; left = end - now_ms()) {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(left)) <= 0) return;
    char buffer[4096];
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return;
    output_.append(buffer, static_cast<std::size_t>(n));
    vterm_input_write(vt_, buffer, static_cast<std::size_t>(n));
  }
}

// Waits for at least one new record, then until 150 ms bring no further one, so keys that pass
// several waits are followed to the last. Three seconds bound both parts together, and running out
// of them is not reported.
void PtySession::step(const std::string& bytes) {
  const std::size_t before = records().size();
  send(bytes);
  const long end = now_ms() + 3000;
  while (records().size() <= before && now_ms() < end) pump(20);
  // Settled: no new wait for a while.
  for (std::size_t seen = records().size(); now_ms() < end; seen = records().size()) {
    pump(150);
    if (records().size() == seen) break;
  }
}

void PtySession::resize(int columns, int rows) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // The mirror changes size first: the ioctl sends the program SIGWINCH, and its redrawing must
  // meet a screen of the new size.
  vterm_set_size(vt_, rows, columns);
  ::ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::signal(int number) { ::kill(pid_, number); }

std::vector<ScreenRecord> PtySession::records() const {
  std::ifstream in(dump_path_, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<ScreenRecord> out;
  // A record caught half written at the end of the file is left out; a later call, which reads the
  // file afresh, finds it whole.
  for (std::size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
    ScreenRecord record;
    // Rebuild the screen cell by cell in the recorded colours.
    for (int row = 1; row <= kRows; ++row) {
      record.screen.move(1, row);
      for (int column = 1; column <= kColumns; ++column) {
        // Rows and columns count from 1 here: column 1 of row 2 starts kColumns * 3 bytes into the
        // record.
        const std::size_t i =
            at + static_cast<std::size_t>(((row - 1) * kColumns + column - 1) * 3);
        record.screen.set_text_colour(static_cast<unsigned char>(bytes[i + 1]));
        record.screen.set_background(static_cast<unsigned char>(bytes[i + 2]));
        if (row == kRows && column == kColumns) break;  // a put there would scroll
        record.screen.put(static_cast<unsigned char>(bytes[i]));
      }
    }
    record.column = static_cast<unsigned char>(bytes[at + kRecordSize - 2]);
    record.row = static_cast<unsigned char>(bytes[at + kRecordSize - 1]);
    out.push_back(record);
  }
  return out;
}

// Returns the first difference in words, or an empty string when the screens agree. The cursor is
// compared last, so a wrong cell hides a wrong cursor.
std::string PtySession::compare(const ScreenRecord& record, Depth depth) const {
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) {
      if (row == kRows && column == kColumns) continue;  // not rebuilt
      const Cell& want = record.screen.at(column, row);
      VTermScreenCell got{};
      vterm_screen_get_cell(vs_, VTermPos{row - 1, column - 1}, &got);
      // Code 0 in the model and an empty cell in libvterm both look blank, so each counts as a
      // space.
      const char32_t glyph = want.code == 0 ? U' ' : cp437_to_unicode(want.code);
      const char32_t shown = got.chars[0] == 0 ? U' ' : got.chars[0];
      const std::string where =
          "column " + std::to_string(column) + ", row " + std::to_string(row) + ": ";
      if (shown != glyph)
        return where + "shows U+" + std::to_string(shown) + ", the model U+" +
               std::to_string(glyph);
      if (!is_index(got.bg, expected_bg(want.bg, depth)))
        return where + "background " + describe(got.bg) + " for PC " + std::to_string(want.bg);
      if (glyph == U' ') continue;  // a blank's text colour is not seen
      if (!is_index(got.fg, expected_fg(want.fg, depth)))
        return where + "text colour " + describe(got.fg) + " for PC " + std::to_string(want.fg);
      if (got.attrs.bold != (depth == Depth::eight && want.fg >= 8)) return where + "bold is wrong";
    }
  // libvterm counts from 0 and the record from 1.
  const VTermPos at = cursor();
  if (at.row != record.row - 1 || at.col != record.column - 1)
    return "cursor at column " + std::to_string(at.col + 1) + ", row " + std::to_string(at.row + 1);
  return "";
}

// Compares once even when ms is 0; on a timeout the last difference found is the result.
std::string PtySession::wait_for(const ScreenRecord& record, Depth depth, int ms) {
  const long end = now_ms() + ms;
  std::string difference = compare(record, depth);
  while (!difference.empty() && now_ms() < end) {
    pump(20);
    difference = compare(record, depth);
  }
  return difference;
}

std::string PtySession::row_text(int row) const {
  std::string out;
  for (int column = 0; column < kColumns; ++column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vs_, VTermPos{row, column}, &cell);
    char utf8[4];
    out.append(utf8,
               static_cast<std::size_t>(put_utf8(cell.chars[0] == 0 ? U' ' : cell.chars[0], utf8)));
  }
  // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole row is
  // erased.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

int PtySession::row_of(const std::string& text) const {
  for (int row = 0; row < kRows; ++row)
    if (row_contains(row, text)) return row;
  return -1;
}

// Looks before it pumps, so text already on the mirror counts at once, even if it was there before
// the last keys were sent.
bool PtySession::wait_for_text(const std::string& text, int ms) {
  const long end = now_ms() + ms;
  while (row_of(text) < 0) {
    if (now_ms() > end) return false;
    pump(20);
  }
  return true;
}

std::string PtySession::screen_text() const {
  std::string out;
  for (int row = 0; row < kRows; ++row) out += row_text(row) + "\n";
  return out;
}

namespace {

// A death by signal is kept apart from an exit code that merely reports one: a program that
// catches SIGTERM and exits with 143 gives 143, one killed by it gives 1015.
int code_of(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

}  // namespace

// Reading while waiting matters, since a program blocked on a full terminal buffer would never
// exit. On a timeout the result is -1 and pid_ stays, so the destructor still ends the program.
int PtySession::wait_exit(int ms, bool reading) {
  const long end = now_ms() + ms;
  int status = 0;
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (now_ms() > end) return -1;
    if (reading) {
      pump(10);
    } else {
      ::usleep(10'000);
    }
  }
  pid_ = -1;
  // The last output may still lie in the terminal after the exit; the checks on the restored
  // screen need it in the mirror.
  pump(50);
  return code_of(status);
}

// Never waits for the program: -1 means it is still running or was reaped before.
int PtySession::exit_now() {
  int status = 0;
  if (pid_ <= 0 || ::waitpid(pid_, &status, WNOHANG) != pid_) return -1;
  pid_ = -1;
  pump(50);
  return code_of(status);
}

bool PtySession::termios_unchanged() const {
  termios after{};
  ::tcgetattr(slave_, &after);
  // Compares the mode flags and control characters, but not the line speeds.
  return after.c_iflag == before_.c_iflag && after.c_oflag == before_.c_oflag &&
         after.c_cflag == before_.c_cflag && after.c_lflag == before_.c_lflag &&
         std::memcmp(after.c_cc, before_.c_cc, sizeof after.c_cc) == 0;
}

VTermPos PtySession::cursor() const {
  VTermPos at{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &at);
  return at;
}

// Looks at the pen the next character would be written with, not at cells already on the screen.
bool PtySession::pen_is_default() const {
  VTermState* state = vterm_obtain_state(vt_);
  VTermValue fg{}, bg{}, bold{};
  vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &fg);
  vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &bg);
  vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &bold);
  return VTERM_COLOR_IS_DEFAULT_FG(&fg.color) && VTERM_COLOR_IS_DEFAULT_BG(&bg.color) &&
         !bold.boolean;
}

}  // namespace vornula::test
