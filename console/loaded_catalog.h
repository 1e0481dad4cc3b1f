// A catalog read at run time from the bytes of a file, where the English
// is not built into the program (the served web page fetches it when the
// player first chooses English). The bytes are kept here and the tables
// point into them: no allocation, and bytes that are no catalog are
// refused whole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/catalog.h"

namespace vornula {

class LoadedCatalog {
 public:
  static constexpr std::size_t kBytes = 128 * 1024;

  // Where the file's bytes go, and how many fit.
  char* room() { return bytes_; }
  std::size_t room_size() const { return kBytes; }
  // Takes the first `size` bytes of room() as the catalog; false, and an
  // empty catalog, when they are not one: no header, a text without its
  // end, an unknown kind, texts out of order or more than the tables hold.
  bool take(std::size_t size);
  Catalog catalog() const { return {{texts_, text_count_}, {plurals_, plural_count_}}; }

 private:
  static constexpr std::size_t kTexts = 2048, kPlurals = 64;
  bool read(std::size_t size);

  char bytes_[kBytes];
  Translation texts_[kTexts];
  Translation plurals_[kPlurals];
  std::size_t text_count_ = 0;
  std::size_t plural_count_ = 0;
};

}  // namespace vornula
