// Text from outside the program (an argument, a library's reason) as a
// message on standard error may show it: every byte that is no printable
// ASCII, and the backslash, is written as \xNN, so the text can neither
// send the terminal a control sequence nor break the message's one line.
#pragma once

#include <string>
#include <string_view>

namespace vornula::services {

std::string shown(std::string_view text);

}  // namespace vornula::services
