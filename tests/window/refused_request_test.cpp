// What the window does when the display refuses one of its requests, in a
// process of the test's own: the library opens the display and the window
// as the program's do, the window's handlers are installed, and a request
// the display must refuse (a window of no width) goes out on the window's
// own connection.
// (Google Test before X's headers, whose macros would rename its words.)
#include <gtest/gtest.h>
// clang-format off
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
// clang-format on
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/window/child_output.h"
#include "tests/window/x_session.h"
#include "window/window_manager.h"

namespace vornula::test {
namespace {

struct Ended {
  int exit_code = -1;
  std::string err;
};

// In a child: the window opened on `display`, its handlers installed (and
// told that play has begun, when `playing`), then the refused request.
Ended refuse_a_request(const std::string& display, bool playing) {
  int err[2];
  if (::pipe2(err, O_CLOEXEC) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(err[1], STDERR_FILENO);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ::_exit(20);
    SDL_Window* window = SDL_CreateWindow("refused", 0, 0, 100, 100, 0);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) ::_exit(21);
    window::report_lost_display_as("the-window");
    if (playing) window::pass_over_refused_requests();
    XResizeWindow(info.info.x11.display, info.info.x11.window, 0, 0);
    XSync(info.info.x11.display, False);
    ::_exit(0);
  }
  ::close(err[1]);
  Ended ended;
  ended.err = read_until_closed(err[0]);
  ::close(err[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ended.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ended;
}

TEST(RefusedRequest, EndsTheOpeningWithOneLineAndIsPassedOverInPlay) {
  if (const std::string why = why_no_display(); !why.empty()) GTEST_SKIP() << why;
  const XSession x(640, 480);
  const Ended opening = refuse_a_request(x.display_name(), false);
  EXPECT_EQ(opening.exit_code, 1);
  EXPECT_EQ(opening.err.rfind("the-window: cannot open a window: the display refused a request: "
                              "BadValue",
                              0),
            0u)
      << opening.err;
  EXPECT_EQ(opening.err.find('\n'), opening.err.size() - 1) << opening.err;

  const Ended playing = refuse_a_request(x.display_name(), true);
  EXPECT_EQ(playing.exit_code, 0);
  EXPECT_EQ(playing.err, "");
}

}  // namespace
}  // namespace vornula::test
