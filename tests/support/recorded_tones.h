// The tones in a recording of the speaker (16-bit mono samples at the
// square wave's rate): a stretch of sound ends at a millisecond of silence
// or where the wave's half period changes (a change of pitch).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vornula::test {

struct Heard {
  double start_ms, length_ms, hz;
  // Followed by silence: the last millisecond is the speaker's fade after
  // the tone was switched off (a change of pitch has none).
  bool fades;
};

std::vector<Heard> tones_in(const std::vector<std::int16_t>& samples);

// A raw little-endian recording read whole.
std::vector<std::int16_t> read_samples(const std::string& path);

}  // namespace vornula::test
