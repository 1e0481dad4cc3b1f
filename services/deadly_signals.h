// The last resort when the process dies of a fault (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL) or an abort (SIGABRT), in the game or in any library it
// uses: nothing unwinds, so a handler puts a terminal back by itself,
// with only what is safe in a signal handler (the saved modes set again and
// bytes written that were made ready while the game held the terminal),
// then dies of the same signal, so the exit status and any core dump are
// what they would have been.
//
// The libraries under a back end (the terminal library, the window's)
// do not always check their allocations: when one fails while a back end
// starts, the library may fault on the null it got. Such a fault, on the
// thread that guards the step, comes back from survives_memory_fault() as
// a failure instead. A step may also throw; the guard ends with it. The state is process-wide
// by nature and lives only here.
#pragma once

#include <termios.h>

#include <cstddef>
#include <type_traits>

namespace vornula::services {

// Installs the handlers once; later calls do nothing.
void install_deadly_signal_handlers();

// From now until disarm, a deadly signal gives the terminal on `fd` back:
// `in` and `out` are the modes found on standard input and output, and
// `leave` the bytes that leave the game's screen (kept up to a bound).
void arm_terminal_restore(int fd, const termios& in, const termios& out, const char* leave,
                          std::size_t size);
void disarm_terminal_restore();

// Runs `step` with a fault (or a library's abort) caught that follows a
// failed allocation on this thread (errno ENOMEM when it comes); false
// when one came. The
// step's own objects are skipped when it is cut short, so it may hold
// only ones that need no destruction.
bool survives_memory_fault(void (*step)(void*), void* context);

// The same for a lambda; like any step, it holds only references, as
// nothing it holds is destroyed when it is cut short.
template <typename Step>
bool survives_memory_fault(Step&& step) {
  using Held = std::remove_reference_t<Step>;
  return survives_memory_fault([](void* s) { (*static_cast<Held*>(s))(); }, &step);
}

}  // namespace vornula::services
