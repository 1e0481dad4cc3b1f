#include "console/catalog.h"

#include <cstring>

namespace vornula {

namespace {

// Byte order, as the catalog is sorted; a text before the longer ones it
// begins. Plain C calls only: the page's build turns a library call that
// might throw into a call out to the page, and a call out there is taken
// for one that may suspend the game, which costs every caller code.
int compare(const char* entry, std::string_view text) {
  const std::size_t length = std::strlen(entry);
  const std::size_t common = length < text.size() ? length : text.size();
  const int order = std::memcmp(entry, text.data(), common);
  if (order != 0) return order;
  return length < text.size() ? -1 : length > text.size() ? 1 : 0;
}

const char* find(std::span<const Translation> table, std::string_view finnish) {
  std::size_t low = 0, high = table.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const int order = compare(table[middle].finnish, finnish);
    if (order == 0) return table[middle].translated;
    if (order < 0)
      low = middle + 1;
    else
      high = middle;
  }
  return nullptr;
}

}  // namespace

const char* Catalogs::translate(Language language, std::string_view finnish) const {
  return find((*this)[language].texts, finnish);
}

const char* Catalogs::translate_plural(Language language, std::string_view singular) const {
  return find((*this)[language].plurals, singular);
}

}  // namespace vornula
