#include "services/language_setting.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "services/data_folder.h"
#include "services/shown_text.h"

namespace vornula::services {

namespace {

constexpr const char* kFileName = "language";

// The file's first bytes: a code and its line end, and one byte more to
// tell a longer file, which names no language.
class ShortFile final : public FileSink {
 public:
  bool take(const std::uint8_t* bytes, std::size_t size) override {
    const std::size_t taken = std::min(size, sizeof text_ - length_);
    std::memcpy(text_ + length_, bytes, taken);
    length_ += taken;
    return length_ < sizeof text_;
  }
  // The code the file holds: its text without the one line end that ends
  // it (a file written by hand may have none).
  std::string_view code() const {
    std::string_view text(text_, length_);
    if (text.ends_with('\n')) text.remove_suffix(1);
    return text;
  }

 private:
  char text_[8] = {};
  std::size_t length_ = 0;
};

// A language the program plays but cannot keep, told on one line: the
// player learns why the next start will not remember it.
void tell_not_kept(const char* program, const std::string& why) {
  std::fprintf(stderr, "%s: the language chosen will not be remembered for the next start (%s)\n",
               program, why.c_str());
}

}  // namespace

std::optional<Language> kept_language(FileStore& folder) {
  ShortFile file;
  if (folder.fetch(kFileName, file) != FileResult::ok) return std::nullopt;
  return language_of(file.code());
}

Language language_to_play(const ProgramOptions& options, const char* program, FileStore& folder,
                          const char* where) {
  const std::optional<Language> kept = kept_language(folder);
  if (!options.language_given) return kept.value_or(Language::finnish);
  if (kept != options.language) {
    const std::string_view code = name_of(options.language).code;
    char line[16];
    const int length =
        std::snprintf(line, sizeof line, "%.*s\n", static_cast<int>(code.size()), code.data());
    const FileResult stored = folder.store(kFileName, reinterpret_cast<const std::uint8_t*>(line),
                                           static_cast<std::size_t>(length));
    if (stored != FileResult::ok) tell_not_kept(program, "cannot write in " + shown(where));
  }
  return options.language;
}

Language language_to_play(const ProgramOptions& options, const char* program) {
  DataFolder config(kConfigHome);
  if (!config.locate()) {
    if (options.language_given) tell_not_kept(program, "no home folder to keep it in");
    return options.language_given ? options.language : Language::finnish;
  }
  return language_to_play(options, program, config, config.path());
}

}  // namespace vornula::services
