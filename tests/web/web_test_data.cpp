// web-test-data: what the browser tests compare the page with, from the
// native games played in-process.
//
//   web-test-data keys EPISODE PART   the keys of a play, as bytes
//       PART: whole (title to goal), first (episode 2: to the foot of the
//       mountains, then saved), second (episode 2: loaded, then to the goal)
//   web-test-data tones EPISODE       the title's tones, before the first
//       key read: "HZ START LENGTH" a line, in ms from the first tone
#include <cstdio>
#include <string>

#include "console/run.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "tests/support/whole_games.h"
#include "virtual_console/virtual_console.h"

namespace {

namespace keys1 = vornula::test::whole_game::episode1;
namespace keys2 = vornula::test::whole_game::episode2;

bool keys_of(const std::string& episode, const std::string& part, std::string& out) {
  if (episode == "1" && part == "whole")
    out = keys1::kIntro + keys1::chain();
  else if (episode == "2" && part == "whole")
    out = keys2::kIntro + keys2::chain();
  else if (episode == "2" && part == "first")
    out = keys2::kIntro + keys2::first_half() + "ty\n";
  else if (episode == "2" && part == "second")
    out = keys2::kIntro + "ly\n" + keys2::second_half();
  else
    return false;
  return true;
}

void print_title_tones(const std::string& episode) {
  vornula::virtual_console::VirtualConsole vc("\n");
  vornula::run_game(vc, episode == "2" ? ep2::play : ep1::play);
  const long first_read = vc.snapshots().empty() ? vc.now_ms() : vc.snapshots().front().time_ms;
  long origin = -1;
  for (const vornula::virtual_console::ToneRecord& tone : vc.tones()) {
    if (tone.start_ms >= first_read) break;
    if (origin < 0) origin = tone.start_ms;
    std::printf("%d %ld %ld\n", tone.hz, tone.start_ms - origin, tone.length_ms);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  const std::string episode = argc > 2 ? argv[2] : "";
  std::string keys;
  if (what == "keys" && argc == 4 && keys_of(episode, argv[3], keys)) {
    std::fwrite(keys.data(), 1, keys.size(), stdout);
    return 0;
  }
  if (what == "tones" && argc == 3 && (episode == "1" || episode == "2")) {
    print_title_tones(episode);
    return 0;
  }
  std::fprintf(stderr, "usage: %s keys EPISODE whole|first|second | tones EPISODE\n", argv[0]);
  return 2;
}
