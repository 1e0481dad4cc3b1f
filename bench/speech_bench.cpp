// Both whole games through the real programs with --speech in an 80×25
// pseudo-terminal, heard by the tests' own speech service: the time from
// a key written to the terminal to the service's receiving the cancel of
// what was being said, and to its receiving the next words. The sounds go
// off first ("s" and the key of its pause), so no turn's words wait for
// its end-of-turn click.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/pty_child.h"
#include "bench/table.h"
#include "console/run.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/fake_speech_service.h"
#include "tests/support/whole_games.h"
#include "virtual_console/virtual_console.h"

namespace vornula::bench {

namespace {

using test::FakeSpeechService;

struct GameRun {
  const char* name;
  const char* binary;
  GameProgram program;
  std::string keys;  // the intro, the sounds switched off, the chain
};

// A key as the terminal sends it: Enter is a carriage return.
std::string typed(char key) { return std::string(1, key == '\n' ? '\r' : key); }

std::int64_t ns_of(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

struct Timings {
  std::vector<double> cancel_us;        // key to the cancel at the service
  std::vector<double> words_us;         // key to the next words there
  std::vector<double> paused_words_us;  // the same, where the game pauses first
  bool lost = false;
};

// For each key, whether the game pauses (a delay of its own) before it
// reads the next: played on the virtual console, whose clock only its
// delays move.
std::vector<bool> pauses_after_keys(const GameRun& game) {
  std::string script;
  for (const char key : game.keys) script += key;
  virtual_console::VirtualConsole vc(script);
  run_game(vc, game.program);
  std::vector<bool> paused;
  const auto& reads = vc.snapshots();
  for (std::size_t i = 0; i + 1 < reads.size(); ++i)
    paused.push_back(reads[i + 1].time_ms > reads[i].time_ms);
  return paused;
}

void play(const GameRun& game, Timings& out) {
  const std::vector<bool> paused = pauses_after_keys(game);
  char dir_template[] = "/tmp/vornula-bench-XXXXXX";
  const char* dir = ::mkdtemp(dir_template);
  if (dir == nullptr) std::exit(2);
  const std::string home = dir;
  {
    FakeSpeechService service(home + "/speech.sock");
    PtyChild child(game.binary, home, {"--speech"},
                   {"SPEECHD_ADDRESS=" + service.address(), "SPEECHD_CMD=/bin/false"});
    if (!child.wait_until_waiting(PtyChild::Wait::key, 0, 60'000, false)) out.lost = true;
    for (std::size_t i = 0; i < game.keys.size() && !out.lost; ++i) {
      const std::size_t before = service.heard().size();
      const std::int64_t sent = now_ns();
      child.send(typed(game.keys[i]));
      if (i + 1 == game.keys.size()) break;  // the goal: the program ends
      if (!child.wait_until_waiting(PtyChild::Wait::key, 0, 10'000)) {
        note("%s: key %zu: no wait for the next key", game.name, i);
        out.lost = true;
      }
      // The cancel, and the words the key brought if it brought any: a
      // key that changes nothing brings none.
      // (Words of the screens before the key may still be on their way.)
      const auto cancel_at = [before](const FakeSpeechService::Heard& h) {
        const auto at = std::find(
            h.begin() + static_cast<std::ptrdiff_t>(std::min(before, h.size())), h.end(), "CANCEL");
        return static_cast<std::size_t>(at - h.begin());
      };
      service.wait_until(
          [&](const FakeSpeechService::Heard& h) { return cancel_at(h) + 1 < h.size(); },
          std::chrono::seconds(1));
      const FakeSpeechService::Heard heard = service.heard();
      const auto times = service.heard_times();
      const std::size_t cancel = cancel_at(heard);
      if (cancel == heard.size()) {
        note("%s: no cancel after key %zu", game.name, i);
        out.lost = true;
        break;
      }
      out.cancel_us.push_back(static_cast<double>(ns_of(times[cancel]) - sent) / 1000.0);
      if (cancel + 1 < heard.size() && heard[cancel + 1].rfind("SAY ", 0) == 0) {
        const double us = static_cast<double>(ns_of(times[cancel + 1]) - sent) / 1000.0;
        (i < paused.size() && paused[i] ? out.paused_words_us : out.words_us).push_back(us);
      }
    }
    if (child.wait_exit(10'000) != 0) out.lost = true;
  }
  std::remove((home + "/vornula2.sav").c_str());
  ::rmdir(home.c_str());
}

}  // namespace

}  // namespace vornula::bench

int main() {
  using namespace vornula::bench;
  namespace w = vornula::test::whole_game;
  const GameRun games[] = {
      {"vornula1", FIRST_GAME, ep1::play, w::episode1::kIntro + "s\n" + w::episode1::chain()},
      {"vornula2", SECOND_GAME, ep2::play, w::episode2::kIntro + "s\n" + w::episode2::chain()},
  };
  Timings timings;
  for (const GameRun& game : games) play(game, timings);
  if (timings.lost) note("a key's cancel or wait was not seen in time: the figures are partial");
  const double cancel50 = percentile(timings.cancel_us, 0.5);
  const double cancel99 = percentile(timings.cancel_us, 0.99);
  const double words50 = percentile(timings.words_us, 0.5);
  const double words99 = percentile(timings.words_us, 0.99);
  row(format("Key to the speech's cancel at the socket, median (%zu keys)",
             timings.cancel_us.size()),
      format("%.0f us", cancel50), "", Met::none);
  row("Key to the speech's cancel at the socket, p99", format("%.2f ms", cancel99 / 1000), "< 5 ms",
      met(cancel99 < 5000));
  row(format("Key to the next words at the socket, median (%zu keys)", timings.words_us.size()),
      format("%.0f us", words50), "", Met::none);
  row("Key to the next words at the socket, p99", format("%.2f ms", words99 / 1000), "< 5 ms",
      met(words99 < 5000));
  note(
      "%zu keys whose change the game shows after a pause of its own (the title's, a message's) "
      "are left out of the words' figures: their words came after a median of %.0f ms",
      timings.paused_words_us.size(), percentile(timings.paused_words_us, 0.5) / 1000);
  return timings.lost ? 1 : 0;
}
