// The player's name, typed at the start of both games.
#pragma once

#include "common/session.h"
#include "console/text.h"

namespace vornula::common {

// The name entry with the episode's values, into `name`.
void enter_name(Session& s, PlayerName& name);

}  // namespace vornula::common
