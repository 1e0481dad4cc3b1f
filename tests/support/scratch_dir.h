// A directory of a test's own for the files a game writes, and the files'
// bytes.
#pragma once

#include <string>
#include <string_view>

namespace vornula::test {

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

}  // namespace vornula::test
