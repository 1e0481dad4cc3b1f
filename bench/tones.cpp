#include "tones.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "square_wave.h"

namespace vornula::bench {

namespace {

constexpr double kRate = front::SquareWave::kRate;
constexpr std::size_t kQuiet = front::SquareWave::kRate / 1000;  // 1 ms of zeros ends a tone

}  // namespace

std::vector<Heard> tones_in(const std::vector<std::int16_t>& s) {
  std::vector<Heard> tones;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == 0) ++i;
    if (i == s.size()) break;
    std::size_t end = i;
    std::size_t quiet = 0;
    for (; end < s.size() && quiet < kQuiet; ++end) quiet = s[end] == 0 ? quiet + 1 : 0;
    end -= quiet;  // back to the last sound
    // Sign changes cut the stretch into half periods; a run of equal ones
    // is one pitch.
    std::vector<std::size_t> edges{i};
    for (std::size_t k = i + 1; k < end; ++k)
      if ((s[k] > 0) != (s[k - 1] > 0)) edges.push_back(k);
    edges.push_back(end);
    std::size_t from = 0;
    for (std::size_t e = 2; e <= edges.size(); ++e) {
      const bool last = e == edges.size();
      if (!last && e + 1 < edges.size()) {
        const double a = static_cast<double>(edges[e - 1] - edges[e - 2]);
        const double b = static_cast<double>(edges[e] - edges[e - 1]);
        // Rounding to whole samples makes a half period jitter by one
        // sample; 530 Hz after 500 Hz differs by almost three.
        if (std::abs(a - b) < std::max(1.5, 0.02 * a) || e - 1 == from + 1) continue;
      } else if (!last) {
        continue;
      }
      const std::size_t to = e - 1;
      // The pitch from whole half periods only: the first and last may be
      // cut by the tone's edges.
      const double half_periods = static_cast<double>(to - from - (last ? 1 : 0));
      const double span = static_cast<double>(edges[last ? to - 1 : to] - edges[from + 1]);
      tones.push_back(Heard{static_cast<double>(edges[from]) / kRate * 1000,
                            static_cast<double>(edges[to] - edges[from]) / kRate * 1000,
                            (half_periods - 1) / 2 / (span / kRate), last});
      from = to;
    }
    i = end;
  }
  return tones;
}

std::vector<std::int16_t> read_samples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                           static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  return samples;
}

}  // namespace vornula::bench
