// The signals the terminal back end acts on. A handler only records the
// signal and writes a byte to a pipe, so a wait in poll() wakes at once and
// the back end acts on it outside the handler, where it is safe to restore
// the terminal. The state is process-wide by nature and lives only here.
#pragma once

namespace vornula::terminal {

// The bits of the signals' masks.
inline constexpr unsigned kInterrupt = 1u << 0;  // SIGINT
inline constexpr unsigned kTerminate = 1u << 1;  // SIGTERM
inline constexpr unsigned kHangUp = 1u << 2;     // SIGHUP
inline constexpr unsigned kResize = 1u << 3;     // SIGWINCH
inline constexpr unsigned kSuspend = 1u << 4;    // SIGTSTP
inline constexpr unsigned kContinue = 1u << 5;   // SIGCONT
inline constexpr unsigned kQuit = 1u << 6;       // SIGQUIT

// Installs the handlers (before the terminal library installs its own, so
// it leaves these signals to us). False when the pipe cannot be made.
bool install_signal_handlers();
// Back to the default actions, e.g. before the process stops itself.
void uninstall_signal_handlers();
// The pipe's end to poll for reading.
int signal_fd();
// The signals received since the last call, as a mask of those bits.
unsigned take_signals();
// The signals received and not yet taken, left for take_signals(); the
// pipe is emptied, so a wait on it does not wake again for them.
unsigned peek_signals();
// The exit code of a program ended by the first terminating signal among
// `bits` (130, 131, 143, 129), or 0 when none of them is there.
int exit_code_for(unsigned bits);

// Stops the process as the shell's Ctrl-Z would, and returns once it is
// continued.
void stop_self();

}  // namespace vornula::terminal
