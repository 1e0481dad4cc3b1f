// The games' texts in another language: each text as the source writes it
// (the Finnish), with its translation. A catalog is a constant table
// compiled in from the translators' files and sorted by the Finnish, so a
// text is found by binary search: no files, no allocation.
#pragma once

#include <span>
#include <string_view>

namespace vornula {

enum class Language { finnish, english };

struct Translation {
  std::string_view finnish;
  std::string_view english;
  // A text whose words follow a number has its plural apart: `finnish_plural`
  // and `english_plural` are empty for every other text.
  std::string_view finnish_plural;
  std::string_view english_plural;
};

using Catalog = std::span<const Translation>;

// The entry of `finnish` in `catalog` (sorted by byte), or nullptr.
const Translation* find_translation(Catalog catalog, std::string_view finnish);

// The English of the texts that both games and every back end share,
// compiled in with the console.
Catalog shared_english();

}  // namespace vornula
