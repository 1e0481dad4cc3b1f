// The run time's report of a console failure that ended the game, as every
// back end gives it once the screen is handed back: "Runtime error <code>
// at <place>." on standard error, and the code as the program's exit code.
#pragma once

#include "console/run.h"

namespace vornula::services {

// Reports the failure, if one ended the game; returns the exit code.
int report(const Outcome& outcome);

}  // namespace vornula::services
