// The speaker's switchings on their way from the game's thread to the one
// that turns them into samples: the tone switched on at a pitch, or off,
// at a moment of the monotonic clock. A fixed ring, as nothing is
// allocated while the game plays; the speaker's lock guards it.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vornula::services {

struct Switch {
  std::int64_t at_ns;  // the monotonic clock
  int hz;              // 0: off
};

// A speaker's device is opened apart from the game and waited for only a
// bounded time; one that has not opened by then is silent.
enum class DeviceState { opening, open, failed };

class SwitchQueue {
 public:
  static constexpr int kRoom = 64;

  // Queues the tone switched to `hz` at `at_ns`, or at the last
  // switching's moment where that is later: switchings stay in order,
  // whatever clock each came by. Too many at once, and the latest state
  // wins over the one queued last. Returns the moment it is queued at.
  std::int64_t add(int hz, std::int64_t at_ns) {
    const std::int64_t at = std::max(at_ns, last_ns_);
    last_ns_ = at;
    if (count_ == kRoom) {
      ring_[(head_ + count_ - 1) % kRoom] = Switch{at, hz};
    } else {
      ring_[(head_ + count_) % kRoom] = Switch{at, hz};
      ++count_;
    }
    return at;
  }

  // The moment of the last switching queued (0 before the first).
  std::int64_t last_ns() const { return last_ns_; }

  bool empty() const { return count_ == 0; }
  const Switch& front() const { return ring_[head_]; }
  Switch pop() {
    const Switch next = ring_[head_];
    head_ = (head_ + 1) % kRoom;
    --count_;
    return next;
  }

  // The switchings queued so far are past: only the state they left
  // stays, a tone still on switched on again at `at_ns`.
  void keep_latest(std::int64_t at_ns) {
    if (count_ == 0) return;
    const Switch latest = ring_[(head_ + count_ - 1) % kRoom];
    head_ = 0;
    count_ = 0;
    if (latest.hz != 0) {
      ring_[0] = Switch{at_ns, latest.hz};
      count_ = 1;
    }
  }

 private:
  Switch ring_[kRoom] = {};
  int head_ = 0;
  int count_ = 0;
  std::int64_t last_ns_ = 0;
};

}  // namespace vornula::services
