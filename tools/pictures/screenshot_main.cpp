// vornula-screenshot: plays a game on the virtual console with the keys of
// a file and writes PNG pictures of chosen screens.
//
//   vornula-screenshot [--language=CODE] EPISODE KEYS-FILE OUT-DIR NAME=READ ...
//
// The game plays in Finnish, or in the language CODE names ("en").
// KEYS-FILE "whole" plays the episode's whole game, title to goal.
// READ chooses the screen: "@TEXT", the first screen on which TEXT stands
// (screens are kept at every key read and every delay, so the title shows
// too); "@TEXT+N", the Nth screen after it; a number, the screen of that
// key read (0 is the first); or "end", the last screen. The font is the PC's 8×16 console
// font (VORNULA_FONT overrides its path).
//
// After "--icon=LETTERS" each NAME=READ draws instead the icon of those
// letters of the screen at the sizes desktops ask for, 16 to 256 pixels,
// and as SVG, as an icon theme keeps them: OUT-DIR/hicolor/16x16/apps/NAME.png
// and so on, and OUT-DIR/hicolor/scalable/apps/NAME.svg; and those the web
// page's manifests name: OUT-DIR/web/NAME-192.png, NAME-512.png and
// NAME-maskable-512.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/language.h"
#include "console/run.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/whole_games.h"
#include "tools/pictures/icon.h"
#include "tools/pictures/screen_picture.h"
#include "virtual_console/virtual_console.h"

namespace {

// The virtual console, also keeping the screens shown during delays.
class Recorder : public vornula::virtual_console::VirtualConsole {
 public:
  using VirtualConsole::VirtualConsole;
  std::uint8_t read_key(const vornula::Screen& screen, vornula::KeyWait why) override {
    shown.push_back(screen);
    return VirtualConsole::read_key(screen, why);
  }
  void delay(const vornula::Screen& screen, int ms) override {
    shown.push_back(screen);
    VirtualConsole::delay(screen, ms);
  }
  std::vector<vornula::Screen> shown;
};

const vornula::Screen* find_screen(const Recorder& vc, const std::string& which) {
  if (which == "end") return &vc.final_screen();
  if (which.empty() || which[0] != '@') {
    const std::size_t index = std::stoul(which);
    if (index >= vc.snapshots().size()) throw std::runtime_error("no key read " + which);
    return &vc.snapshots()[index].screen;
  }
  std::string text = which.substr(1);
  long offset = 0;
  if (const auto sign = text.find_last_of("+-");
      sign != std::string::npos && sign + 1 < text.size() &&
      text.find_first_not_of("0123456789", sign + 1) == std::string::npos) {
    offset = std::stol(text.substr(sign + 1)) * (text[sign] == '-' ? -1 : 1);
    text.erase(sign);
  }
  const long count = static_cast<long>(vc.shown.size());
  for (long i = 0; i < count; ++i) {
    for (int row = 1; row <= vornula::kRows; ++row) {
      if (vc.shown[static_cast<std::size_t>(i)].row_text(row).find(text) != std::string::npos) {
        if (i + offset < 0 || i + offset >= count)
          throw std::runtime_error("no such screen: " + which);
        return &vc.shown[static_cast<std::size_t>(i + offset)];
      }
    }
  }
  throw std::runtime_error("no screen shows " + text);
}

std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_icons(const vornula::Screen& screen, const vornula::pictures::Font& font,
                 const std::string& letters, const std::string& out_dir, const std::string& name) {
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string dir =
        out_dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name + ".png";
    vornula::pictures::write_png(vornula::pictures::draw_icon(screen, font, letters, size), path);
    std::printf("%s\n", path.c_str());
  }
  const std::string dir = out_dir + "/hicolor/scalable/apps";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/" + name + ".svg";
  std::ofstream svg(path, std::ios::binary);
  svg << vornula::pictures::draw_svg_icon(screen, font, letters);
  if (!svg.flush()) throw std::runtime_error("cannot write " + path);
  std::printf("%s\n", path.c_str());
  // The web page's manifests ask for 192 and 512 pixels, and for a
  // maskable icon: its letters within the middle circle of 80 % that a
  // launcher may cut out, so their square takes at most 56 % of the side.
  const std::string web = out_dir + "/web";
  std::filesystem::create_directories(web);
  const auto write_web = [&](const std::string& file, const vornula::pictures::Image& icon) {
    vornula::pictures::write_png(icon, web + "/" + file);
    std::printf("%s/%s\n", web.c_str(), file.c_str());
  };
  for (const int size : {192, 512})
    write_web(name + "-" + std::to_string(size) + ".png",
              vornula::pictures::draw_icon(screen, font, letters, size));
  write_web(name + "-maskable-512.png",
            vornula::pictures::draw_icon(screen, font, letters, 512, 0.56));
}

}  // namespace

int main(int argc, char** argv) {
  const char* const usage = "usage: %s [--language=CODE] EPISODE KEYS-FILE OUT-DIR NAME=READ ...\n";
  const char* const program_name = argv[0];
  std::optional<vornula::Language> language = vornula::Language::finnish;
  if (argc > 1 && std::string_view(argv[1]).starts_with("--language=")) {
    language = vornula::language_of(std::string_view(argv[1]).substr(11));
    --argc;
    ++argv;
  }
  if (argc < 5 || !language) {
    std::fprintf(stderr, usage, program_name);
    return 2;
  }
  try {
    const std::string episode = argv[1];
    const bool whole = std::string(argv[2]) == "whole";
    namespace keys1 = vornula::test::whole_game::episode1;
    namespace keys2 = vornula::test::whole_game::episode2;
    const std::string whole_game =
        episode == "2" ? keys2::kIntro + keys2::chain() : keys1::kIntro + keys1::chain();
    Recorder vc(whole ? whole_game : read_file(argv[2]));
    const vornula::GameProgram program = episode == "2" ? ep2::play : ep1::play;
    const vornula::Outcome outcome = vornula::run_game(vc, program, *language);
    const char* font_path = std::getenv("VORNULA_FONT");
    const vornula::pictures::Font font = vornula::pictures::load_psf_font(
        font_path ? font_path : "/usr/share/consolefonts/default8x16.psf.gz");
    std::string icon_letters;
    for (int i = 4; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg.starts_with("--icon=")) {
        icon_letters = arg.substr(7);
        continue;
      }
      const auto eq = arg.find('=');
      if (eq == std::string::npos) throw std::runtime_error("expected NAME=READ, got " + arg);
      const std::string name = arg.substr(0, eq);
      const std::string which = arg.substr(eq + 1);
      const vornula::Screen* screen = find_screen(vc, which);
      if (!icon_letters.empty()) {
        write_icons(*screen, font, icon_letters, argv[3], name);
        continue;
      }
      const std::string path = std::string(argv[3]) + "/" + name + ".png";
      vornula::pictures::write_png(vornula::pictures::render(*screen, font), path);
      std::printf("%s\n", path.c_str());
    }
    std::fprintf(stderr, "game ended with exit code %d after %zu key reads\n", outcome.exit_code,
                 vc.snapshots().size());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vornula-screenshot: %s\n", e.what());
    return 1;
  }
  return 0;
}
