// The game's data folder, where a desktop keeps a game's files:
// $XDG_DATA_HOME/vornula/ (~/.local/share/vornula/ when XDG_DATA_HOME is
// unset or not an absolute path). The window edition keeps its files there
// through the same file store as the terminal, whatever the working
// directory it was started in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/files.h"

namespace vornula::services {

class DataFolder final : public FileStore {
 public:
  // Finds the folder from the environment (nothing is made yet). False
  // when there is no home to keep it in: then no file is stored (each
  // store is unwritable) and none is found.
  bool locate();
  const char* path() const { return folder_; }

  // The file `name` of the folder; a first store makes the folder (and the
  // missing folders above it) with mode 0700. A folder that is not this
  // user's own, or that another user may write, is neither written nor
  // read: the store is unwritable, the fetch unreadable.
  FileResult store(const char* name, const std::uint8_t* bytes, std::size_t size) override;
  FileResult fetch(const char* name, FileSink& sink) override;

 private:
  // A plain file name, with a folder to keep it in.
  bool plain_name(const char* name);
  int open_folder(bool make) const;

  static constexpr std::size_t kPathRoom = 4096;
  char folder_[kPathRoom] = {};
};

}  // namespace vornula::services
