// The PC speaker on the default ALSA device. The game switches the tone on
// and off; a thread of the speaker opens the device and turns those
// switchings into samples, each at the moment of the monotonic clock the
// game's own clock puts it at, so a tone is as long as the game's delays
// say, however late its thread wakes (the device never times the game).
//
// The device never holds up the game either: its opening is waited for a
// bounded time, the game's switchings never wait on the device, and at the
// end the thread is given a bounded time to play out; a device that hangs
// keeps its thread, which then ends with the process. Where no device
// opens, or no thread can start, the speaker is silent and says nothing.
// The device is first opened in a trial apart from the game, bounded in
// time and memory, so sound settings that crash the sound library or
// never end leave the game silent instead of ending it.
#pragma once

#include <pthread.h>

#include <cstdint>
#include <memory>

namespace vornula::terminal {

class Speaker {
 public:
  Speaker() = default;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker() { close(); }

  // Opens the default device; false (and silent) when none opened in time.
  bool open();
  // Plays every switching up to now to its end, then closes the device.
  void close();

  // Switches at `at_ns` (monotonic clock), which may be a little past:
  // a switching is placed where it falls unless its samples are already
  // made (see kSlackNs).
  void on(int hz, std::int64_t at_ns);
  void on(int hz);  // now
  void off() { on(0); }

  // How late a switching may come and still be placed at its moment.
  static constexpr std::int64_t kSlackNs = 25'000'000;

  // What the speaker's thread uses; it outlives the speaker when the
  // device hangs.
  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  pthread_t thread_{};
};

}  // namespace vornula::terminal
