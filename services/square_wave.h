// The PC speaker's sound as samples: a square wave that is switched on and
// off at given sample positions. Each edge is a short ramp, so tones start
// and stop without a click; a tone that follows another without a pause
// only changes pitch, keeping the wave's phase, so there is no gap.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vornula::services {

class SquareWave {
 public:
  static constexpr int kRate = 48000;
  static constexpr int kRampSamples = kRate / 1000;  // 1 ms
  static constexpr double kLevel = 0.2;              // of full scale

  // From the next sample on: sounds at `hz`, or falls silent when 0.
  void set(int hz);
  bool silent() const { return target_ == 0.0 && envelope_ == 0.0; }
  // Fills `out` with the next `count` samples.
  void render(std::int16_t* out, std::size_t count);

 private:
  int hz_ = 0;
  double phase_ = 0.0;  // 0–1, the wave's high half first
  double envelope_ = 0.0;
  double target_ = 0.0;
};

}  // namespace vornula::services
