// The window edition as a player meets it, on a display of its own: the
// first screens pixel for pixel as the picture renderer draws them, whole
// games typed into the window, full screen and resizing at a whole scale,
// the ways out, the speaker's tones, and the saves in the data folder.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "console/run.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/replays/replay.h"
#include "tests/support/harness.h"
#include "tests/support/recorded_tones.h"
#include "tests/support/screen_search.h"
#include "tests/window/child_output.h"
#include "tests/window/x_session.h"
#include "virtual_console/virtual_console.h"

namespace vornula::test {
namespace {

namespace fs = std::filesystem;

// The display is 1920×1080, where the window opens at twice the screen.
constexpr int kDisplayWidth = 1920, kDisplayHeight = 1080;
constexpr int kInterruptExit = 130;

struct Game {
  const char* program;
  GameProgram play;
  const char* whole_game;  // its replay
  const char* name;        // the window's class
};
const Game kFirst{FIRST_WINDOW, ep1::play, "vornula1-whole-game", "vornula1-window"};
const Game kSecond{SECOND_WINDOW, ep2::play, "vornula2-whole-game", "vornula2-window"};
constexpr const char* kEndedTitle = "peli on päättynyt: mikä tahansa näppäin sulkee ikkunan";

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

replay::Replay replay_of(const std::string& name) {
  const fs::path path = fs::path(REPLAY_DIR) / (name + ".keys");
  return replay::parse_keys(read_file(path), name);
}

// Vornula 2 saved midway and quit, then loaded and played to the goal; the
// first half under the default name (the keys' own tests type letters).
struct SavedMidway {
  SavedMidway() {
    const replay::Replay saved = replay_of("vornula2-saved-and-loaded");
    first_half = saved.runs.at(0).keys;
    second_half = saved.runs.at(1).keys;
    const std::size_t name = first_half.find("Pää\n");
    if (name != std::string::npos) first_half.replace(name, std::string("Pää\n").size(), "\n");
  }
  std::string first_half, second_half;
};

// A folder of the test's own, removed at its end.
struct TempDir {
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "vornula-window-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
};

// The game played on the virtual console in `directory`, as the window
// should play it.
struct Played {
  Played(GameProgram play, const std::string& keys, const fs::path& directory,
         Language language = Language::finnish)
      : vc(keys) {
    const fs::path here = fs::current_path();
    fs::current_path(directory);
    run_game(vc, play, language);
    fs::current_path(here);
  }
  virtual_console::VirtualConsole vc;
};

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string why = why_no_display(); !why.empty()) GTEST_SKIP() << why;
    x = std::make_unique<XSession>(kDisplayWidth, kDisplayHeight);
  }
  void start(const Game& game, std::vector<std::string> env = {}, const char* argument = nullptr) {
    env.push_back("XDG_DATA_HOME=" + data.path.string());
    env.push_back("XDG_CONFIG_HOME=" + data.path.string());
    // Silent unless a test listens (the earlier setting wins).
    env.insert(env.begin(), "SDL_AUDIODRIVER=dummy");
    ASSERT_TRUE(x->start(game.program, "/", env, argument)) << "no window of " << game.program;
  }
  // The game plays its delays and tones in real time: a half game takes a
  // while.
  void expect_shows(const Screen& screen, double seconds = 90) {
    if (x->wait_for(screen, seconds)) return;
    const std::string shown = (fs::temp_directory_path() / "vornula-window-shown.png").string();
    pictures::write_png(x->capture(), shown);
    ADD_FAILURE() << "the window does not show (it shows " << shown << ")\n" << dump(screen);
  }
  TempDir data;
  TempDir scratch;
  std::unique_ptr<XSession> x;
};

// The desktop entry's StartupWMClass, by which a dock knows the window.
std::string startup_class(const std::string& game) {
  const std::string entry =
      read_file(fs::path(DESKTOP_DIR) / ("fi.vornula." + game.substr(0, 8) + ".desktop"));
  std::smatch found;
  return std::regex_search(entry, found, std::regex("\nStartupWMClass=([^\n]*)")) ? found[1].str()
                                                                                  : "";
}

// The title is the game's, and the tools that look for a window by its
// name find it (xprop, where it is installed, tells the type they read).
void expect_found_by_name(XSession& x) {
  const std::string title = x.window_title();
  EXPECT_TRUE(title == "Vornula" || title == "Vornula 2") << title;
  const std::string on = "DISPLAY=" + x.display_name() + " ";
  const std::string search = on + "xdotool search --name '^" + title + "$' >/dev/null";
  EXPECT_EQ(std::system(search.c_str()), 0) << "xdotool finds no window named " << title;
  if (std::system("command -v xprop >/dev/null") != 0) return;
  const std::string type = on + "xprop -name '" + title + "' WM_NAME | grep -q '^WM_NAME(STRING)'";
  EXPECT_EQ(std::system(type.c_str()), 0) << "WM_NAME is not of type STRING";
}

TEST_F(Window, FirstScreensAsThePicturesDrawThemAtTwiceTheSizeAndClosingIsCtrlC) {
  for (const Game* game : {&kFirst, &kSecond}) {
    SCOPED_TRACE(game->program);
    const Played played(game->play, "", scratch.path);
    start(*game);
    expect_shows(played.vc.snapshots().at(0).screen);
    EXPECT_EQ(x->shown_scale(), 2);
    EXPECT_EQ(x->window_size().width, 1440);
    EXPECT_EQ(x->window_size().height, 800);
    EXPECT_EQ(x->window_class(), game->name);
    EXPECT_EQ(startup_class(game->name), game->name);
    expect_found_by_name(*x);
    x->close_window();
    EXPECT_EQ(x->wait_exit(10), kInterruptExit);
  }
}

TEST_F(Window, PlaysInEnglishWhenToldRemembersItAndRefusesALanguageItDoesNotSpeak) {
  const Played played(kFirst.play, "", scratch.path, Language::english);
  start(kFirst, {}, "--language=en");
  expect_shows(played.vc.snapshots().at(0).screen);
  x->press("ctrl+c");
  EXPECT_EQ(x->wait_exit(10), kInterruptExit);
  // The next start, as the menu's plain entry makes it, remembers English.
  start(kFirst);
  expect_shows(played.vc.snapshots().at(0).screen);
  x->press("ctrl+c");
  EXPECT_EQ(x->wait_exit(10), kInterruptExit);
  // A mistake before any window opens: one line that names --help, exit code 2.
  FILE* told = ::popen((std::string(kSecond.program) + " --language=de 2>&1").c_str(), "r");
  ASSERT_NE(told, nullptr);
  char line[256] = {};
  const std::size_t size = std::fread(line, 1, sizeof line - 1, told);
  const int status = ::pclose(told);
  EXPECT_EQ(std::string(line, size),
            "vornula2-window: unknown language 'de' (fi or en); try 'vornula2-window --help'\n");
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

// A display that stops answering in the middle of a game holds the game
// inside the display's library: SIGTERM ends it all the same, by the
// signal itself, once the close has had its while (5 s).
TEST_F(Window, ADisplayThatStopsAnsweringStillLetsSigtermEndTheGame) {
  const Played played(kSecond.play, "", scratch.path);
  start(kSecond);
  expect_shows(played.vc.snapshots().at(0).screen);
  x->freeze_display(true);
  x->signal_program(SIGTERM);
  const int ended = x->wait_exit(20);
  x->freeze_display(false);
  EXPECT_EQ(ended, 128 + SIGTERM);
}

TEST_F(Window, CtrlCEndsTheProgramAsInTheTerminal) {
  const Played played(kSecond.play, "", scratch.path);
  start(kSecond);
  expect_shows(played.vc.snapshots().at(0).screen);
  x->press("ctrl+c");
  EXPECT_EQ(x->wait_exit(10), kInterruptExit);
}

// The game never sees the keys of full screen: had it read one, every
// later key of the whole game would answer the wrong question.
TEST_F(Window, FullScreenAndResizingKeepAWholeScaleAndTheGameItsKeys) {
  const std::string keys = replay_of(kFirst.whole_game).runs.at(0).keys;
  const Played played(kFirst.play, keys, scratch.path);
  const Screen& rules = played.vc.snapshots().at(0).screen;
  x->claim_window_manager();
  start(kFirst);
  expect_shows(rules);
  for (const char* toggle : {"F11", "alt+Return"}) {
    SCOPED_TRACE(toggle);
    x->press(toggle);
    ASSERT_TRUE(x->serve_full_screen_request(true, 5));
    expect_shows(rules);
    EXPECT_EQ(x->window_size().width, kDisplayWidth);
    EXPECT_EQ(x->shown_scale(), 2);
    x->press(toggle);
    ASSERT_TRUE(x->serve_full_screen_request(false, 5));
    expect_shows(rules);
    EXPECT_EQ(x->window_size().width, 1440);
  }
  // Sizes on the display (only what it shows can be looked at): a pixel
  // short of twice the screen is once, and a pixel over is twice.
  const struct {
    int width, height, scale;
  } sizes[] = {{1000, 700, 1}, {1439, 1000, 1}, {1440, 801, 2}, {1919, 1079, 2}};
  for (const auto& size : sizes) {
    x->resize(size.width, size.height);
    expect_shows(rules);
    EXPECT_EQ(x->shown_scale(), size.scale) << size.width << "×" << size.height;
  }
  x->type(keys);
  expect_shows(played.vc.final_screen());
  // The last screen stays until a key.
  x->press("space");
  EXPECT_EQ(x->wait_exit(10), 0);
}

TEST_F(Window, TheSecondGameWholeByKeysTypedIntoTheWindow) {
  const std::string keys = replay_of(kSecond.whole_game).runs.at(0).keys;
  const Played played(kSecond.play, keys, scratch.path);
  start(kSecond);
  x->type(keys);
  expect_shows(played.vc.final_screen());
  // The title changes once the game has returned, just after its last frame.
  for (int tries = 0; tries < 100 && x->window_title().find(kEndedTitle) == std::string::npos;
       ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NE(x->window_title().find(kEndedTitle), std::string::npos) << x->window_title();
  x->press("Return");
  EXPECT_EQ(x->wait_exit(10), 0);
}

// The title that says the game has ended is in the game's language.
TEST_F(Window, TheEndedTitleIsInTheLanguageOfTheGame) {
  const std::string keys = replay_of("vornula2-death-jump-into-the-crack").runs.at(0).keys;
  const Played played(kSecond.play, keys, scratch.path, Language::english);
  start(kSecond, {}, "--language=en");
  x->type(keys);
  expect_shows(played.vc.final_screen());
  constexpr const char* kInEnglish = "the game has ended: any key closes the window";
  for (int tries = 0; tries < 100 && x->window_title().find(kInEnglish) == std::string::npos;
       ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_NE(x->window_title().find(kInEnglish), std::string::npos) << x->window_title();
  x->press("Return");
  EXPECT_EQ(x->wait_exit(10), 0);
}

// With no window manager to ask, the window takes the display itself and
// gives it back: the same pictures, at the scale each size allows.
TEST_F(Window, FullScreenWithoutAWindowManagerTakesTheDisplayAndGivesItBack) {
  const Played played(kFirst.play, "", scratch.path);
  const Screen& rules = played.vc.snapshots().at(0).screen;
  start(kFirst);
  expect_shows(rules);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    x->press(round == 0 ? "F11" : "alt+Return");
    expect_shows(rules);
    EXPECT_EQ(x->window_size().width, kDisplayWidth);
    EXPECT_EQ(x->window_size().height, kDisplayHeight);
    EXPECT_EQ(x->shown_scale(), 2);
    x->press(round == 0 ? "F11" : "alt+Return");
    expect_shows(rules);
    EXPECT_EQ(x->window_size().width, 1440);
    EXPECT_EQ(x->window_size().height, 800);
  }
  x->close_window();
  EXPECT_EQ(x->wait_exit(10), kInterruptExit);
}

// `picture` at `width`×`height`, each pixel the mean of the picture's
// pixels under it, weighed by how much of each it covers.
pictures::Image shrunk(const pictures::Image& picture, int width, int height) {
  const double across = double(picture.width) / width, down = double(picture.height) / height;
  const auto overlap = [](double low, double high, int pixel) {
    return std::max(0.0, std::min(high, pixel + 1.0) - std::max(low, double(pixel)));
  };
  pictures::Image out{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double sum[3] = {0, 0, 0};
      for (int py = int(y * down); py < std::min(picture.height, int((y + 1) * down) + 1); ++py)
        for (int px = int(x * across); px < std::min(picture.width, int((x + 1) * across) + 1);
             ++px) {
          const double weight = overlap(y * down, (y + 1) * down, py) *
                                overlap(x * across, (x + 1) * across, px) / (across * down);
          const pictures::Rgb& p = picture.at(px, py);
          sum[0] += weight * p.r;
          sum[1] += weight * p.g;
          sum[2] += weight * p.b;
        }
      const auto level = [](double value) { return static_cast<std::uint8_t>(std::lround(value)); };
      out.pixels.push_back({level(sum[0]), level(sum[1]), level(sum[2])});
    }
  return out;
}

// Whether `capture`, smaller than `picture` one way or both, shows it
// whole at the largest size of its shape that fits, centred on black.
bool shows_shrunk(const pictures::Image& capture, const pictures::Image& picture) {
  if (capture.width == 0) return false;
  const bool narrow = capture.width * picture.height <= capture.height * picture.width;
  // (to the nearest pixel)
  const int width =
      narrow ? capture.width
             : (2 * capture.height * picture.width + picture.height) / (2 * picture.height);
  const int height =
      narrow ? (2 * capture.width * picture.height + picture.width) / (2 * picture.width)
             : capture.height;
  const pictures::Image want = shrunk(picture, width, height);
  const int left = (capture.width - width) / 2, top = (capture.height - height) / 2;
  // The averages may round apart by a step or two; a dropped row of a
  // letter, or a picture cut off, is far more.
  constexpr int kNear = 8;
  const auto near = [](int a, int b) { return std::abs(a - b) <= kNear; };
  for (int y = 0; y < capture.height; ++y)
    for (int x = 0; x < capture.width; ++x) {
      const int px = x - left, py = y - top;
      const bool inside = px >= 0 && py >= 0 && px < width && py < height;
      const pictures::Rgb want_here = inside ? want.at(px, py) : pictures::Rgb{0, 0, 0};
      const pictures::Rgb& got = capture.at(x, y);
      if (!near(got.r, want_here.r) || !near(got.g, want_here.g) || !near(got.b, want_here.b))
        return false;
    }
  return true;
}

// On a screen with no room for the 720×400 picture the window lies wholly
// on it and shows the whole picture shrunk, smoothed; full screen is the
// display's own size. A screen with room keeps the whole scale.
TEST_F(Window, OnAScreenTooSmallForThePictureTheWindowShrinksItToFit) {
  const Played played(kFirst.play, "", scratch.path);
  const pictures::Image title = drawn(played.vc.snapshots().at(0).screen);
  const struct {
    int width, height;       // the screen's
    int window_w, window_h;  // the window's as it opens
  } screens[] = {{640, 480, 640, 356}, {320, 200, 320, 178}, {800, 600, 720, 400}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + "×" + std::to_string(screen.height));
    x = std::make_unique<XSession>(screen.width, screen.height);
    start(kFirst);
    const auto shown_whole = [&] {
      for (int tries = 0; tries < 500; ++tries) {
        const pictures::Image capture = x->capture();
        if (shows_shrunk(capture, title) || scale_shown(capture, title) > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      const std::string file = (fs::temp_directory_path() / "vornula-window-shown.png").string();
      pictures::write_png(x->capture(), file);
      ADD_FAILURE() << "the window does not show the title whole (it shows " << file << ")";
      return false;
    };
    ASSERT_TRUE(shown_whole());
    const XSession::Size size = x->window_size(), at = x->window_position();
    EXPECT_EQ(size.width, screen.window_w);
    EXPECT_EQ(size.height, screen.window_h);
    EXPECT_GE(at.width, 0);
    EXPECT_GE(at.height, 0);
    EXPECT_LE(at.width + size.width, screen.width);
    EXPECT_LE(at.height + size.height, screen.height);

    x->press("alt+Return");
    for (int tries = 0; tries < 250 && x->window_size().width != screen.width; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(shown_whole());
    EXPECT_EQ(x->window_size().width, screen.width);
    EXPECT_EQ(x->window_size().height, screen.height);
    EXPECT_EQ(x->window_position().width, 0);
    EXPECT_EQ(x->window_position().height, 0);
    x->press("alt+Return");
    for (int tries = 0; tries < 250 && x->window_size().width == screen.width; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(shown_whole());
    EXPECT_EQ(x->window_size().width, screen.window_w);
    EXPECT_EQ(x->window_size().height, screen.window_h);
    x->close_window();
    EXPECT_EQ(x->wait_exit(10), kInterruptExit);
  }
}

// X11 gives AltGr as the right Alt, with the key's own symbol and the
// level-three character as its text: the character is what the name gets.
// Each is typed with the level-three shift held, however the display's
// layout places it (on a layout without it, the shifted digit's text comes
// with the right Alt all the same).
TEST_F(Window, AltGrsCharactersReachTheSavedName) {
  const std::string keys = replay_of("vornula2-saved-and-loaded").runs.at(0).keys;
  const std::string replayed_name = "Pää";
  const std::size_t name = keys.find(replayed_name + "\n");
  ASSERT_NE(name, std::string::npos);
  const std::string before = keys.substr(0, name);
  const std::string after = keys.substr(name + replayed_name.size());
  const Played played(kSecond.play, before + "Pa@£${[µßä" + after, scratch.path);
  const fs::path save = data.path / "vornula" / "vornula2.sav";
  start(kSecond);
  x->set_layout("fi");
  x->type(before + "Pa");
  for (const char* key : {"at", "sterling", "dollar", "braceleft", "bracketleft", "mu", "ssharp"})
    x->press(std::string("ISO_Level3_Shift+") + key);
  // A dead key still composes.
  x->press("dead_diaeresis");
  x->press("a");
  x->type(after);
  expect_shows(played.vc.final_screen());
  x->press("space");
  EXPECT_EQ(x->wait_exit(10), 0);
  // The name ends the file, in CP437.
  const std::string saved = read_file(save);
  EXPECT_TRUE(saved.ends_with("\nPa@\x9c${[\xe6\xe1\x84")) << saved;
}

// ALSA's own complaints never reach standard error: where no sound device
// opens, one line says so and the game plays on in silence.
TEST_F(Window, NoSoundDeviceIsOneLineOnStandardError) {
  const Played played(kFirst.play, "", scratch.path);
  start(kFirst, {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=/nonexistent/alsa.conf"});
  expect_shows(played.vc.snapshots().at(0).screen);
  x->close_window();
  EXPECT_EQ(x->wait_exit(10), kInterruptExit);
  // (A sanitized build's leak check reports after it.)
  const std::string errors = x->errors();
  EXPECT_EQ(errors.substr(0, errors.find('\n') + 1),
            "vornula1-window: no sound device: the game plays in silence\n");
  EXPECT_EQ(errors.find("ALSA"), std::string::npos) << errors;
}

// A window program run to its end with no display of the tests' own.
struct Ended {
  int exit_code = -1;  // 128 + the signal where one ended it
  std::string err;
  double seconds = 0;
};

Ended run_window(const std::vector<std::string>& env, rlim_t descriptors, int terminate_after_ms) {
  int err[2];
  if (::pipe2(err, O_CLOEXEC) != 0) return {};
  const auto began = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(err[1], STDERR_FILENO);
    for (const std::string& setting : env) ::putenv(const_cast<char*>(setting.c_str()));
    if (descriptors > 0) {
      // Only the standard three are left open, as from a shell.
      ::close_range(3, ~0u, 0);
      const rlimit limit{descriptors, descriptors};
      ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ::execl(FIRST_WINDOW, FIRST_WINDOW, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(err[1]);
  if (terminate_after_ms > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(terminate_after_ms));
    ::kill(child, SIGTERM);
  }
  Ended ended;
  // Ten seconds of silence at most, then the program is killed.
  ended.err = read_until_closed(err[0]);
  ::close(err[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ended.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  ended.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ended;
}

// A display that takes the connection and never answers: a socket where
// the X server's would be, listening, accepting, saying nothing.
class SilentDisplay {
 public:
  SilentDisplay() {
    ::mkdir("/tmp/.X11-unix", 01777);
    for (int n = 90; n < 200 && fd_ < 0; ++n) {
      path_ = "/tmp/.X11-unix/X" + std::to_string(n);
      if (fs::exists(path_)) continue;
      fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
      if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
          ::listen(fd_, 8) != 0) {
        ::close(fd_);
        fd_ = -1;
        continue;
      }
      name_ = "DISPLAY=:" + std::to_string(n);
    }
  }
  ~SilentDisplay() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(path_.c_str());
  }
  // The environment's setting that names it.
  const std::string& setting() const { return name_; }

 private:
  int fd_ = -1;
  std::string path_, name_;
};

// The connection is taken (the listening backlog accepts it) and no reply
// ever comes: the window gives up within seconds, and a signal ends it at
// any moment before then.
TEST(WindowStart, ADisplayThatNeverAnswersIsExitOneWithinSecondsAndSigtermEndsIt) {
  const SilentDisplay display;
  ASSERT_FALSE(display.setting().empty()) << "no free display number";
  const std::vector<std::string> env = {display.setting(), "SDL_VIDEODRIVER=", "WAYLAND_DISPLAY="};
  const Ended given_up = run_window(env, 0, 0);
  EXPECT_EQ(given_up.exit_code, 1);
  EXPECT_LT(given_up.seconds, 8);
  EXPECT_NE(given_up.err.find("does not answer"), std::string::npos) << given_up.err;
  EXPECT_EQ(std::count(given_up.err.begin(), given_up.err.end(), '\n'), 1) << given_up.err;

  const Ended terminated = run_window(env, 0, 500);
  EXPECT_EQ(terminated.exit_code, 128 + SIGTERM);
  EXPECT_LT(terminated.seconds, 2.5);
}

// The library would take the screen and ask the display of windows it
// does not have, and end the program with its own report of the refusal.
TEST_F(Window, ANegativeScreenIsABadDisplayOfOneLine) {
  const std::string display = x->display_name() + ".-1";
  const Ended ended = run_window({"DISPLAY=" + display}, 0, 0);
  EXPECT_EQ(ended.exit_code, 1);
  EXPECT_EQ(ended.err, "vornula1-window: cannot open a window: the display " + display +
                           " names a negative screen\n");
}

TEST_F(Window, TooFewDescriptorsAreReportedAsSuch) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' checks fail without descriptors to spare";
#endif
  const Ended ended = run_window({"DISPLAY=" + x->display_name()}, 4, 0);
  EXPECT_EQ(ended.exit_code, 1);
  EXPECT_EQ(ended.err, "vornula1-window: cannot open a window: Too many open files\n");
}

TEST_F(Window, TheTitlesTonesAreTheGamesInLengthAndPitch) {
  const Played played(kFirst.play, "", scratch.path);
  const virtual_console::Snapshot& title = played.vc.snapshots().at(0);
  const fs::path samples = scratch.path / "samples.raw";
  start(kFirst, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + samples.string()});
  // Nothing is looked at while the tones play (a busy display would time
  // the game): the title, the rules, the stream's lead and buffer played
  // out, then the device closed.
  std::this_thread::sleep_for(std::chrono::milliseconds(title.time_ms + 1000));
  expect_shows(title.screen);
  x->close_window();
  ASSERT_EQ(x->wait_exit(10), kInterruptExit);

  std::vector<virtual_console::ToneRecord> want;
  for (const virtual_console::ToneRecord& tone : played.vc.tones())
    if (tone.start_ms < title.time_ms) want.push_back(tone);
  ASSERT_FALSE(want.empty());
  const std::vector<Heard> heard = tones_in(read_samples(samples.string()));
  ASSERT_EQ(heard.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE("tone " + std::to_string(k));
    EXPECT_NEAR(heard[k].hz, want[k].hz, want[k].hz * 0.01);
    EXPECT_NEAR(heard[k].length_ms, static_cast<double>(want[k].length_ms), 2.0);
  }
}

// Saved midway in one edition and finished in the other: the window's
// data folder is the terminal's working directory.
TEST_F(Window, ASaveMovesBetweenTheWindowAndTheTerminalInTheDataFolder) {
  const SavedMidway saved;
  const std::string& first_half = saved.first_half;
  const std::string& second_half = saved.second_half;
  Played expected(kSecond.play, first_half, scratch.path);
  const Played finished(kSecond.play, second_half, scratch.path);
  const fs::path folder = data.path / "vornula";

  // The window saves; the terminal loads.
  start(kSecond);
  x->type(first_half);
  expect_shows(expected.vc.final_screen());
  x->press("space");
  ASSERT_EQ(x->wait_exit(10), 0);
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ASSERT_TRUE(fs::is_regular_file(folder / "vornula2.sav"));
  const replay::Finished terminal = replay::run_program(SECOND_GAME, second_half, folder);
  EXPECT_EQ(terminal.exit_code, 0) << terminal.err;
  EXPECT_NE(terminal.out.find("Olet päässyt pelin läpi"), std::string::npos);

  // The terminal saves; the window loads.
  fs::remove(folder / "vornula2.sav");
  ASSERT_EQ(replay::run_program(SECOND_GAME, first_half, folder).exit_code, 0);
  start(kSecond);
  x->type(second_half);
  expect_shows(finished.vc.final_screen());
  x->press("space");
  EXPECT_EQ(x->wait_exit(10), 0);
}

TEST_F(Window, AnUnwritableDataFolderFailsTheSaveAndTheGameGoesOn) {
  const std::string keys = SavedMidway().first_half;
  ASSERT_TRUE(keys.ends_with("\nq"));
  const std::string to_the_save = keys.substr(0, keys.size() - 2);
  // Where a folder should be there is a file: no save can be made, even
  // by the superuser. The virtual console's save is a folder likewise.
  std::ofstream(data.path / "vornula") << "not a folder";
  fs::create_directory(scratch.path / "vornula2.sav");
  const Played failed(kSecond.play, to_the_save, scratch.path);
  const Played on(kSecond.play, keys, scratch.path);
  ASSERT_TRUE(shows(failed.vc.last_snapshot(), "Tallennus epäonnistui"))
      << dump(failed.vc.last_snapshot());

  start(kSecond);
  x->type(to_the_save);
  expect_shows(failed.vc.last_snapshot());
  x->type("\nq");
  expect_shows(on.vc.final_screen());
  x->press("space");
  EXPECT_EQ(x->wait_exit(10), 0);
}

}  // namespace
}  // namespace vornula::test
