#include "terminal/speaker.h"

#include <alsa/asoundlib.h>
#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>

#include "services/game_clock.h"
#include "services/square_wave.h"
#include "services/switch_queue.h"
#include "terminal/trial_apart.h"

namespace vornula::terminal {

namespace {

using services::DeviceState;
using services::monotonic_ns;
using services::Switch;
using std::int64_t;

// The device is fed this far ahead of the clock (its buffer), and the
// samples of a moment are made only this long after it, when every
// switching up to then is known: the game's thread may come that late to
// a switching and still have it placed at its own moment.
constexpr int64_t kLatencyUs = 80'000;
constexpr int64_t kLeadNs = kLatencyUs * 1000;
constexpr int64_t kLagNs = 30'000'000;
static_assert(Speaker::kSlackNs < kLagNs);
// A tone off followed this soon by a tone on is one tone changing pitch.
constexpr int64_t kJoinNs = 2'000'000;
// After this much silence the stream stops, so a wait for a key costs
// nothing; the next tone starts it again. Every turn of the first game ends
// in a click and then waits, so the silence before the stop is short.
constexpr int64_t kIdleSamples = services::SquareWave::kRate * 3 / 20;
// What is played after the last switching when the speaker closes.
constexpr int64_t kTailNs = 20'000'000;
constexpr auto kTick = std::chrono::milliseconds(10);
// While only silence is due, the device's buffer is topped up less often.
constexpr auto kQuietTick = std::chrono::milliseconds(25);
// The longest the game waits for the device to open, and for the speaker
// to play out and close at the end: a sound server opens in a few
// milliseconds, and the end plays at most the tail and the buffer.
constexpr auto kOpenWait = std::chrono::milliseconds(250);
constexpr auto kCloseWait = std::chrono::milliseconds(500);
// The thread's stack: the sound library parses its configuration
// recursively, one frame per level of nesting, and a user's deeply nested
// settings take megabytes (half a megabyte overflowed at 5 000 levels).
// Only the pages it touches are used. A configuration deeper still fails
// in the trial opening below, never in the game.
constexpr std::size_t kStackBytes = 4 * 1024 * 1024;
// The trial opening of the device is given this long: a configuration
// that never ends (or a device whose opening hangs) leaves the speaker
// silent after it.
constexpr int kTrialMs = 1000;

// ALSA reports its troubles on standard error; the game's screen is there.
extern "C" void quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

struct Speaker::Shared {
  std::mutex mutex;
  std::condition_variable wake;     // a switching, or the end
  std::condition_variable changed;  // the device opened or failed, or the thread ended

  // Guarded by mutex.
  DeviceState device = DeviceState::opening;
  bool closing = false;
  bool finished = false;
  services::SwitchQueue switches;

  // The thread's own.
  snd_pcm_t* pcm = nullptr;
  bool streaming = false;
  int64_t stream_start_ns = 0;  // the time of sample 0
  int64_t written = 0;          // samples since then
  int64_t silent_since = 0;     // the sample where the wave last fell silent
  services::SquareWave wave;
};

namespace {

using Shared = Speaker::Shared;

// The default device, set up for the square waves; nullptr when it cannot
// be opened now.
snd_pcm_t* open_device() {
  snd_pcm_t* pcm = nullptr;
  // A device in use fails at once instead of waiting to be free; then the
  // writes may wait, as they are timed by the clock, not the device.
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  if (snd_pcm_nonblock(pcm, 0) < 0 ||
      snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                         services::SquareWave::kRate, 1, kLatencyUs) < 0) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return pcm;
}

void write_samples(Shared& s, const std::int16_t* samples, long count) {
  while (count > 0) {
    const snd_pcm_sframes_t n =
        snd_pcm_writei(s.pcm, samples, static_cast<snd_pcm_uframes_t>(count));
    if (n < 0) {
      // An underrun (the thread was late) is recovered; any other failure
      // loses these samples and the speaker goes on.
      if (snd_pcm_recover(s.pcm, static_cast<int>(n), 1) < 0) return;
      continue;
    }
    samples += n;
    count -= n;
  }
}

void play_to_sample(Shared& s, int64_t sample) {
  std::int16_t buffer[1024];
  while (s.written < sample) {
    const auto n = static_cast<long>(std::min<int64_t>(sample - s.written, 1024));
    s.wave.render(buffer, static_cast<std::size_t>(n));
    write_samples(s, buffer, n);
    s.written += n;
  }
}

// Takes the switchings due before `until_ns` and writes the samples up to
// that moment; called with the lock held, returns with it held, and never
// touches the device while holding it.
void play_until(Shared& s, int64_t until_ns, std::unique_lock<std::mutex>& lock) {
  const auto sample_at = [&s](int64_t ns) {
    return std::max(s.written,
                    (ns - s.stream_start_ns) * services::SquareWave::kRate / 1'000'000'000);
  };
  while (!s.switches.empty() && s.switches.front().at_ns < until_ns) {
    const Switch due = s.switches.pop();
    // A tone on right after this off makes one tone that changes pitch.
    const bool joins = due.hz == 0 && !s.switches.empty() && s.switches.front().hz != 0 &&
                       s.switches.front().at_ns - due.at_ns <= kJoinNs;
    lock.unlock();
    play_to_sample(s, sample_at(due.at_ns));
    if (!joins) s.wave.set(due.hz);
    if (due.hz == 0 && !joins)
      s.silent_since = sample_at(due.at_ns) + services::SquareWave::kRampSamples;
    lock.lock();
  }
  lock.unlock();
  play_to_sample(s, sample_at(until_ns));
  lock.lock();
}

void start_stream(Shared& s, int64_t now_ns) {
  snd_pcm_prepare(s.pcm);
  s.stream_start_ns = now_ns - kLeadNs;
  s.written = 0;
  s.silent_since = 0;
  s.streaming = true;
}

void stop_stream(Shared& s) {
  snd_pcm_drain(s.pcm);
  s.streaming = false;
}

void play(Shared& s, std::unique_lock<std::mutex>& lock) {
  for (;;) {
    if (!s.streaming) {
      s.wake.wait(lock, [&s] { return s.closing || !s.switches.empty(); });
      if (s.switches.empty()) return;  // closing, nothing left to play
      lock.unlock();
      start_stream(s, monotonic_ns());
      lock.lock();
    }
    if (s.closing) {
      play_until(s, std::max(monotonic_ns() - kLagNs, s.switches.last_ns()) + kTailNs, lock);
      lock.unlock();
      stop_stream(s);
      lock.lock();
      return;
    }
    play_until(s, monotonic_ns() - kLagNs, lock);
    if (s.switches.empty() && s.wave.silent() && s.written - s.silent_since > kIdleSamples) {
      lock.unlock();
      stop_stream(s);
      lock.lock();
      continue;
    }
    const bool quiet = s.switches.empty() && s.wave.silent();
    s.wake.wait_for(lock, quiet ? kQuietTick : kTick, [&s] { return s.closing; });
  }
}

// The device opened and closed again, for the trial in a child process.
bool opens(void*) {
  snd_pcm_t* pcm = open_device();
  if (pcm != nullptr) snd_pcm_close(pcm);
  return pcm != nullptr;
}

void run(const std::shared_ptr<Shared>& shared) {
  // Signals are the game's to act on; a fault here is handled as the
  // game's own, so the terminal is given back.
  sigset_t all;
  sigfillset(&all);
  for (const int deadly : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&all, deadly);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
  Shared& s = *shared;
  // The sound library reads settings that any program may have written: a
  // crash, an overflow or an endless parse there would take the game with
  // it, so the device is opened here only once it opened in a trial apart.
  if (succeeds_apart(opens, nullptr, kTrialMs)) s.pcm = open_device();
  const bool opened = s.pcm != nullptr;
  std::unique_lock lock(s.mutex);
  s.device = opened ? DeviceState::open : DeviceState::failed;
  s.changed.notify_all();
  if (opened) {
    // Switchings made while the device was still opening are past: only
    // the state they left counts, from now on.
    s.switches.keep_latest(monotonic_ns());
    play(s, lock);
    lock.unlock();
    snd_pcm_close(s.pcm);
    lock.lock();
  }
  s.finished = true;
  s.changed.notify_all();
}

extern "C" void* thread_main(void* argument) {
  // The thread's own share of what it uses, given it by the speaker.
  const std::unique_ptr<std::shared_ptr<Shared>> shared(
      static_cast<std::shared_ptr<Shared>*>(argument));
  run(*shared);
  return nullptr;
}

// Starts the thread that plays `shared`; false when none can start.
bool start_thread(pthread_t& thread, const std::shared_ptr<Shared>& shared) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  pthread_attr_setstacksize(&attributes, kStackBytes);
  auto* share = new (std::nothrow) std::shared_ptr<Shared>(shared);
  const bool started =
      share != nullptr && pthread_create(&thread, &attributes, thread_main, share) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) delete share;
  return started;
}

}  // namespace

bool Speaker::open() {
  if (shared_ == nullptr) {
    snd_lib_error_set_handler(quiet);
    try {
      shared_ = std::make_shared<Shared>();
    } catch (const std::bad_alloc&) {
    }
    // No memory or no thread: a silent speaker.
    if (shared_ == nullptr || !start_thread(thread_, shared_)) {
      shared_.reset();
      return false;
    }
  }
  std::unique_lock lock(shared_->mutex);
  shared_->changed.wait_for(lock, kOpenWait,
                            [this] { return shared_->device != DeviceState::opening; });
  return shared_->device == DeviceState::open;
}

void Speaker::close() {
  if (shared_ == nullptr) return;
  bool finished = false;
  {
    std::unique_lock lock(shared_->mutex);
    shared_->closing = true;
    shared_->wake.notify_one();
    finished = shared_->changed.wait_for(lock, kCloseWait, [this] { return shared_->finished; });
  }
  // A thread stuck in the device keeps what it uses and ends with the process.
  if (finished) {
    pthread_join(thread_, nullptr);
  } else {
    pthread_detach(thread_);
  }
  shared_.reset();
}

void Speaker::on(int hz) { on(hz, monotonic_ns()); }

void Speaker::on(int hz, int64_t at_ns) {
  if (shared_ == nullptr) return;
  Shared& s = *shared_;
  {
    std::lock_guard lock(s.mutex);
    if (s.device == DeviceState::failed) return;
    s.switches.add(hz, at_ns);
  }
  s.wake.notify_one();
}

}  // namespace vornula::terminal
