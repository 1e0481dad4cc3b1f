// The PC speaker on the default ALSA device. The game switches the tone on
// and off; a thread of the speaker turns those switchings into samples, each
// at the moment of the monotonic clock at which it happened, so a tone is as
// long as the delay the game waited (the device never times the game).
// Where no device opens, the speaker is silent and nothing is printed.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <thread>

#include "square_wave.h"

namespace vornula::front {

class Speaker {
 public:
  Speaker() = default;
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker() { close(); }

  // Opens the default device; false (and silent) when there is none.
  bool open();
  bool is_open() const { return pcm_ != nullptr; }
  // Plays every switching up to now to its end, then closes the device.
  void close();

  void on(int hz);
  void off() { on(0); }

 private:
  struct Switch {
    std::int64_t at_ns;  // monotonic clock
    int hz;              // 0: off
  };
  static constexpr int kQueue = 64;

  void run();
  // Takes the switchings due before `until_ns` and writes the samples up
  // to that moment; called with the lock held, returns with it held.
  void play_until(std::int64_t until_ns, std::unique_lock<std::mutex>& lock);
  void play_to_sample(std::int64_t sample);
  void write_samples(const std::int16_t* samples, long count);
  void start_stream(std::int64_t now_ns);
  void stop_stream();

  void* pcm_ = nullptr;  // snd_pcm_t
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool closing_ = false;
  std::int64_t last_switch_ns_ = 0;

  // Guarded by mutex_.
  Switch queue_[kQueue] = {};
  int head_ = 0;
  int count_ = 0;

  // The audio thread's own.
  bool streaming_ = false;
  std::int64_t stream_start_ns_ = 0;  // the time of sample 0
  std::int64_t written_ = 0;          // samples since then
  std::int64_t silent_since_ = 0;     // the sample where the wave last fell silent
  SquareWave wave_;
};

}  // namespace vornula::front
