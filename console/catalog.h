// The games' texts in other languages: each text as the source writes it
// (the Finnish), with its translation. A catalog is constant tables
// compiled in from the translators' files, one for each language, each
// sorted by the Finnish, so a text is found by binary search: no files, no
// allocation. Its Finnish is the very literal the game writes, which the
// linker keeps once.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "console/language.h"

namespace vornula {

struct Translation {
  const char* finnish;
  const char* translated;
};

// One language's tables of a catalog.
struct Catalog {
  std::span<const Translation> texts;
  // The plural of each text of `texts` whose words follow a number (its
  // singular is in `texts`), keyed by the same Finnish.
  std::span<const Translation> plurals;
};

// A catalog in every language: the tables of each, chosen by the
// language. Finnish has none, as the source is Finnish; so has a language
// whose translators' file is not written yet.
class Catalogs {
 public:
  struct Coded {
    std::string_view code;
    Catalog catalog;
  };

  constexpr Catalogs() = default;
  // The tables of each language by its code; a code that no language has
  // is no constant, so a stray translators' folder fails the build.
  constexpr explicit Catalogs(std::initializer_list<Coded> by_code) {
    for (const Coded& given : by_code) {
      const std::optional<Language> language = language_of(given.code);
      if (!language) no_language_has_this_code();
      by_language_[index_of(*language)] = given.catalog;
    }
  }

  constexpr const Catalog& operator[](Language language) const {
    return by_language_[index_of(language)];
  }
  constexpr Catalog& operator[](Language language) { return by_language_[index_of(language)]; }

  // `finnish` in `language`, or nullptr where the catalog does not have it.
  const char* translate(Language language, std::string_view finnish) const;
  // The plural in `language` of the words after a number, by their
  // Finnish singular; nullptr where the catalog does not have it.
  const char* translate_plural(Language language, std::string_view singular) const;

 private:
  // Never defined: a constant that calls it is none, and a catalog made
  // at run time with such a code does not link.
  static void no_language_has_this_code();

  std::array<Catalog, kLanguageCount> by_language_{};
};

// The texts that both games share, compiled in with the console.
const Catalogs& shared_catalogs();

}  // namespace vornula
