#include "tests/support/whole_games.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "tests/replays/replay.h"

namespace vornula::test::whole_game {

namespace {

using replay::Replay;

Replay replay_named(const std::string& name) {
  const std::string path = std::string(VORNULA_REPLAY_DIR) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return replay::parse_keys(text, name);
}

// The keys of the replay's run `run` of `program` between `before` and
// `after`, which they must begin and end with: the parts the tests type
// themselves.
std::string steps_of(const std::string& name, std::size_t run, std::string_view program,
                     std::string_view before, std::string_view after) {
  const Replay r = replay_named(name);
  const std::string where = name + ", run " + std::to_string(run + 1);
  if (run >= r.runs.size() || r.runs[run].program != program)
    throw std::runtime_error(where + ": not a run of " + std::string(program));
  const std::string& keys = r.runs[run].keys;
  if (keys.size() < before.size() + after.size() || !keys.starts_with(before) ||
      !keys.ends_with(after))
    throw std::runtime_error(where + ": its keys no longer begin and end as the tests expect");
  return keys.substr(before.size(), keys.size() - before.size() - after.size());
}

constexpr const char* kSavedAndLoaded = "vornula2-saved-and-loaded.keys";

}  // namespace

const std::string& episode1::chain() {
  static const std::string keys = steps_of("vornula1-whole-game.keys", 0, "vornula1", kIntro, "");
  return keys;
}

const std::string& episode2::chain() {
  static const std::string keys = steps_of("vornula2-whole-game.keys", 0, "vornula2", kIntro, "");
  return keys;
}

// The saved replay's first run saves ("ty", Enter) and quits; its second
// loads ("ly", Enter) at once, each under a name of its own.
const std::string& episode2::first_half() {
  static const std::string keys = steps_of(kSavedAndLoaded, 0, "vornula2", "\n\nPää\n", "ty\nq");
  return keys;
}

const std::string& episode2::second_half() {
  static const std::string keys = steps_of(kSavedAndLoaded, 1, "vornula2", "\n\nToinen\nly\n", "");
  return keys;
}

}  // namespace vornula::test::whole_game
