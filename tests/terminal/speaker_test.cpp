// The speaker recorded: the default device is ALSA's file plugin over the
// null device, set up in a HOME of our own, so the samples the speaker
// sends can be measured.
#include "terminal/speaker.h"
#include "services/game_clock.h"
#include "services/switch_queue.h"

#include "tests/support/recorded_tones.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace vornula::terminal {
namespace {

constexpr double kRate = 48000.0;

struct Step {
  int hz;  // 0: silence
  int ms;
};

struct Played {
  double on_ms, off_ms;  // when the child turned the tone on and off
};

// Plays `steps` in a child process (ALSA reads HOME once per process) and
// returns the recorded samples; empty when no device opened. `played` gets
// the moments the schedule turned each tone on and off: however late the
// thread wakes on a busy machine, the recording follows the schedule.
std::vector<std::int16_t> record(const std::vector<Step>& steps, std::vector<Played>& played) {
  char dir_template[] = "/tmp/vornula-speaker-XXXXXX";
  const std::string dir = ::mkdtemp(dir_template);
  const std::string raw = dir + "/out.raw";
  std::ofstream(dir + "/.asoundrc")
      << "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" << raw
      << "\"\n  format \"raw\"\n}\n";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("HOME", dir.c_str(), 1);
    Speaker speaker;
    if (!speaker.open()) ::_exit(2);
    std::ofstream times(dir + "/times");
    // Each switching is stamped with its moment in the schedule, as the
    // game's clock stamps them, whenever this thread wakes to it.
    timespec at{};
    clock_gettime(CLOCK_MONOTONIC, &at);
    for (const Step& step : steps) {
      const std::int64_t on = std::int64_t{at.tv_sec} * 1'000'000'000 + at.tv_nsec;
      if (step.hz != 0) speaker.on(step.hz, on);
      at.tv_nsec += step.ms * 1'000'000L;
      at.tv_sec += at.tv_nsec / 1'000'000'000;
      at.tv_nsec %= 1'000'000'000;
      clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
      const std::int64_t off = std::int64_t{at.tv_sec} * 1'000'000'000 + at.tv_nsec;
      if (step.hz != 0) speaker.on(0, off);
      if (step.hz != 0) times << on << ' ' << off << '\n';
    }
    times.close();
    speaker.close();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  const std::vector<std::int16_t> samples = test::read_samples(raw);
  std::ifstream times(dir + "/times");
  for (std::int64_t on = 0, off = 0; times >> on >> off;)
    played.push_back(Played{on / 1e6, off / 1e6});
  std::remove(raw.c_str());
  std::remove((dir + "/times").c_str());
  std::remove((dir + "/.asoundrc").c_str());
  ::rmdir(dir.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the file device did not open";
  return samples;
}

TEST(Speaker, PlaysEachToneAtItsPitchForItsLengthAndTheSilenceBetween) {
  std::vector<Played> played;
  const std::vector<std::int16_t> samples = record(
      {{440, 200}, {0, 100}, {880, 150}, {660, 100}, {0, 60}, {1000, 40}, {40, 120}}, played);
  const std::vector<test::Heard> tones = test::tones_in(samples);
  const double want_hz[] = {440, 880, 660, 1000, 40};
  ASSERT_EQ(tones.size(), std::size(want_hz));
  ASSERT_EQ(played.size(), std::size(want_hz));
  for (std::size_t k = 0; k < tones.size(); ++k) {
    // Lengths and the silences between: as long as the tone was on.
    const double start = tones[k].start_ms - tones[0].start_ms;
    EXPECT_NEAR(tones[k].hz, want_hz[k], want_hz[k] * 0.01) << "tone " << k;
    EXPECT_NEAR(tones[k].length_ms, played[k].off_ms - played[k].on_ms, 2.0) << "tone " << k;
    EXPECT_NEAR(start, played[k].on_ms - played[0].on_ms, 2.0) << "tone " << k;
  }
  // The ramps: no edge jumps straight to full level.
  const std::size_t first = static_cast<std::size_t>(tones[0].start_ms * kRate / 1000);
  EXPECT_LT(std::abs(samples[first]), 1000);
}

// The game's clock: a delay ends where the one before it ended plus its
// length, however late the thread woke or long it drew in between; after
// a key wait, or later than the speaker can place, it goes on from then.
TEST(GameClock, DelaysRunToDeadlinesSoLatenessDoesNotAddUp) {
  constexpr std::int64_t kMs = 1'000'000;
  services::GameClock clock(25 * kMs);
  EXPECT_EQ(clock.moment(1000 * kMs), 1000 * kMs);
  EXPECT_EQ(clock.delay_end(1003 * kMs, 200), 1200 * kMs);  // drawn for 3 ms
  EXPECT_EQ(clock.moment(1210 * kMs), 1200 * kMs);          // woke 10 ms late
  EXPECT_EQ(clock.delay_end(1211 * kMs, 100), 1300 * kMs);
  EXPECT_EQ(clock.delay_end(1301 * kMs, 0), 1300 * kMs);
  EXPECT_EQ(clock.moment(1340 * kMs), 1340 * kMs);  // too late to place: from now
  EXPECT_EQ(clock.delay_end(1340 * kMs, -5), 1340 * kMs);
  clock.stop();  // a key wait
  EXPECT_EQ(clock.moment(1341 * kMs), 1341 * kMs);
  clock.stop();
  EXPECT_EQ(clock.delay_end(5000 * kMs, 40), 5040 * kMs);
  // A delay that the drawing before it outlasted ends at once, on time.
  EXPECT_EQ(clock.delay_end(5100 * kMs, 40), 5080 * kMs);
}

// The switchings between the game and the speaker's thread: in order
// whatever clock each came by, the latest state winning once the ring is
// full, and only the state left kept where the device opened late.
TEST(SwitchQueue, KeepsOrderAndTheLatestState) {
  services::SwitchQueue queue;
  EXPECT_EQ(queue.add(440, 100), 100);
  EXPECT_EQ(queue.add(0, 90), 100);  // came by an earlier clock
  EXPECT_EQ(queue.last_ns(), 100);
  EXPECT_EQ(queue.pop().hz, 440);
  EXPECT_EQ(queue.pop().at_ns, 100);
  EXPECT_TRUE(queue.empty());

  for (int i = 0; i < services::SwitchQueue::kRoom + 3; ++i) queue.add(100 + i, 200 + i);
  int popped = 0;
  services::Switch last{};
  for (; !queue.empty(); ++popped) last = queue.pop();
  EXPECT_EQ(popped, services::SwitchQueue::kRoom);
  EXPECT_EQ(last.hz, 100 + services::SwitchQueue::kRoom + 2);

  for (const int latest : {0, 880}) {
    queue.add(220, 300);
    queue.add(latest, 310);
    queue.keep_latest(400);
    if (latest == 0) {
      EXPECT_TRUE(queue.empty()) << "a tone switched off leaves nothing to play";
    } else {
      EXPECT_EQ(queue.pop().at_ns, 400);
      EXPECT_TRUE(queue.empty());
    }
  }
}

// Without room for its thread the speaker is silent: the game goes on.
TEST(Speaker, WithoutRoomForItsThreadIsSilent) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers reserve far more address space than any limit";
#endif
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Just above what the process holds now: no thread's stack fits.
    std::ifstream status("/proc/self/status");
    std::string line;
    long kib = 0;
    while (std::getline(status, line))
      if (line.rfind("VmSize:", 0) == 0) kib = std::stol(line.substr(7));
    const rlimit limit{static_cast<rlim_t>(kib + 64) * 1024, static_cast<rlim_t>(kib + 64) * 1024};
    if (kib == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
    Speaker speaker;
    const bool opened = speaker.open();
    speaker.on(440);
    speaker.off();
    speaker.close();
    ::_exit(opened ? 1 : 0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace vornula::terminal
