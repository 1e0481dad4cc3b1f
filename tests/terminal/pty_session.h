// A program run in a pseudo-terminal whose output is read through a real
// terminal emulator (libvterm), next to the screen models the demo game
// records at its waits for a key.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <string>
#include <vector>

#include <vterm.h>

#include "console/screen.h"

namespace vornula::test {

enum class Depth { many, sixteen, eight };

struct ScreenRecord {
  Screen screen;  // cells only; the cursor is kept apart
  int column;
  int row;
};

// How the program is started, beyond its terminal.
struct PtyLaunch {
  std::string directory;  // its working directory; "" keeps ours
  // Standard input is a second pseudo-terminal (raw, so keys pass at once)
  // that is nobody's controlling terminal: taking it away with
  // close_input() makes the program's reads fail without a hang-up signal,
  // while the screen's terminal stays to be looked at.
  bool input_apart = false;
  std::string home;                      // HOME (the sound settings); "": a folder with none
  std::string locale = "C.UTF-8";        // LC_ALL
  void (*in_child)() = nullptr;          // run just before the program, e.g. to set limits
  std::vector<std::string> arguments;    // after the program's name
  std::vector<std::string> environment;  // "NAME=value", set after the rest
};

// Built with the sanitizers, whose run time reserves terabytes of address
// space and needs descriptors of its own to check memory.
constexpr bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#endif
#endif
  return false;
}

class PtySession {
 public:
  // Starts `program` with TERM=`term` (and TERMINFO when given) in an
  // 80×25 pseudo-terminal; the demo's records go to a file of our own.
  PtySession(const std::string& program, const std::string& term, const std::string& terminfo = {},
             const PtyLaunch& launch = {});
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void send(const std::string& bytes);
  // Reads the terminal's output for `ms` milliseconds.
  void pump(int ms);
  // Sends `bytes`, then waits until the program waits for a key again and
  // its output has settled.
  void step(const std::string& bytes);
  void resize(int columns, int rows);
  void signal(int number);
  pid_t pid() const { return pid_; }
  // Closes the far end of a separate standard input (see PtyLaunch).
  void close_input();

  std::vector<ScreenRecord> records() const;
  // "" when the emulated screen shows `record` in the colours of `depth`,
  // else the first difference.
  std::string compare(const ScreenRecord& record, Depth depth) const;
  // Pumps until compare() is "" or `ms` pass; returns the last compare().
  std::string wait_for(const ScreenRecord& record, Depth depth, int ms);
  std::string row_text(int row) const;  // 0-based, trailing blanks removed
  bool row_contains(int row, const std::string& text) const {
    return row_text(row).find(text) != std::string::npos;
  }
  // The row (0-based) that shows `text`, or -1.
  int row_of(const std::string& text) const;
  // Pumps until some row shows `text` or `ms` pass; false when it never did.
  bool wait_for_text(const std::string& text, int ms);
  std::string screen_text() const;  // every row, one a line
  // Every byte the program has written to its terminal so far.
  const std::string& output() const { return output_; }

  // Waits for the program to end; its exit code, or -1 when it does not
  // end within `ms` (it is then killed). Unless `reading`, the terminal's
  // output is left unread meanwhile, as a stalled connection leaves it.
  int wait_exit(int ms, bool reading = true);
  // The exit code as wait_exit() gives it once the program has ended, or
  // -1 while it runs; never waits.
  int exit_now();
  bool termios_unchanged() const;
  VTermPos cursor() const;
  bool cursor_visible() const { return cursor_visible_; }
  bool pen_is_default() const;
  bool alternate_screen() const { return alternate_screen_; }

 private:
  static int on_termprop(VTermProp prop, VTermValue* value, void* user);

  int master_ = -1;
  int slave_ = -1;
  int input_master_ = -1;
  pid_t pid_ = -1;
  termios before_{};
  std::string dir_;
  std::string dump_path_;
  VTerm* vt_ = nullptr;
  VTermScreen* vs_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  bool cursor_visible_ = true;
  bool alternate_screen_ = false;
  std::string output_;
};

}  // namespace vornula::test
