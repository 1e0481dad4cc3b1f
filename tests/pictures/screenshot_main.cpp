// vornula-screenshot: plays a game on the virtual console with the keys of
// a file and writes PNG pictures of chosen screens.
//
//   vornula-screenshot EPISODE KEYS-FILE OUT-DIR NAME=READ ...
//
// READ is the number of the key read (0 is the first) whose screen is
// drawn, or "end" for the last screen. The font is the PC's 8×16 console
// font (VORNULA_FONT overrides its path).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "../../episode1/game.h"
#include "../../episode2/game.h"
#include "run.h"
#include "screen_picture.h"
#include "virtual_console.h"

namespace {

std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s EPISODE KEYS-FILE OUT-DIR NAME=READ ...\n", argv[0]);
    return 2;
  }
  try {
    const std::string episode = argv[1];
    vornula::VirtualConsole vc(read_file(argv[2]));
    const vornula::GameProgram program = episode == "2" ? ep2::play : ep1::play;
    const vornula::Outcome outcome = vornula::run_game(vc, program);
    const char* font_path = std::getenv("VORNULA_FONT");
    const vornula::pictures::Font font =
        vornula::pictures::load_psf_font(font_path ? font_path : "/usr/share/consolefonts/default8x16.psf.gz");
    for (int i = 4; i < argc; ++i) {
      const std::string arg = argv[i];
      const auto eq = arg.find('=');
      if (eq == std::string::npos) throw std::runtime_error("expected NAME=READ, got " + arg);
      const std::string name = arg.substr(0, eq);
      const std::string which = arg.substr(eq + 1);
      const vornula::Screen* screen = &vc.final_screen();
      if (which != "end") {
        const std::size_t index = std::stoul(which);
        if (index >= vc.snapshots().size()) throw std::runtime_error("no key read " + which);
        screen = &vc.snapshots()[index].screen;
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
