// The game's data folder, where a desktop keeps a game's files:
// $XDG_DATA_HOME/vornula/ (~/.local/share/vornula/ when XDG_DATA_HOME is
// unset or not an absolute path). The window edition keeps its files there
// through the same file store as the terminal, whatever the working
// directory it was started in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "backend.h"

namespace vornula::front {

class DataFolder {
 public:
  // Finds the folder from the environment (nothing is made yet). False
  // when there is no home to keep it in.
  bool locate();
  const char* path() const { return folder_; }

  // The file `name` of the folder; a first store makes the folder (and the
  // missing folders above it) with mode 0700.
  FileResult store(const char* name, const std::uint8_t* bytes, std::size_t size);
  FileResult fetch(const char* name, FileSink& sink);

 private:
  // The folder's path and a file's path in it; false when it does not fit
  // or the name is not a plain file name.
  bool file_path(const char* name);
  bool make_folder();

  static constexpr std::size_t kPathRoom = 4096;
  char folder_[kPathRoom] = {};
  char file_[kPathRoom] = {};
};

}  // namespace vornula::front
