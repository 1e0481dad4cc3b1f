#include "services/square_wave.h"

namespace vornula::services {

void SquareWave::set(int hz) {
  if (hz <= 0) {
    target_ = 0.0;
    return;
  }
  // A tone after silence starts on a fresh wave; a tone that follows one
  // still sounding keeps the phase and only changes the pitch.
  if (envelope_ == 0.0) phase_ = 0.0;
  hz_ = hz;
  target_ = 1.0;
}

void SquareWave::render(std::int16_t* out, std::size_t count) {
  constexpr double kStep = 1.0 / kRampSamples;
  const double advance = static_cast<double>(hz_) / kRate;
  for (std::size_t i = 0; i < count; ++i) {
    if (envelope_ < target_) envelope_ = envelope_ + kStep > target_ ? target_ : envelope_ + kStep;
    if (envelope_ > target_) envelope_ = envelope_ - kStep < target_ ? target_ : envelope_ - kStep;
    if (envelope_ == 0.0) {
      out[i] = 0;
      continue;
    }
    const double sign = phase_ < 0.5 ? 1.0 : -1.0;
    out[i] = static_cast<std::int16_t>(sign * envelope_ * kLevel * 32767.0);
    phase_ += advance;
    if (phase_ >= 1.0) phase_ -= 1.0;
  }
}

}  // namespace vornula::services
