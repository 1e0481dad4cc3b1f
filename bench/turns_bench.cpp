// Whole games played in-process on the virtual console: the time of one
// turn (one key read) and the heap allocations made while playing.
#include <benchmark/benchmark.h>

#include <string>

#include "console/run.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/count_allocations.h"
#include "tests/support/whole_games.h"
#include "virtual_console/virtual_console.h"

using vornula::test::allocations;
using vornula::test::counting;

namespace {

void whole_game(benchmark::State& state, vornula::GameProgram program, const std::string& keys) {
  long reads = 0;
  long allocated = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's loop
    state.PauseTiming();
    vornula::virtual_console::VirtualConsole vc(keys);
    vc.keep_snapshots = false;
    vc.keep_tones = false;
    allocations = 0;
    counting = true;
    state.ResumeTiming();
    const vornula::Outcome outcome = vornula::run_game(vc, program);
    state.PauseTiming();
    counting = false;
    allocated += allocations.load();
    reads += static_cast<long>(vc.key_reads());
    if (outcome.exit_code != 0) state.SkipWithError("the game did not end with exit code 0");
    state.ResumeTiming();
  }
  using C = benchmark::Counter;
  state.counters["turns"] = C(static_cast<double>(reads), C::kAvgIterations);
  state.counters["time/turn"] = C(static_cast<double>(reads), C::kIsRate | C::kInvert);
  state.counters["allocs/turn"] =
      C(reads ? static_cast<double>(allocated) / static_cast<double>(reads) : 0);
}

void BM_FirstGameWhole(benchmark::State& state) {
  namespace keys = vornula::test::whole_game::episode1;
  whole_game(state, ep1::play, keys::kIntro + keys::chain());
}
BENCHMARK(BM_FirstGameWhole)->Unit(benchmark::kMicrosecond);

// The second game saves nothing on this walk: its save file is never touched.
void BM_SecondGameWhole(benchmark::State& state) {
  namespace keys = vornula::test::whole_game::episode2;
  whole_game(state, ep2::play, keys::kIntro + keys::chain());
}
BENCHMARK(BM_SecondGameWhole)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
