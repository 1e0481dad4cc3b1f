// Before the window library takes the program's signals and opens the
// display (where it would wait for an answer as long as it takes), the
// display is asked once, with a time limit, whether it answers at all,
// and the process is asked whether it has the descriptors a window needs.
#pragma once

namespace vornula::window {

// Throws std::runtime_error saying why no window can open: too few
// descriptors, or an X display that takes the connection and does not
// answer within a few seconds. A display that refuses or is missing is
// left for the window library to report.
void probe_display();

}  // namespace vornula::window
