#include "tests/support/recorded_tones.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "services/square_wave.h"

namespace vornula::test {

namespace {

constexpr double kRate = services::SquareWave::kRate;
constexpr std::size_t kQuiet = services::SquareWave::kRate / 1000;  // 1 ms of zeros ends a tone

}  // namespace

namespace {

// A half period differs from a pitch's mean by more than rounding to whole
// samples explains (one sample either way, or 2 %).
bool differs(double half_period, double mean) {
  return std::abs(half_period - mean) > std::max(1.5, 0.02 * mean);
}

// Where in the half period [e0, e1] the pitch changed from one of half
// period `old_half` to one of `new_half` samples: the wave keeps its phase,
// so the two parts add up to half a cycle.
double switch_sample(double e0, double e1, double old_half, double new_half) {
  const double a0 = 0.5 / old_half, a1 = 0.5 / new_half;  // phase per sample
  if (std::abs(a0 - a1) < 1e-12) return e0;
  const double t = e0 + (0.5 - (e1 - e0) * a1) / (a0 - a1);
  return std::clamp(t, e0, e1);
}

// The tones of one stretch of sound [first, end): its half periods are
// split where two in a row differ from the mean of the pitch so far.
void tones_of_stretch(const std::vector<std::int16_t>& s, std::size_t first, std::size_t end,
                      std::vector<Heard>& tones) {
  std::vector<double> edges{static_cast<double>(first)};
  for (std::size_t k = first + 1; k < end; ++k)
    if ((s[k] > 0) != (s[k - 1] > 0)) edges.push_back(static_cast<double>(k));
  edges.push_back(static_cast<double>(end));
  const std::size_t halves = edges.size() - 1;
  const auto half = [&](std::size_t k) { return edges[k + 1] - edges[k]; };

  // Where each pitch starts (an index of a half period); the first and the
  // last half period of the stretch may be cut by its edges.
  std::vector<std::size_t> starts{0};
  double sum = 0;
  int count = 0;
  for (std::size_t k = 1; k + 1 < halves; ++k) {
    if (count >= 2 && differs(half(k), sum / count) && differs(half(k + 1), sum / count)) {
      starts.push_back(k);
      sum = 0;
      count = 0;
      continue;  // the half period where the pitch changed is part of neither
    }
    sum += half(k);
    ++count;
  }
  starts.push_back(halves);

  // Each pitch's mean half period, from its whole half periods.
  std::vector<double> means;
  for (std::size_t p = 0; p + 1 < starts.size(); ++p) {
    double total = 0;
    int n = 0;
    for (std::size_t k = starts[p] + 1; k + 1 < starts[p + 1]; ++k) {
      total += half(k);
      ++n;
    }
    means.push_back(n > 0 ? total / n : half(starts[p]));
  }
  for (std::size_t p = 0; p + 1 < starts.size(); ++p) {
    const bool last = p + 2 == starts.size();
    const double begin =
        p == 0 ? edges[0]
               : switch_sample(edges[starts[p]], edges[starts[p] + 1], means[p - 1], means[p]);
    const double finish = last ? edges[halves]
                               : switch_sample(edges[starts[p + 1]], edges[starts[p + 1] + 1],
                                               means[p], means[p + 1]);
    tones.push_back(
        Heard{begin / kRate * 1000, (finish - begin) / kRate * 1000, kRate / (2 * means[p]), last});
  }
}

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
    tones_of_stretch(s, i, end, tones);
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

}  // namespace vornula::test
