// The game's own clock, which the speakers' switchings are stamped with:
// it runs in the game's delays, each ending where the one before it ended
// plus its own length, so a thread that wakes late never makes the next
// delay (or the tone it times) longer, and lateness does not add up. The
// time spent drawing between delays is taken from the next one. The clock
// starts again from the moment itself after a wait for a key, or where the
// game is later than the speaker can still place a switching.
#pragma once

#include <time.h>

#include <cstdint>

namespace vornula::services {

// The monotonic clock in nanoseconds: what the game's clock, the delays
// and the speakers' switchings are all measured on, so their moments
// compare.
inline std::int64_t monotonic_ns() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

class GameClock {
 public:
  // `slack_ns`: the most a switching may come after its moment and still
  // be placed there (the speaker's margin).
  explicit GameClock(std::int64_t slack_ns) : slack_ns_(slack_ns) {}

  // The moment the game stands at, at `now_ns` (monotonic): where its last
  // delay ended, unless it has waited since or is too late for that.
  std::int64_t moment(std::int64_t now_ns) {
    if (!running_ || now_ns - at_ns_ > slack_ns_) {
      at_ns_ = now_ns;
      running_ = true;
    }
    return at_ns_;
  }

  // The end of a delay of `ms` asked for at `now_ns`.
  std::int64_t delay_end(std::int64_t now_ns, int ms) {
    const std::int64_t length = std::int64_t{ms > 0 ? ms : 0} * 1'000'000;
    if (!running_ || at_ns_ + length < now_ns - slack_ns_) {
      at_ns_ = now_ns;
      running_ = true;
    }
    at_ns_ += length;
    return at_ns_;
  }

  // The game waits for a key: its clock goes on from wherever it resumes.
  void stop() { running_ = false; }

 private:
  std::int64_t slack_ns_;
  std::int64_t at_ns_ = 0;
  bool running_ = false;
};

}  // namespace vornula::services
