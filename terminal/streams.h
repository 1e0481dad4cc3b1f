// Standard input and output as the transcript and the plain lines use
// them: a stream left non-blocking (by a shell or a parent program) that
// has nothing for now is waited on, as a blocking one would be; only its
// end or an error is a failure.
#pragma once

#include <cstddef>

namespace vornula::terminal {

// After a read or write of `fd` failed with `error`: whether to try again
// (interrupted, or nothing for now and `events` came after a wait).
bool waited(int fd, int error, short events);

// All of `size` bytes to `fd`, or the run time's write failure.
void write_all(int fd, const char* data, std::size_t size);

}  // namespace vornula::terminal
