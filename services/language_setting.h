// The language a player chose last, kept for the next start of either game
// in the terminal or in a window: the file "language" of the games' config
// folder ($XDG_CONFIG_HOME/vornula/, ~/.config/vornula/), holding the
// language's code on a line of its own ("en\n"). It is written as a save
// is, whole or not at all, and only when the command line names a language
// other than the one kept; a file that names no language the games speak
// (damaged, or edited by hand) is as if there were none.
#pragma once

#include <optional>

#include "console/files.h"
#include "console/language.h"
#include "services/command_line.h"

namespace vornula::services {

// The language kept in `folder`; nullopt when none is, or the file cannot
// be read or names no language the games speak.
std::optional<Language> kept_language(FileStore& folder);

// The language to play in: the one the command line named, which is then
// kept in `folder` for later starts, else the one kept there, else
// Finnish. A language that cannot be kept is told on one line of standard
// error, naming the program and `where` the folder is, and is played all
// the same.
Language language_to_play(const ProgramOptions& options, const char* program, FileStore& folder,
                          const char* where);

// The same with the user's config folder; with no home to keep it in, the
// language named is played but not kept, and that is told.
Language language_to_play(const ProgramOptions& options, const char* program);

}  // namespace vornula::services
