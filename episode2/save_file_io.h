// The save file on disk. A new save is written whole to a temporary file
// of its own beside the old one, flushed to the disk and only then renamed
// over it, so a save that fails half-way never destroys the previous one,
// and two games saving at once each leave a whole save. The new save keeps
// the old one's permission bits (and owner and group where it may).
#pragma once

#include <cstddef>
#include <cstdint>

#include "save_format.h"

namespace ep2 {

enum class SaveFileResult {
  ok,
  not_found,   // there is no save file
  unreadable,  // it exists but cannot be read
  invalid,     // it was read but does not hold a save the game can go on from
  unwritable,  // the new save could not be written; the old one is intact
};

// Replaces the file at `path` with `bytes`; on failure the file is as it was
// and no temporary file is left behind. A file this user may not write, or
// one that is not a regular file, is not replaced.
SaveFileResult write_save_file(const char* path, const std::uint8_t* bytes, std::size_t size);

// Reads and checks the file at `path`, never waiting on it: anything but a
// regular file is unreadable. `out` changes only on `ok`.
SaveFileResult read_save_file(const char* path, SavedGame& out);

}  // namespace ep2
