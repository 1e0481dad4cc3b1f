// The PC speaker through SDL's audio: the game switches the tone on and
// off, and each switching becomes an edge of the square wave at the sample
// of the moment the game's own clock puts it at (plus a fixed lead), so a
// tone is as long as the game's delays say, whatever pace the device
// keeps and however late the game's thread wakes.
//
// The device never holds up the game: it is opened and closed by a thread
// of the speaker, waited for a bounded time (the first switching waits for
// the opening, the end for the closing); the game's switchings only
// take a lock that the device's callback holds for the time it makes its
// samples. A device that hangs keeps its thread, which ends with the
// process. Where no device opens, the speaker is silent and the game's
// timing is the same.
#pragma once

#include <cstdint>
#include <memory>
#include <thread>

namespace vornula::window {

class WindowSpeaker {
 public:
  WindowSpeaker() = default;
  WindowSpeaker(const WindowSpeaker&) = delete;
  WindowSpeaker& operator=(const WindowSpeaker&) = delete;
  ~WindowSpeaker() { close(); }

  // Starts opening the device.
  void open();
  // The device is still opening: the next switching waits for it.
  bool opening();
  // No device opened (or none in time): the speaker is silent.
  bool failed();
  // Plays every switching to its end, then closes the device. False when
  // the device hung: the audio library must then be left as it is.
  bool close();

  // Waits (a bounded time) for a device still opening.
  void wait_open();
  // Switches at `at_ns` (the monotonic clock), which may be up to
  // kSlackNs past.
  void on(int hz, std::int64_t at_ns);
  void on(int hz);  // now
  void off() { on(0); }

  static constexpr std::int64_t kSlackNs = 40'000'000;

  // The game waits for a key: once the last tone has played out, the
  // stream stops, so a wait costs nothing. Returns the milliseconds until
  // it can stop, 0 when it has (or there is nothing to stop).
  int rest();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace vornula::window
