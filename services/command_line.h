// The programs' options, handled before anything touches the terminal:
// --help and --version print and end the program, --language chooses the
// games' language (Finnish unless told otherwise), and anything else on the
// command line is a mistake told on one line of standard error.
#pragma once

#include <optional>

#include "console/language.h"

namespace vornula::services {

struct ProgramText {
  const char* name;   // the command, as its messages name it: "vornula1"
  const char* title;  // the game, as --version names it: "Vornula"
  const char* about;  // what --help says of the program under its usage line
};

// The release, as the build sets it once for every program.
const char* release_version();

// nullopt when the game should start, in the language whose code
// `--language=<code>` (or `--language <code>`) gives set in `language`,
// which is Finnish otherwise; else the program's exit code: 0 after --help or --version, 1
// when that text could not be written, 2 after an unknown option or
// argument or a language that the games do not speak.
std::optional<int> handle_command_line(int argc, char** argv, const ProgramText& program,
                                       Language& language);

}  // namespace vornula::services
