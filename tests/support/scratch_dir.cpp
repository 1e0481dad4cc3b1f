/*
 * Makes a uniquely named directory, lists it and empties it again; the listing and the removal
 * both take their names from one snapshot of the directory.
 */
#include "tests/support/scratch_dir.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace vornula::test {

namespace {

// A directory that cannot be opened gives an empty list, the same as an empty one.
std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
  }
  // readdir promises no order, so sorting keeps listings comparable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

ScratchDir::ScratchDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/vornula-test-XXXXXX";
  // mkdtemp overwrites the six X's in place, so path_ is taken from the pattern only afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  for (const std::string& name : names_in(path_)) {
    const std::string p = file(name);
    // unlink refuses a directory, so rmdir then tries the name; it removes only an empty one.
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
  // An empty file gives "" instead, so the two cases stay distinct.
  if (!in) return "<none>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vornula::test
