// Both whole games through the real programs in a pseudo-terminal
// (xterm-256color, 80×25, no sound device): the bytes sent per turn beside
// what any back end must send and what a full repaint would, the time from
// a key press to the finished frame, the CPU used while waiting for a key,
// the peak resident memory and the time from start to the first frame.
//
// "Finished frame": the program has written its output and sleeps again in
// its wait (for a key, or in a delay), read from /proc/PID/syscall; the
// bytes on the line are drained at that moment. The clock starts just
// before the key is written to the pseudo-terminal.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/pty_child.h"
#include "bench/screen_cost.h"
#include "bench/table.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/whole_games.h"

namespace vornula::bench {

namespace {

struct GameRun {
  const char* name;
  GameProgram program;
  const char* binary;
  std::string intro;  // up to the first turn, the sounds switched off
  std::string chain;
};

// The sounds go off first ("s" and the key of its pause), so no turn waits
// for its end-of-turn click.
constexpr const char* kSoundsOff = "s\n";

std::string make_home() {
  char dir_template[] = "/tmp/vornula-bench-XXXXXX";
  const char* dir = ::mkdtemp(dir_template);
  if (dir == nullptr) std::exit(2);
  return dir;
}

void remove_home(const std::string& home) {
  std::remove((home + "/vornula2.sav").c_str());
  ::rmdir(home.c_str());
}

// A key as the terminal sends it: Enter is a carriage return.
std::string typed(char key) { return std::string(1, key == '\n' ? '\r' : key); }

struct Round {
  int exit_code = -1;
  std::uint64_t bytes = 0;
  std::vector<double> latency_us;
  std::int64_t idle_cpu_ns = -1;
  long peak_rss_kib = 0;
  double cpu_s = 0;
  bool lost = false;  // a wait was not seen in time
};

Round play_round(const GameRun& game, bool measure_idle) {
  Round round;
  const std::string home = make_home();
  {
    PtyChild child(game.binary, home);
    // The title's tones take their seconds; the rules page waits for a key.
    if (!child.wait_until_waiting(PtyChild::Wait::key, 0, 60'000, false)) round.lost = true;
    const std::string keys = game.intro + kSoundsOff + game.chain;
    const std::size_t first_turn = game.intro.size() + 2;
    for (std::size_t i = 0; i < keys.size() && !round.lost; ++i) {
      if (i == first_turn && measure_idle) {
        const std::int64_t before = child.cpu_ns();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        round.idle_cpu_ns = child.cpu_ns() - before;
      }
      if (i + 1 == keys.size()) {
        child.send(typed(keys[i]));  // the goal: the program ends
        break;
      }
      const std::uint64_t since = child.runs();
      const std::int64_t sent = now_ns();
      child.send(typed(keys[i]));
      if (!child.wait_until_waiting(PtyChild::Wait::any, since, 10'000)) round.lost = true;
      const std::int64_t shown = now_ns();
      if (i >= first_turn) round.latency_us.push_back(static_cast<double>(shown - sent) / 1000.0);
      // A delay may follow (a turn's own pause): the next key waits for it.
      if (!child.wait_until_waiting(PtyChild::Wait::key, 0, 10'000)) round.lost = true;
    }
    round.exit_code = child.wait_exit(10'000);
    round.bytes = child.bytes_read();
    const rusage& used = child.usage();
    round.peak_rss_kib = used.ru_maxrss;
    round.cpu_s = static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                  static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
  }
  remove_home(home);
  return round;
}

// From the start of the program (just before fork) to the title's first
// frame written and the program asleep in the tone's delay.
double first_frame_ms(const GameRun& game) {
  const std::string home = make_home();
  double ms = -1;
  {
    PtyChild child(game.binary, home);
    if (child.wait_for_text("HARMO SOFTWARE", 5000) &&
        child.wait_until_waiting(PtyChild::Wait::any, 0, 5000))
      ms = static_cast<double>(now_ns() - child.started_ns()) / 1e6;
    ::kill(child.pid(), SIGTERM);
    child.wait_exit(5000);
  }
  remove_home(home);
  return ms;
}

}  // namespace

int run(int rounds, int starts) {
  namespace w = vornula::test::whole_game;
  const GameRun games[] = {
      {"Vornula", ep1::play, FIRST_GAME, w::episode1::kIntro, w::episode1::chain()},
      {"Vornula 2", ep2::play, SECOND_GAME, w::episode2::kIntro, w::episode2::chain()},
  };
  std::uint64_t turns = 0, bytes = 0, changed = 0, repaint = 0, repaint_sent = 0;
  std::vector<double> latency;
  std::int64_t idle_ns = 0;
  long peak_kib = 0;
  bool all_ok = true;
  double cpu_s = 0;
  for (const GameRun& game : games) {
    const ScreenCost cost = screen_cost(game.program, game.intro + kSoundsOff + game.chain);
    note("%s: %llu turns, %llu screens shown (%llu presentations)", game.name,
         static_cast<unsigned long long>(cost.key_reads),
         static_cast<unsigned long long>(cost.screens),
         static_cast<unsigned long long>(cost.presentations));
    if (cost.exit_code != 0)
      note("%s: the key script did not reach the goal in-process", game.name);
    for (int r = 0; r < rounds; ++r) {
      const Round round = play_round(game, r == 0);
      const bool ok = !round.lost && round.exit_code == 0;
      all_ok = all_ok && ok;
      if (!ok) note("%s, round %d: lost (exit %d)", game.name, r + 1, round.exit_code);
      turns += cost.key_reads;
      bytes += round.bytes;
      changed += cost.changed_bytes;
      repaint += cost.repaint_bytes;
      repaint_sent += cost.repaint_sent_bytes;
      latency.insert(latency.end(), round.latency_us.begin(), round.latency_us.end());
      idle_ns = std::max(idle_ns, round.idle_cpu_ns);
      peak_kib = std::max(peak_kib, round.peak_rss_kib);
      cpu_s += round.cpu_s;
      note(
          "%s, round %d: %llu turns, %llu bytes (%.0f B/turn; changed cells %.0f, full repaint %.0f), "
          "peak RSS %.1f MiB, CPU %.0f ms",
          game.name, r + 1, static_cast<unsigned long long>(cost.key_reads),
          static_cast<unsigned long long>(round.bytes),
          static_cast<double>(round.bytes) / static_cast<double>(cost.key_reads),
          static_cast<double>(cost.changed_bytes) / static_cast<double>(cost.key_reads),
          static_cast<double>(cost.repaint_bytes) / static_cast<double>(cost.key_reads),
          static_cast<double>(round.peak_rss_kib) / 1024.0, round.cpu_s * 1000);
    }
  }
  const double per_turn = static_cast<double>(bytes) / static_cast<double>(turns);
  const double lower = static_cast<double>(changed) / static_cast<double>(turns);
  const double full = static_cast<double>(repaint) / static_cast<double>(turns);
  const double full_sent = static_cast<double>(repaint_sent) / static_cast<double>(turns);
  row("Terminal bytes per turn (both games, pty)", format("%.0f B", per_turn), "", Met::none);
  row(format("  vs the changed cells (%.0f B/turn)", lower), format("%.2f x", per_turn / lower),
      "<= 1.6 x", met(per_turn <= 1.6 * lower));
  row(format("  vs a full repaint, as sent (%.0f B/turn)", full_sent),
      format("%.3f", per_turn / full_sent), "<= 0.2", met(per_turn <= 0.2 * full_sent));
  row(format("  vs a full repaint, its glyphs alone (%.0f B/turn)", full),
      format("%.3f", per_turn / full), "", Met::none);
  const double median = percentile(latency, 0.5), p99 = percentile(latency, 0.99);
  row(format("Key to finished frame, median (%zu turns)", latency.size()),
      format("%.0f us", median), "", Met::none);
  row(format("Key to finished frame, p99 (%zu turns)", latency.size()),
      format("%.2f ms", p99 / 1000), "< 2 ms", met(p99 < 2000 && latency.size() >= 500));
  note("key to finished frame: max %.2f ms", percentile(latency, 1.0) / 1000);
  row("CPU while waiting 2 s for a key (no sound device)",
      format("%.3f ms", static_cast<double>(idle_ns) / 1e6), "< 2 ms",
      met(idle_ns >= 0 && idle_ns < 2'000'000));
  row("Peak resident memory, whole game (worse game)",
      format("%.1f MiB", static_cast<double>(peak_kib) / 1024.0), "< 8 MB",
      met(peak_kib * 1024 < 8'000'000));
  row("Program CPU per turn (whole run incl. start)",
      format("%.0f us", cpu_s * 1e6 / static_cast<double>(turns)), "", Met::none);
  std::vector<double> starts_ms;
  for (int i = 0; i < starts; ++i)
    for (const GameRun& game : games) starts_ms.push_back(first_frame_ms(game));
  const double worst = percentile(starts_ms, 1.0), typical = percentile(starts_ms, 0.5);
  const bool started = percentile(starts_ms, 0.0) >= 0;
  row(format("Start to first frame, median of %zu (max)", starts_ms.size()),
      format("%.1f ms (%.1f)", typical, worst), "< 20 ms", met(started && typical < 20));
  return all_ok && started ? 0 : 1;
}

}  // namespace vornula::bench

int main(int argc, char** argv) {
  // Two rounds of each game: more than 500 turns in all.
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 2;
  const int starts = argc > 2 ? std::atoi(argv[2]) : 10;
  return vornula::bench::run(rounds, starts);
}
