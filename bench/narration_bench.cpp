// The narration of a turn: both whole games played once on the virtual
// console, every screen a back end narrates kept (each wait's and each
// delay's, as the page hears them), then those screens narrated again and
// again, timed on the narration alone, with the heap allocations counted.
#include <chrono>
#include <vector>

#include "bench/table.h"
#include "console/narration.h"
#include "console/run.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/count_allocations.h"
#include "tests/support/whole_games.h"
#include "virtual_console/virtual_console.h"

namespace vornula::bench {

namespace {

struct Heard {
  Screen screen;
  bool key_wait;
};

// The virtual console keeping each screen as a back end hears it.
class Recorded final : public virtual_console::VirtualConsole {
 public:
  explicit Recorded(const std::string& keys) : virtual_console::VirtualConsole(keys) {
    keep_snapshots = false;
    keep_tones = false;
  }
  std::uint8_t read_key(const Screen& screen, KeyWait why) override {
    if (why != KeyWait::line_more) heard.push_back({screen, true});
    return virtual_console::VirtualConsole::read_key(screen, why);
  }
  void delay(const Screen& screen, int ms) override {
    heard.push_back({screen, false});
    virtual_console::VirtualConsole::delay(screen, ms);
  }
  std::vector<Heard> heard;
};

std::vector<Heard> screens_of(GameProgram program, const std::string& keys) {
  Recorded recorded(keys);
  run_game(recorded, program);
  return std::move(recorded.heard);
}

// One narration of the whole game; the count of the words' bytes, so that
// the work is not optimised away.
std::size_t narrate(Narration& narration, const std::vector<Heard>& heard) {
  std::size_t bytes = 0;
  for (const Heard& h : heard) {
    bytes += narration.hear(h.screen, h.key_wait, Language::finnish).size();
    if (h.key_wait) narration.key_read();
  }
  return bytes;
}

}  // namespace

}  // namespace vornula::bench

int main() {
  using namespace vornula;
  using bench::Heard;
  namespace one = test::whole_game::episode1;
  namespace two = test::whole_game::episode2;
  const std::vector<Heard> games[] = {bench::screens_of(ep1::play, one::kIntro + one::chain()),
                                      bench::screens_of(ep2::play, two::kIntro + two::chain())};
  long turns = 0;
  for (const auto& heard : games)
    for (const Heard& h : heard) turns += h.key_wait ? 1 : 0;

  constexpr int kRounds = 200;
  Narration narration;
  std::size_t bytes = 0;
  test::allocations = 0;
  test::counting = true;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kRounds; ++round)
    for (const auto& heard : games) bytes += bench::narrate(narration, heard);
  const auto spent = std::chrono::steady_clock::now() - start;
  test::counting = false;

  const double per_turn_us = std::chrono::duration<double, std::micro>(spent).count() /
                             (static_cast<double>(turns) * kRounds);
  bench::row("Narration of a turn (both games)", bench::format("%.2f us", per_turn_us), "< 20 us",
             bench::met(per_turn_us < 20));
  bench::row("Heap allocations of the narration", bench::format("%ld", test::allocations.load()),
             "0", bench::met(test::allocations.load() == 0));
  bench::note("The narration heard %ld turns, %zu bytes of words a round.", turns, bytes / kRounds);
  return 0;
}
