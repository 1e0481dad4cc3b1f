// The language kept for the next start, in a config folder of the test's
// own: what each state of the file gives with and without --language, what
// is left in the file, and the one line told when the choice cannot be kept.
#include "services/language_setting.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/case_name.h"

namespace vornula::test {
namespace {

namespace fs = std::filesystem;

// Where the environment puts the config folder.
enum class Where {
  config_home,    // XDG_CONFIG_HOME names it
  home,           // XDG_CONFIG_HOME unset: ~/.config
  relative,       // XDG_CONFIG_HOME relative, so ignored: ~/.config
  behind_a_file,  // XDG_CONFIG_HOME goes through a regular file: no folder can be made
};

// The file's state when a folder stands in its place.
const std::string kFolderInItsPlace = "<a folder>";

struct Case {
  const char* name;
  std::optional<std::string> kept;  // the file's bytes, or kFolderInItsPlace; nullopt: none
  std::optional<Language> given;    // --language
  Language played;
  std::optional<std::string> after;  // the file's bytes after the start; nullopt: none
  bool told = false;                 // one line on standard error
  Where where = Where::config_home;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr Language kFi = Language::finnish;
constexpr Language kEn = Language::english;

const Case kCases[] = {
    {"nothing_kept_plays_finnish", std::nullopt, std::nullopt, kFi, std::nullopt},
    {"english_chosen_is_kept", std::nullopt, kEn, kEn, "en\n"},
    {"english_kept", "en\n", std::nullopt, kEn, "en\n"},
    {"finnish_kept", "fi\n", std::nullopt, kFi, "fi\n"},
    {"finnish_chosen_over_english_kept", "en\n", kFi, kFi, "fi\n"},
    // The file as a hand may have written it, without its line end; the
    // same language chosen again leaves it unwritten.
    {"kept_without_a_line_end", "en", std::nullopt, kEn, "en"},
    {"the_language_kept_chosen_again", "en", kEn, kEn, "en"},
    // A file that names no language is as if there were none.
    {"empty", "", std::nullopt, kFi, ""},
    {"in_capitals", "EN\n", std::nullopt, kFi, "EN\n"},
    {"unknown_language", "sv\n", std::nullopt, kFi, "sv\n"},
    {"two_lines", "en\nfi\n", std::nullopt, kFi, "en\nfi\n"},
    {"a_line_end_of_another_system", "en\r\n", std::nullopt, kFi, "en\r\n"},
    {"longer_than_any_code", "en\n" + std::string(5000, 'x'), std::nullopt, kFi,
     "en\n" + std::string(5000, 'x')},
    {"damaged_and_replaced", "\x1b[2J\n", kEn, kEn, "en\n"},
    // Under the home when the environment names no folder, or a relative one.
    {"under_the_home", std::nullopt, kEn, kEn, "en\n", false, Where::home},
    {"relative_folder_ignored", std::nullopt, kEn, kEn, "en\n", false, Where::relative},
    // What cannot be kept is played all the same, and told.
    {"a_folder_in_its_place", kFolderInItsPlace, std::nullopt, kFi, kFolderInItsPlace},
    {"a_folder_in_its_place_chosen", kFolderInItsPlace, kEn, kEn, kFolderInItsPlace, true},
    {"no_folder_can_be_made", std::nullopt, kEn, kEn, std::nullopt, true, Where::behind_a_file},
    {"no_folder_and_no_choice", std::nullopt, std::nullopt, kFi, std::nullopt, false,
     Where::behind_a_file},
};

// An environment variable set for the test, as it was afterwards.
class Setting {
 public:
  Setting(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~Setting() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::optional<std::string> state_of(const fs::path& file) {
  if (fs::is_directory(file)) return kFolderInItsPlace;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> config_home_for(Where where, const fs::path& top) {
  switch (where) {
    case Where::config_home: return (top / "config").string();
    case Where::home: return std::nullopt;
    case Where::relative: return "config";
    case Where::behind_a_file: return (top / "a-file" / "config").string();
  }
  return std::nullopt;
}

class LanguageSetting : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vornula-language-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    top = pattern;
  }
  void TearDown() override { fs::remove_all(top); }
  fs::path top;
};

TEST_P(LanguageSetting, PlaysTheLanguageChosenOrKeptAndKeepsTheChoice) {
  const Case& c = GetParam();
  const Setting home("HOME", (top / "home").string());
  const Setting config_home("XDG_CONFIG_HOME", config_home_for(c.where, top));
  std::ofstream(top / "a-file") << "not a folder\n";
  const fs::path folder = c.where == Where::config_home ? top / "config" / "vornula"
                                                        : top / "home" / ".config" / "vornula";
  const fs::path file = folder / "language";
  if (c.kept) {
    fs::create_directories(folder);
    if (*c.kept == kFolderInItsPlace) {
      fs::create_directory(file);
    } else {
      std::ofstream(file, std::ios::binary) << *c.kept;
    }
  }
  services::ProgramOptions options;
  if (c.given) {
    options.language = *c.given;
    options.language_given = true;
  }
  testing::internal::CaptureStderr();
  const Language played = services::language_to_play(options, "vornula1");
  const std::string told = testing::internal::GetCapturedStderr();

  EXPECT_EQ(played, c.played);
  EXPECT_EQ(state_of(file), c.after);
  if (c.told) {
    EXPECT_TRUE(told.starts_with("vornula1: the language chosen will not be remembered")) << told;
    EXPECT_EQ(told.find('\n'), told.size() - 1) << told;
  } else {
    EXPECT_EQ(told, "");
  }
}

INSTANTIATE_TEST_SUITE_P(FilesAndOptions, LanguageSetting, testing::ValuesIn(kCases), kCaseName);

}  // namespace
}  // namespace vornula::test
