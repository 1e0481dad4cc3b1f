// A real game program in an 80×25 pseudo-terminal, seen from the terminal's
// side: every byte it sends is counted, and its state is read from /proc so
// that "it waits for a key again" is known exactly instead of guessed from a
// quiet spell on the line.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vornula::bench {

std::int64_t now_ns();

class PtyChild {
 public:
  // Starts `program` with TERM=xterm-256color, LC_ALL=C.UTF-8 and HOME=`home`
  // (whose sound settings decide the speaker), in `home` as its directory,
  // with `arguments` and the `environment`'s "NAME=value" settings besides.
  PtyChild(const std::string& program, const std::string& home,
           const std::vector<std::string>& arguments = {},
           const std::vector<std::string>& environment = {});
  ~PtyChild();
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  pid_t pid() const { return pid_; }
  std::int64_t started_ns() const { return started_ns_; }
  void send(const std::string& bytes);

  // Reads whatever output is waiting, without blocking; the number of bytes.
  std::size_t drain();
  // Reads output for up to `ms`, returning as soon as `text` has appeared
  // in everything read so far; false on timeout.
  bool wait_for_text(const std::string& text, int ms);

  // The program sleeps in its wait: a key wait has no deadline, a delay has
  // one. `since_runs` is a count of runs() taken before the key was sent, so
  // the wait that was left cannot pass for the next one.
  enum class Wait { any, key };
  // Watches (draining output) until the program waits again; false on
  // timeout. Spinning sees the moment to a few microseconds; otherwise the
  // line is looked at every millisecond.
  bool wait_until_waiting(Wait kind, std::uint64_t since_runs, int ms, bool spin = true);
  // How often the program's main thread has been put on a processor.
  std::uint64_t runs() const;
  // The main thread's time on a processor and time spent runnable but
  // waiting for one, in nanoseconds.
  struct Sched {
    std::int64_t on_cpu_ns, queued_ns;
  };
  Sched sched() const;
  // CPU used so far by all of the program's threads, in nanoseconds.
  std::int64_t cpu_ns() const;

  // Waits for the end; the exit code (or 1000 + signal), -1 on timeout.
  int wait_exit(int ms);
  const rusage& usage() const { return usage_; }

  std::uint64_t bytes_read() const { return bytes_; }
  // Everything read so far.
  const std::string& output() const { return output_; }

 private:
  bool sleeping_in(Wait kind) const;

  int master_ = -1;
  pid_t pid_ = -1;
  std::int64_t started_ns_ = 0;
  std::uint64_t bytes_ = 0;
  std::string output_;
  rusage usage_{};
};

}  // namespace vornula::bench
