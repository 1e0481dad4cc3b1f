// The speaker's timing: the title sequences of both real programs, run in
// a pseudo-terminal with ALSA's default device made the file plugin over
// the null device (in a HOME of our own), recorded and measured tone by
// tone against the lengths and pitches the games are written with. While
// the first turn waits, the CPU the program uses with its speaker open is
// measured too.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/pty_child.h"
#include "bench/table.h"
#include "services/square_wave.h"
#include "tests/support/recorded_tones.h"

namespace vornula::bench {

using test::Heard;
using test::read_samples;
using test::tones_in;

namespace {

constexpr double kFadeMs =
    1000.0 * services::SquareWave::kRampSamples / services::SquareWave::kRate;

struct Tone {
  int hz, ms;
};

struct TitleRun {
  const char* name;
  const char* binary;
  const char* intro;  // the keys up to the first turn, Enter as '\r'
  std::vector<Tone> tones;
};

std::vector<Tone> repeated(Tone tone, int times) {
  return std::vector<Tone>(static_cast<std::size_t>(times), tone);
}

std::vector<Tone> joined(std::initializer_list<std::vector<Tone>> parts) {
  std::vector<Tone> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct Measured {
  bool ran = false;
  std::size_t expected = 0, heard = 0;
  double worst_length_ms = 0;           // the largest |heard - written| of a length
  double worst_pitch = 0;               // the largest |heard - written| / written
  std::int64_t idle_cpu_ns = -1;        // the first two seconds of the wait
  std::int64_t later_idle_cpu_ns = -1;  // the two after them
};

Measured record_title(const TitleRun& game) {
  Measured m;
  m.expected = game.tones.size();
  char dir_template[] = "/tmp/vornula-bench-sound-XXXXXX";
  const std::string home = ::mkdtemp(dir_template);
  const std::string raw = home + "/speaker.raw";
  std::ofstream(home + "/.asoundrc")
      << "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" << raw
      << "\"\n  format \"raw\"\n}\n";
  {
    PtyChild child(game.binary, home);
    // The keys go once the terminal is the program's (raw, no echo); they
    // wait in the buffer while the tones play.
    if (child.wait_for_text("HARMO SOFTWARE", 5000)) {
      child.send(game.intro);
      if (child.wait_until_waiting(PtyChild::Wait::key, 0, 60'000, false)) {
        // Right after the last tone the speaker still plays its silence
        // for a moment before its stream stops: the first two seconds
        // hold that, the next two are the wait alone.
        const std::int64_t before = child.cpu_ns();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const std::int64_t between = child.cpu_ns();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        m.idle_cpu_ns = between - before;
        m.later_idle_cpu_ns = child.cpu_ns() - between;
        child.send("q");
        m.ran = child.wait_exit(10'000) == 0;
      }
    }
  }
  const std::vector<Heard> heard = tones_in(read_samples(raw));
  m.heard = heard.size();
  for (std::size_t k = 0; k < heard.size() && k < game.tones.size(); ++k) {
    const Tone& want = game.tones[k];
    // The length from switching on to switching off: a fade after the
    // off is the speaker's shaping of the edge, not a longer tone.
    const double length = heard[k].length_ms - (heard[k].fades ? kFadeMs : 0.0);
    m.worst_length_ms = std::max(m.worst_length_ms, std::abs(length - want.ms));
    m.worst_pitch = std::max(m.worst_pitch, std::abs(heard[k].hz - want.hz) / want.hz);
    if (std::getenv("VORNULA_BENCH_TONES"))
      note("%s tone %zu: %.2f Hz for %.2f ms (on to off) from %.2f ms (written %d Hz, %d ms)",
           game.name, k + 1, heard[k].hz, length, heard[k].start_ms, want.hz, want.ms);
  }
  std::remove(raw.c_str());
  std::remove((home + "/.asoundrc").c_str());
  ::rmdir(home.c_str());
  return m;
}

// How late the kernel ends a sleep of one second: ppoll (the program's
// wait for a key or a deadline) and clock_nanosleep. The tones' lengths are
// the program's delays, and the kernel lets a poll's timeout run late by a
// thousandth of its length.
struct Lateness {
  double poll_ms, nanosleep_ms;
};

Lateness one_second_lateness() {
  const timespec second{1, 0};
  std::int64_t start = now_ns();
  ::ppoll(nullptr, 0, &second, nullptr);
  const double poll_ms = static_cast<double>(now_ns() - start - 1'000'000'000) / 1e6;
  start = now_ns();
  ::clock_nanosleep(CLOCK_MONOTONIC, 0, &second, nullptr);
  return Lateness{poll_ms, static_cast<double>(now_ns() - start - 1'000'000'000) / 1e6};
}

}  // namespace

int run() {
  const TitleRun games[] = {
      {"Vornula",
       FIRST_GAME,
       "\r\rVille\r",
       {{530, 3500}, {500, 3500}, {698, 2000}, {150, 300}, {500, 300}}},
      {"Vornula 2", SECOND_GAME, "\r\r\r",
       joined({repeated({440, 550}, 4),
               repeated({240, 550}, 4),
               {{100, 2000}, {150, 1500}, {600, 300}}})},
  };
  // One at a time: a second program sounding beside would share the
  // processors whose wake-ups the tones' lengths depend on.
  Measured results[2];
  results[0] = record_title(games[0]);
  results[1] = record_title(games[1]);
  bool all_ok = true;
  double worst_length = 0, worst_pitch = 0;
  std::int64_t idle = 0, later_idle = 0;
  std::size_t tones = 0;
  for (int g = 0; g < 2; ++g) {
    const Measured& m = results[g];
    // After the title sequence only the quitting tone may follow.
    const bool whole = m.ran && m.heard >= m.expected && m.heard <= m.expected + 1;
    all_ok = all_ok && whole;
    if (!whole)
      note("%s: %zu tones heard for %zu written (the program %s)", games[g].name, m.heard,
           m.expected, m.ran ? "ended as it should" : "did not end as it should");
    worst_length = std::max(worst_length, m.worst_length_ms);
    worst_pitch = std::max(worst_pitch, m.worst_pitch);
    idle = std::max(idle, m.idle_cpu_ns);
    later_idle = std::max(later_idle, m.later_idle_cpu_ns);
    tones += m.expected;
    note("%s: %zu tones, lengths within %.2f ms, pitches within %.3f %%", games[g].name, m.expected,
         m.worst_length_ms, m.worst_pitch * 100);
  }
  row(format("Title tones (%zu, both games): worst length error", tones),
      format("%.2f ms", worst_length), "<= 2 ms", met(all_ok && worst_length <= 2));
  row(format("Title tones (%zu, both games): worst pitch error", tones),
      format("%.3f %%", worst_pitch * 100), "<= 1 %", met(all_ok && worst_pitch <= 0.01));
  const Lateness late = one_second_lateness();
  row("  a 1 s ppoll here ends late by (clock_nanosleep)",
      format("%.2f ms (%.2f)", late.poll_ms, late.nanosleep_ms), "", Met::none);
  row("CPU while waiting 2 s for a key (speaker open)",
      format("%.3f ms", static_cast<double>(idle) / 1e6), "< 2 ms",
      met(idle >= 0 && idle < 2'000'000));
  row("  the same, the next 2 s of the wait",
      format("%.3f ms", static_cast<double>(later_idle) / 1e6), "< 2 ms",
      met(later_idle >= 0 && later_idle < 2'000'000));
  return all_ok ? 0 : 1;
}

}  // namespace vornula::bench

int main() { return vornula::bench::run(); }
