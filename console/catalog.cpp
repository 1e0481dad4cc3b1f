#include "catalog.h"

#include <algorithm>

namespace vornula {

const Translation* find_translation(Catalog catalog, std::string_view finnish) {
  const auto at = std::lower_bound(
      catalog.begin(), catalog.end(), finnish,
      [](const Translation& entry, std::string_view text) { return entry.finnish < text; });
  if (at == catalog.end() || at->finnish != finnish) return nullptr;
  return &*at;
}

}  // namespace vornula
