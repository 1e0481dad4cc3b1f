// The games' texts in another language: each text as the source writes it
// (the Finnish), with its translation. A catalog is a constant table
// compiled in from the translators' files and sorted by the Finnish, so a
// text is found by binary search: no files, no allocation. Its Finnish is
// the very literal the game writes, which the linker keeps once.
#pragma once

#include <span>
#include <string_view>

namespace vornula {

enum class Language { finnish, english };

struct Translation {
  const char* finnish;
  const char* english;
};

struct Catalog {
  std::span<const Translation> texts;
  // The English plural of each text of `texts` whose words follow a
  // number (its singular is in `texts`), keyed by the same Finnish.
  std::span<const Translation> plurals;
};

// The English of `finnish` in `table` (sorted by byte), or nullptr.
const char* english_of(std::span<const Translation> table, std::string_view finnish);

// The English of the texts that both games and every back end share,
// compiled in with the console.
Catalog shared_english();

}  // namespace vornula
