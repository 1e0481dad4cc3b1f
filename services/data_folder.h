// The games' folders where a desktop keeps a user's files: the data
// folder, $XDG_DATA_HOME/vornula/ (~/.local/share/vornula/ when
// XDG_DATA_HOME is unset or not an absolute path), and likewise the config
// folder, $XDG_CONFIG_HOME/vornula/ (~/.config/vornula/). The window
// edition keeps its saves in the data folder through the same file store
// as the terminal, whatever the working directory it was started in; both
// editions keep their settings in the config folder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/files.h"

namespace vornula::services {

// One of the user's folders: the variable that names it and where it is
// under the home when that is unset.
struct UserFolder {
  const char* variable;
  const char* under_home;
};
inline constexpr UserFolder kDataHome{"XDG_DATA_HOME", ".local/share"};
inline constexpr UserFolder kConfigHome{"XDG_CONFIG_HOME", ".config"};

class DataFolder final : public FileStore {
 public:
  explicit DataFolder(UserFolder home = kDataHome) : home_(home) {}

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
  UserFolder home_;
  char folder_[kPathRoom] = {};
};

}  // namespace vornula::services
