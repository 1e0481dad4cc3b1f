// What a listener should hear of a game: the game played on the virtual
// console, and the narration's words at each of its screens, as a back
// end that speaks hands them over. The tests of the speaking programs
// compare what their speech service heard with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/language.h"
#include "console/run.h"

namespace vornula::test {

// Entry i: the words said after the game read its i-th key (entry 0:
// before the first), up to its next read, joined by '\n'; the last entry
// runs to the game's end. `keys` as VirtualConsole::type() takes them.
std::vector<std::string> heard_between_keys(GameProgram play, std::string_view keys,
                                            Language language);

// The keys of `keys` one by one, each as its bytes (a UTF-8 character
// whole, 0 with its scan code).
std::vector<std::string> each_key(std::string_view keys);

// The texts joined by '\n'.
std::string joined(const std::vector<std::string>& texts);

}  // namespace vornula::test
