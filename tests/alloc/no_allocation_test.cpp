// Playing allocates nothing: this program replaces the global allocation
// functions, plays both games for a short and a long walk, and expects the
// same number of allocations (those of start-up) from both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "console/run.h"
#include "episode1/game.h"
#include "episode2/game.h"
#include "services/speech.h"
#include "services/spoken_backend.h"
#include "tests/support/count_allocations.h"
#include "tests/support/fake_speech_service.h"
#include "tests/support/scratch_dir.h"
#include "virtual_console/virtual_console.h"

using vornula::test::allocations;
using vornula::test::counting;

namespace {

// Allocations made while the game plays the keys of `script`.
long allocations_playing(vornula::GameProgram program, const std::string& script,
                         vornula::Language language) {
  vornula::virtual_console::VirtualConsole vc(script);
  vc.keep_snapshots = false;
  vc.keep_tones = false;
  allocations = 0;
  counting = true;
  const vornula::Outcome outcome = vornula::run_game(vc, program, language);
  counting = false;
  EXPECT_EQ(outcome.exit_code, 0) << "the walk must end with q, not at "
                                  << (outcome.failure_place ? outcome.failure_place : "-")
                                  << " after " << vc.key_reads() << " keys";
  return allocations.load();
}

std::string repeat(const std::string& walk, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += walk;
  return keys;
}

// Intro pages and the default name, then a walk that looks around, opens
// the inventory, switches the sounds and moves back and forth.
const std::string kIntro = "\n\n\n";
const std::string kWalk1 =
    "a\nc"
    "a\nd"
    "i\n"
    "s\n"
    "p\n"
    "zA";
const std::string kWalk2 =
    "a\nb"
    "a\nc"
    "i\n"
    "s\n"
    "p\n"
    "d"
    "b"
    "zA";

// In either language: the English is looked up, never made.
constexpr vornula::Language kLanguages[] = {vornula::Language::finnish, vornula::Language::english};

// A walk played 2 and 200 times allocates the same, in either language.
void expect_nothing_allocated_per_turn(vornula::GameProgram play, const std::string& walk) {
  for (const vornula::Language language : kLanguages) {
    SCOPED_TRACE(static_cast<int>(language));
    const long short_walk = allocations_playing(play, kIntro + repeat(walk, 2) + "q", language);
    const long long_walk = allocations_playing(play, kIntro + repeat(walk, 200) + "q", language);
    EXPECT_EQ(long_walk, short_walk);
  }
}

TEST(NoAllocation, TheFirstGameAllocatesNothingPerTurn) {
  expect_nothing_allocated_per_turn(ep1::play, kWalk1);
}

TEST(NoAllocation, TheSecondGameAllocatesNothingPerTurn) {
  expect_nothing_allocated_per_turn(ep2::play, kWalk2);
}

// Said aloud, too: the words go over to the speech's thread through its
// fixed buffer, and a key's cancel with them. The speech service's own
// allocations, on threads beside the game, are not counted.
long allocations_speaking(vornula::GameProgram program, const std::string& script,
                          vornula::services::Speech& speech) {
  vornula::virtual_console::VirtualConsole vc(script);
  vc.keep_snapshots = false;
  vc.keep_tones = false;
  vornula::services::SpokenBackend spoken(vc, speech, vornula::Language::english);
  vornula::test::start_counting();
  const vornula::Outcome outcome = vornula::run_game(spoken, program, vornula::Language::english);
  counting = false;
  EXPECT_EQ(outcome.exit_code, 0);
  return allocations.load();
}

TEST(NoAllocation, SpeakingAllocatesNothingPerTurn) {
  const vornula::test::ScratchDir dir;
  const vornula::test::FakeSpeechService service(dir.file("speech.sock"));
  ::setenv("SPEECHD_ADDRESS", service.address().c_str(), 1);
  ::setenv("SPEECHD_CMD", "/bin/false", 1);
  vornula::services::Speech speech("vornula1", vornula::Language::english,
                                   vornula::services::SpeechLossNotice::at_once);
  ASSERT_TRUE(speech.speaking());
  const std::pair<vornula::GameProgram, const std::string*> games[] = {{ep1::play, &kWalk1},
                                                                       {ep2::play, &kWalk2}};
  for (const auto& [play, walk] : games) {
    const long short_walk = allocations_speaking(play, kIntro + repeat(*walk, 2) + "q", speech);
    const long long_walk = allocations_speaking(play, kIntro + repeat(*walk, 200) + "q", speech);
    EXPECT_EQ(long_walk, short_walk);
  }
  EXPECT_TRUE(speech.speaking());
  ::unsetenv("SPEECHD_ADDRESS");
}

}  // namespace
