// Plays a game from arbitrary key bytes: the first byte picks the game,
// the rest are the keys. Whatever the keys, the game ends through quit, a
// death or the goal (exit code 0) or when the keys run out (100).
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/run.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "virtual_console/virtual_console.h"

namespace {

// The second game saves into the current directory: a fresh one of its own.
const bool kInOwnDirectory = [] {
  char dir[] = "/tmp/vornula-fuzz-XXXXXX";
  return ::mkdtemp(dir) != nullptr && ::chdir(dir) == 0;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || !kInOwnDirectory) return 0;
  vornula::virtual_console::VirtualConsole vc(
      std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  vc.keep_snapshots = false;
  vc.keep_tones = false;
  const vornula::GameProgram program = (data[0] & 1) ? ep2::play : ep1::play;
  const vornula::Outcome outcome = vornula::run_game(vc, program);
  if (outcome.exit_code != 0 && outcome.exit_code != vornula::kReadFailure) std::abort();
  return 0;
}
