// What the terminal back end writes to the terminal. The terminal library
// draws into a file in memory, never onto the terminal itself: its writes
// never block and never spin. The back end then sends those bytes to the
// terminal on a description of its own that never blocks, waiting in
// ppoll() on the terminal and the signals' pipe, so a terminal that stops
// reading (a stalled connection) holds up neither a signal nor the end.
#pragma once

#include <cstddef>
#include <cstdio>

namespace vornula::terminal {

// How long a send may wait for the terminal to read.
enum class Patience {
  until_signal,  // while playing: until a signal that ends the game comes
  bounded,       // while leaving: until the terminal has read nothing for a while
};

enum class Sent {
  all,
  interrupted,  // a signal that ends the game came first
  stalled,      // the terminal read nothing for too long; the rest is dropped
  gone,         // the terminal is gone
};

class TerminalOutput {
 public:
  TerminalOutput() = default;
  TerminalOutput(const TerminalOutput&) = delete;
  TerminalOutput& operator=(const TerminalOutput&) = delete;
  ~TerminalOutput() { close(); }

  // Opens the terminal on standard output for writing and the file the
  // library draws into; false (with errno set) when either cannot be had.
  bool open();
  void close();

  // The file to hand the terminal library as its output.
  std::FILE* drawing() const { return drawing_; }
  // The terminal's own description, which never blocks.
  int fd() const { return fd_; }

  // Sends what the library has drawn since the last time.
  Sent flush(Patience patience);
  Sent send(const char* data, std::size_t size, Patience patience);

 private:
  // Waits until the terminal takes more; false with `why` when it will not.
  bool wait_for_room(Patience patience, Sent& why);

  int fd_ = -1;
  int saved_flags_ = -1;  // standard output's own flags, where fd_ shares them
  int drawn_ = -1;
  std::FILE* drawing_ = nullptr;
  bool stalled_ = false;
};

}  // namespace vornula::terminal
