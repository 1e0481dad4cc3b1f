// The game's files as the console sees them: a store that keeps each file
// whole under its name, what became of a file stored or fetched, and where
// a fetched file's bytes go. Each back end holds the store its platform
// keeps files in (a directory, the browser's storage); the console knows
// none of them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vornula {

// What became of a file stored or fetched.
enum class FileResult {
  ok,
  not_found,   // there is no file of that name
  unreadable,  // it exists but cannot be read
  invalid,     // it was read but holds nothing the game can take
  unwritable,  // it could not be stored; the file is as it was
};

// No file the games keep is longer: a save is a few hundred bytes. A file
// that runs on beyond this before its reader has had enough is invalid,
// so a file that is endless to the reader (a sparse terabyte of blanks)
// is never read to its end.
inline constexpr std::size_t kLongestFile = std::size_t{1} << 20;

// Where a fetched file's bytes go, a piece at a time as they are read.
class FileSink {
 public:
  virtual ~FileSink() = default;
  // Returns false once nothing more of the file can matter.
  virtual bool take(const std::uint8_t* bytes, std::size_t size) = 0;
};

class FileStore {
 public:
  virtual ~FileStore() = default;
  // Replaces the file `name` with `bytes`, whole or not at all: on any
  // failure the old file stays as it was.
  virtual FileResult store(const char* name, const std::uint8_t* bytes, std::size_t size) = 0;
  // Hands the file `name` to `sink` until the sink has had enough or the
  // file ends; never waits for the file to be written.
  virtual FileResult fetch(const char* name, FileSink& sink) = 0;
};

}  // namespace vornula
