#include "services/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "services/shown_text.h"

namespace vornula::services {

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kMistake = 2;

// Writes `text` to standard output; a full disk or another failed write is told
// on standard error instead of passing for success.
int print(const ProgramText& program, const std::string& text) {
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return kWritten;
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program.name,
               std::strerror(errno));
  return kNotWritten;
}

// What stands before the language at `index` in a list of them all: the
// last one comes after `last`.
const char* before_language(std::size_t index, const char* last) {
  if (index == 0) return "";
  return index + 1 < kLanguageCount ? ", " : last;
}

// "fi or en": the codes the option takes.
std::string language_codes() {
  std::string codes;
  for (std::size_t i = 0; i < kLanguageCount; ++i)
    codes.append(before_language(i, " or ")).append(kLanguageNames[i].code);
  return codes;
}

// "fi, Finnish (the default), or en, English": each code with its name.
std::string languages_named() {
  std::string named;
  for (std::size_t i = 0; i < kLanguageCount; ++i) {
    const LanguageName& language = kLanguageNames[i];
    named.append(before_language(i, ", or ")).append(language.code).append(", ");
    named.append(language.name).append(i == 0 ? " (the default)" : "");
  }
  return named;
}

std::string help(const ProgramText& program) {
  const char* plain = program.takes_plain ? " [--plain]" : "";
  std::string text = std::string("Usage: ") + program.name + " [--language=LANG] [--speech]" +
                     plain + " [--help | --version]\n" + program.about +
                     "\n"
                     "Options:\n"
                     "  --language=LANG  play in LANG: " +
                     languages_named() +
                     ";\n"
                     "                   later starts without it play in LANG too\n" +
                     "  --speech         say each new screen through the desktop's speech "
                     "service\n";
  if (program.takes_plain)
    text += "  --plain          write each new screen as plain lines, for screen readers\n";
  return text +
         "  --help           show this help and exit\n"
         "  --version        show the version and exit\n";
}

std::string version(const ProgramText& program) {
  return std::string(program.name) + " (" + program.title + ") " + release_version() + "\n" +
         "Copyright (C) 2026 The Vornula developers\n"
         "License GPL-2.0-or-later: the GNU General Public License, version 2 or later.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// The language an option's value names; false for any other value.
bool language_named(const char* value, Language& language) {
  const std::optional<Language> named = language_of(value);
  if (named) language = *named;
  return named.has_value();
}

// Whether `argument` is the option `name`, alone or with "=<value>".
bool is_option(const char* argument, const char* name) {
  const std::size_t length = std::strlen(name);
  return std::strncmp(argument, name, length) == 0 &&
         (argument[length] == '\0' || argument[length] == '=');
}

}  // namespace

const char* release_version() { return VORNULA_VERSION; }

std::optional<int> handle_command_line(int argc, char** argv, const ProgramText& program,
                                       ProgramOptions& options) {
  options = ProgramOptions{};
  int at = 1;
  for (; at < argc; ++at) {
    const char* argument = argv[at];
    if (std::strcmp(argument, "--speech") == 0) {
      options.speech = true;
      continue;
    }
    if (program.takes_plain && std::strcmp(argument, "--plain") == 0) {
      options.plain = true;
      continue;
    }
    if (!is_option(argument, "--language")) break;
    // "--language=en" or "--language en".
    constexpr std::size_t kLength = 10;
    const char* value = argument[kLength] == '=' ? argument + kLength + 1
                        : at + 1 < argc          ? argv[++at]
                                                 : nullptr;
    if (value == nullptr) {
      std::fprintf(stderr, "%s: option '--language' needs a language (%s); try '%s --help'\n",
                   program.name, language_codes().c_str(), program.name);
      return kMistake;
    }
    if (!language_named(value, options.language)) {
      std::fprintf(stderr, "%s: unknown language '%s' (%s); try '%s --help'\n", program.name,
                   shown(value).c_str(), language_codes().c_str(), program.name);
      return kMistake;
    }
    options.language_given = true;
  }
  if (at >= argc) return std::nullopt;
  // The first argument decides, as with getopt: "--help --nonsense" helps.
  const char* first = argv[at];
  if (std::strcmp(first, "--help") == 0) return print(program, help(program));
  if (std::strcmp(first, "--version") == 0) return print(program, version(program));
  const bool option = first[0] == '-' && first[1] != '\0';
  std::fprintf(stderr, "%s: %s '%s'; try '%s --help'\n", program.name,
               option ? "unknown option" : "unexpected argument", shown(first).c_str(),
               program.name);
  return kMistake;
}

}  // namespace vornula::services
