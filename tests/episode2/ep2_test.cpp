/*
 * Gives the second game's tests a temporary directory, byte-exact file access and whole program
 * runs on a virtual console. A full run passes its save path through a variable of this file,
 * which must be set before the run starts because the program function takes only the console.
 * Listing and clean-up share one sorted directory reader.
 */
#include "ep2_test.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "game.h"

namespace ep2::test {

namespace {

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
  }
  // readdir promises no order; sorting lets tests compare the listing as one string.
  std::sort(names.begin(), names.end());
  return names;
}

// The save path of the run in progress (a program is a plain function).
std::string g_run_save_path;

void run_program(vornula::Console& con) {
  Game g(con);
  // The game gets only a pointer, so the string must stay unchanged until play_game returns.
  g.save_path = g_run_save_path.c_str();
  play_game(g);
}

}  // namespace

ScratchDir::ScratchDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/vornula2-test-XXXXXX";
  // mkdtemp replaces the X's in place, so the real name is in `pattern` only after the call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  for (const std::string& name : names_in(path_)) {
    const std::string p = file(name);
    // unlink refuses a directory, so a failure falls through to rmdir, which removes an empty one.
    if (::unlink(p.c_str()) != 0) ::rmdir(p.c_str());
  }
  ::rmdir(path_.c_str());
}

std::string ScratchDir::listing() const {
  std::string out;
  for (const std::string& name : names_in(path_)) out += (out.empty() ? "" : " ") + name;
  return out;
}

void write_file(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<none>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string intro_keys(std::string_view name) { return "\n\n" + std::string(name) + "\n"; }

FullRun::FullRun(std::string_view keys, const std::string& save_path) : vc(keys) {
  g_run_save_path = save_path;
  outcome = vornula::run_game(vc, run_program);
}

int count_tones(const vornula::VirtualConsole& vc, int hz) {
  int n = 0;
  for (const auto& t : vc.tones()) n += t.hz == hz;
  return n;
}

}  // namespace ep2::test
