// The player's name, typed at the start of both games.
#pragma once

#include "session.h"
#include "text.h"

namespace vornula {

// The name entry with the episode's values, into `name`.
void enter_name(Session& s, PlayerName& name);

}  // namespace vornula
