// The pick-up's shared message, also for any caller that has nothing to give.
#pragma once

#include "game.h"

namespace ep2 {

// "Et ole huomannut täällä mitään kerättävää." after a blank row, then the
// yellow pause.
void nothing_here_message(Game& g);

}  // namespace ep2
