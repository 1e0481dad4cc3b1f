// The programs' options, handled before anything touches the terminal:
// --help and --version print and end the program, --language chooses the
// games' language, --speech asks for the screen to be said, --plain (in the
// terminal's programs) for it to be written as plain lines, and anything
// else on the command line is a mistake told on one line of standard error.
#pragma once

#include <optional>
#include <string>

#include "console/language.h"

namespace vornula::services {

struct ProgramText {
  const char* name;          // the command, as its messages name it: "vornula1"
  const char* title;         // the game, as --version names it: "Vornula"
  const char* about;         // what --help says of the program under its usage line
  bool takes_plain = false;  // --plain is one of its options
};

// What the command line asked of the game.
struct ProgramOptions {
  Language language = Language::finnish;
  bool language_given = false;  // --language named the language
  bool speech = false;          // --speech
  bool plain = false;           // --plain
};

// The release, as the build sets it once for every program.
const char* release_version();

// nullopt when the game should start, with `options` set from the
// command line: the language whose code `--language=<code>` (or
// `--language <code>`) gives, Finnish otherwise; else the program's exit
// code: 0 after --help or --version, 1 when that text could not be
// written, 2 after an unknown option or argument or a language that the
// games do not speak. The options come in any order before the first other
// argument, which decides the rest.
std::optional<int> handle_command_line(int argc, char** argv, const ProgramText& program,
                                       ProgramOptions& options);

}  // namespace vornula::services
