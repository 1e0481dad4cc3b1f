// Helpers for the second game's tests: a scratch directory for save files,
// whole runs from the title on, and a look at the turn's screen.
#pragma once

#include <string>
#include <string_view>

#include "game.h"
#include "harness.h"

namespace ep2::test {

using Table = vornula::test::Table<Game>;

// A fresh directory under the system's temporary one, removed with its
// files at the end of the test.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
  const std::string& path() const { return path_; }
  // The names in the directory, sorted, joined by blanks.
  std::string listing() const;

 private:
  std::string path_;
};

void write_file(const std::string& path, std::string_view bytes);
// The file's bytes; "<none>" when it cannot be opened.
std::string read_file(const std::string& path);

// The keys that pass the rules and story pages and type `name`.
std::string intro_keys(std::string_view name);

// The whole program on the virtual console, from the title to its end,
// with its save file at `save_path`.
struct FullRun {
  FullRun(std::string_view keys, const std::string& save_path);
  vornula::VirtualConsole vc;
  vornula::Outcome outcome;
};

// The screens of the turn: snapshot `i` of a table's console.
inline const vornula::Screen& shot(const Table& t, std::size_t i) {
  return t.vc.snapshots().at(i).screen;
}

// Counts the tones of `hz` in the log.
int count_tones(const vornula::VirtualConsole& vc, int hz);

}  // namespace ep2::test
