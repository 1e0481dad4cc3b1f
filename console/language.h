// The languages the games speak. The source writes its texts in Finnish;
// every other language is a set of translators' catalogs, po/<code>/, and
// a value here with its code.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vornula {

enum class Language {
  finnish,
  english,
  count  // no language: how many come before it
};

inline constexpr std::size_t kLanguageCount = static_cast<std::size_t>(Language::count);

struct LanguageName {
  std::string_view code;  // --language=<code>, and its catalogs' folder po/<code>/
  std::string_view name;  // in English, as the programs' help names it
};

// Each language's code and name, in the order of Language.
inline constexpr LanguageName kLanguageNames[] = {
    {"fi", "Finnish"},
    {"en", "English"},
};
static_assert(std::size(kLanguageNames) == kLanguageCount, "every language has its code");

constexpr std::size_t index_of(Language language) { return static_cast<std::size_t>(language); }

constexpr const LanguageName& name_of(Language language) {
  return kLanguageNames[index_of(language)];
}

// The language whose code is `code`, if any.
constexpr std::optional<Language> language_of(std::string_view code) {
  for (std::size_t i = 0; i < kLanguageCount; ++i)
    if (kLanguageNames[i].code == code) return static_cast<Language>(i);
  return std::nullopt;
}

}  // namespace vornula
