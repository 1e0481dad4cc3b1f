// The benchmark programs' output: rows of the table and notes under it,
// one per line with tab-separated fields, gathered by run-benchmarks.sh.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace vornula::bench {

enum class Met { yes, no, none };

inline void row(const std::string& figure, const std::string& measured, const std::string& goal,
                Met met) {
  const char* verdict = met == Met::yes ? "yes" : met == Met::no ? "NO" : "-";
  std::printf("ROW\t%s\t%s\t%s\t%s\n", figure.c_str(), measured.c_str(), goal.c_str(), verdict);
  std::fflush(stdout);
}

inline Met met(bool ok) { return ok ? Met::yes : Met::no; }

[[gnu::format(printf, 1, 2)]] inline std::string format(const char* pattern, ...) {
  char buffer[512];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(buffer, sizeof buffer, pattern, args);
  va_end(args);
  return buffer;
}

[[gnu::format(printf, 1, 2)]] inline void note(const char* pattern, ...) {
  char buffer[512];
  va_list args;
  va_start(args, pattern);
  std::vsnprintf(buffer, sizeof buffer, pattern, args);
  va_end(args);
  std::printf("NOTE\t%s\n", buffer);
  std::fflush(stdout);
}

// The value below which `share` (0–1) of the samples lie (nearest rank).
inline double percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  std::size_t rank =
      static_cast<std::size_t>(share * static_cast<double>(samples.size()) + 0.999999);
  rank = std::clamp<std::size_t>(rank, 1, samples.size());
  return samples[rank - 1];
}

}  // namespace vornula::bench
