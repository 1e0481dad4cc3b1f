#include "console/loaded_catalog.h"

#include <cstring>

namespace vornula {

namespace {

constexpr char kHeader[] = "vornula-catalog 1\n";

// The end of the text that starts at `at`, its NUL, or `size` when the
// bytes end first.
std::size_t end_of(const char* bytes, std::size_t at, std::size_t size) {
  while (at < size && bytes[at] != '\0') ++at;
  return at;
}

}  // namespace

bool LoadedCatalog::take(std::size_t size) {
  const bool whole = size <= kBytes && read(size);
  if (!whole) text_count_ = plural_count_ = 0;
  return whole;
}

// Entries of a kind byte ('t' a text, 'p' a plural, all texts first), the
// Finnish and the English, each ended by NUL; each kind in byte order, as
// the lookup's binary search needs.
bool LoadedCatalog::read(std::size_t size) {
  text_count_ = plural_count_ = 0;
  const std::size_t header = sizeof kHeader - 1;
  if (size < header || std::memcmp(bytes_, kHeader, header) != 0) return false;
  for (std::size_t at = header; at < size;) {
    const char kind = bytes_[at++];
    const std::size_t finnish_end = end_of(bytes_, at, size);
    if (finnish_end == size) return false;
    const std::size_t english = finnish_end + 1;
    const std::size_t english_end = end_of(bytes_, english, size);
    if (english_end == size) return false;
    const Translation entry{bytes_ + at, bytes_ + english};
    at = english_end + 1;
    Translation* table = kind == 't' ? texts_ : plurals_;
    std::size_t& count = kind == 't' ? text_count_ : plural_count_;
    const std::size_t capacity = kind == 't' ? kTexts : kPlurals;
    if ((kind != 't' && kind != 'p') || (kind == 't' && plural_count_ > 0) || count == capacity)
      return false;
    if (count > 0 && std::strcmp(table[count - 1].finnish, entry.finnish) >= 0) return false;
    table[count++] = entry;
  }
  return true;
}

}  // namespace vornula
