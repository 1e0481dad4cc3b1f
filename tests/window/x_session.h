// The window edition under a display of its own: an Xvfb server, the real
// program started on it, its window found, looked at pixel by pixel,
// resized and closed as a window manager would, and keys typed into it
// through the XTEST extension (xdotool).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "tools/pictures/screen_picture.h"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own name for Display

namespace vornula::test {

// Where the tests cannot run: an empty string when they can.
std::string why_no_display();

class XSession {
 public:
  // An Xvfb screen of `width`×`height`.
  XSession(int width, int height);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Starts `program` in `directory` with `env` ("NAME=value") added and
  // up to two arguments; waits for its window and gives it the keyboard.
  // False when no window came.
  bool start(const std::string& program, const std::string& directory,
             const std::vector<std::string>& env = {}, const char* argument = nullptr,
             const char* second_argument = nullptr);
  // The program's exit code once it ends within `seconds`; -1 otherwise
  // (it is then killed).
  int wait_exit(double seconds);

  struct Size {
    int width, height;
  };
  const std::string& display_name() const { return display_name_; }
  Size window_size();
  // Where the window's top left stands on the screen.
  Size window_position();
  // The window's class (WM_CLASS's second string) and its title (WM_NAME
  // as a standard reader takes it, in UTF-8).
  std::string window_class();
  std::string window_title();
  // The program's standard error so far.
  std::string errors();
  pictures::Image capture();
  void resize(int width, int height);
  // The window manager's close: WM_DELETE_WINDOW.
  void close_window();
  // Says on the display, as a window manager does, that one looks after
  // the windows (the program then asks it for full screen).
  void claim_window_manager();
  // Acts as a window manager on the program's next request for full screen
  // on (or off): the window takes the whole screen (or its size before).
  // False when no such request came within `seconds`.
  bool serve_full_screen_request(bool on, double seconds);
  // Types the bytes of a program's standard input (UTF-8 text, '\n' for
  // Enter, 0 and a scan code for an extended key), and xdotool key names.
  void type(const std::string& keys);
  void press(const std::string& key_names);
  // The display's keyboard layout, as setxkbmap sets it.
  void set_layout(const std::string& layout);
  // The display stops answering (its server stopped), or answers again.
  void freeze_display(bool frozen);
  // Sends `sig` to the program.
  void signal_program(int sig);

  // Waits up to `seconds` until the window shows `screen` at a whole
  // scale, centred on black; the last capture is kept for messages.
  bool wait_for(const Screen& screen, double seconds);
  // The scale at which the last capture showed the screen (0: none).
  int shown_scale() const { return shown_scale_; }

 private:
  void sync();

  pid_t server_ = -1;
  pid_t program_ = -1;
  int errors_ = -1;  // the program's standard error, read end
  std::string display_name_;
  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
  int shown_scale_ = 0;
  Size before_full_{0, 0};
};

// The picture of `screen` as the picture renderer draws it.
pictures::Image drawn(const Screen& screen);

// The scale at which `capture` shows `picture` centred on black, or 0.
int scale_shown(const pictures::Image& capture, const pictures::Image& picture);

}  // namespace vornula::test
