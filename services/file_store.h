// Files in the file system, for the back ends that keep the game's files
// there (the terminal, the transcript, the tests' virtual console, and the
// window through its data folder): the file's name is its path. A new file is written whole to a
// temporary file of its own beside the old one, flushed to the disk and only then renamed over it,
// so a store that fails half-way never destroys the previous file, and two games storing at once
// each leave a whole file. The new file keeps the old one's permission bits (and owner and group
// where it may).
//
// A file that is a symbolic link is reached through it (the link stays a
// link) only where no other user can have made the link: the link is this
// user's own, or its directory is written by none but this user. Another
// user's link in a shared directory is neither written nor read through.
// So with every directory on the file's path: each is walked in turn,
// and a link among them is followed only where the file's own would be.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/files.h"

namespace vornula::services {

// Replaces the file at `path` with `bytes`; on failure the file is as it was
// and no temporary file is left behind. A file this user may not write, or
// one that is not a regular file, is not replaced.
FileResult store_file_at(const char* path, const std::uint8_t* bytes, std::size_t size);

// Hands the file at `path` to `sink`, never waiting on it: anything but a
// regular file is unreadable, and one that runs on beyond kLongestFile
// before the sink has had enough is invalid.
FileResult fetch_file_at(const char* path, FileSink& sink);

// The same, with a relative `path` taken from the open `directory`.
FileResult store_file_in(int directory, const char* path, const std::uint8_t* bytes,
                         std::size_t size);
FileResult fetch_file_in(int directory, const char* path, FileSink& sink);

// Opens the directory `path` (relative ones from `at`, AT_FDCWD for the
// working directory) by the same walk, for the path only (O_PATH); -1 with
// errno set (EPERM for a link that may not be followed).
int open_directory_walked(int at, const char* path);

// The store whose files are these files, named by their paths (a bare
// name is in the working directory).
class PathFileStore final : public FileStore {
 public:
  FileResult store(const char* name, const std::uint8_t* bytes, std::size_t size) override {
    return store_file_at(name, bytes, size);
  }
  FileResult fetch(const char* name, FileSink& sink) override { return fetch_file_at(name, sink); }
};

}  // namespace vornula::services
