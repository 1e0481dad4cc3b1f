// The game's files kept in memory, for tests that play saves and loads
// without a disk under them, and that give a store or a fetch whichever
// failure they want to see the game take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "console/files.h"

namespace vornula::test {

class MemoryFiles final : public FileStore {
 public:
  // Each file whole, by its name.
  std::map<std::string, std::string> files;
  // Where not ok, every store and fetch gives this and leaves the files
  // as they are.
  FileResult failure = FileResult::ok;

  FileResult store(const char* name, const std::uint8_t* bytes, std::size_t size) override {
    if (failure != FileResult::ok) return failure;
    files[name].assign(reinterpret_cast<const char*>(bytes), size);
    return FileResult::ok;
  }
  // The file in one piece: the sink's reader takes it however it comes.
  FileResult fetch(const char* name, FileSink& sink) override {
    if (failure != FileResult::ok) return failure;
    const auto file = files.find(name);
    if (file == files.end()) return FileResult::not_found;
    sink.take(reinterpret_cast<const std::uint8_t*>(file->second.data()), file->second.size());
    return FileResult::ok;
  }
};

}  // namespace vornula::test
