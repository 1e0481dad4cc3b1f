#include "speaker.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>

namespace vornula::front {

namespace {

using std::int64_t;

// The device is fed this far ahead of the clock (its buffer), and the
// samples of a moment are made only this long after it, when every
// switching up to then is known.
constexpr int64_t kLatencyUs = 50'000;
constexpr int64_t kLeadNs = kLatencyUs * 1000;
constexpr int64_t kLagNs = 5'000'000;
// A tone off followed this soon by a tone on is one tone changing pitch.
constexpr int64_t kJoinNs = 2'000'000;
// After this much silence the stream stops, so a wait for a key costs
// nothing; the next tone starts it again. Every turn of the first game ends
// in a click and then waits, so the silence before the stop is short.
constexpr int64_t kIdleSamples = SquareWave::kRate * 3 / 20;
// What is played after the last switching when the speaker closes.
constexpr int64_t kTailNs = 20'000'000;
constexpr auto kTick = std::chrono::milliseconds(10);
// While only silence is due, the device's buffer is topped up less often.
constexpr auto kQuietTick = std::chrono::milliseconds(25);

int64_t monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

snd_pcm_t* as_pcm(void* pcm) { return static_cast<snd_pcm_t*>(pcm); }

// ALSA reports its troubles on standard error; the game's screen is there.
extern "C" void quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool Speaker::open() {
  if (pcm_ != nullptr) return true;
  snd_lib_error_set_handler(quiet);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return false;
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                         SquareWave::kRate, 1, kLatencyUs) < 0) {
    snd_pcm_close(pcm);
    return false;
  }
  pcm_ = pcm;
  closing_ = false;
  thread_ = std::thread([this] { run(); });
  return true;
}

void Speaker::close() {
  if (pcm_ == nullptr) return;
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  thread_.join();
  snd_pcm_close(as_pcm(pcm_));
  pcm_ = nullptr;
}

void Speaker::on(int hz) {
  if (pcm_ == nullptr) return;
  {
    std::lock_guard lock(mutex_);
    // The moment is taken under the lock, so the audio thread has seen
    // every switching earlier than the time it reads.
    const int64_t now = monotonic_ns();
    last_switch_ns_ = now;
    if (count_ == kQueue) {
      // Too many switchings at once: the latest state wins.
      queue_[(head_ + count_ - 1) % kQueue] = Switch{now, hz};
    } else {
      queue_[(head_ + count_) % kQueue] = Switch{now, hz};
      ++count_;
    }
  }
  wake_.notify_one();
}

void Speaker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!streaming_) {
      wake_.wait(lock, [this] { return closing_ || count_ > 0; });
      if (count_ == 0) return;  // closing, nothing left to play
      start_stream(monotonic_ns());
    }
    if (closing_) {
      play_until(std::max(monotonic_ns() - kLagNs, last_switch_ns_) + kTailNs, lock);
      lock.unlock();
      stop_stream();
      return;
    }
    play_until(monotonic_ns() - kLagNs, lock);
    if (count_ == 0 && wave_.silent() && written_ - silent_since_ > kIdleSamples) {
      lock.unlock();
      stop_stream();
      lock.lock();
      continue;
    }
    const bool quiet = count_ == 0 && wave_.silent();
    wake_.wait_for(lock, quiet ? kQuietTick : kTick, [this] { return closing_; });
  }
}

void Speaker::play_until(int64_t until_ns, std::unique_lock<std::mutex>& lock) {
  const auto sample_at = [this](int64_t ns) {
    return std::max(written_, (ns - stream_start_ns_) * SquareWave::kRate / 1'000'000'000);
  };
  while (count_ > 0 && queue_[head_].at_ns < until_ns) {
    const Switch due = queue_[head_];
    head_ = (head_ + 1) % kQueue;
    --count_;
    // A tone on right after this off makes one tone that changes pitch.
    const bool joins = due.hz == 0 && count_ > 0 && queue_[head_].hz != 0 &&
                       queue_[head_].at_ns - due.at_ns <= kJoinNs;
    lock.unlock();
    play_to_sample(sample_at(due.at_ns));
    if (!joins) wave_.set(due.hz);
    if (due.hz == 0 && !joins) silent_since_ = sample_at(due.at_ns) + SquareWave::kRampSamples;
    lock.lock();
  }
  lock.unlock();
  play_to_sample(sample_at(until_ns));
  lock.lock();
}

void Speaker::play_to_sample(int64_t sample) {
  std::int16_t buffer[1024];
  while (written_ < sample) {
    const auto n = static_cast<long>(std::min<int64_t>(sample - written_, 1024));
    wave_.render(buffer, static_cast<std::size_t>(n));
    write_samples(buffer, n);
    written_ += n;
  }
}

void Speaker::write_samples(const std::int16_t* samples, long count) {
  while (count > 0) {
    const snd_pcm_sframes_t n = snd_pcm_writei(as_pcm(pcm_), samples, static_cast<snd_pcm_uframes_t>(count));
    if (n < 0) {
      // An underrun (the thread was late) is recovered; any other failure
      // loses these samples and the speaker goes on.
      if (snd_pcm_recover(as_pcm(pcm_), static_cast<int>(n), 1) < 0) return;
      continue;
    }
    samples += n;
    count -= n;
  }
}

void Speaker::start_stream(int64_t now_ns) {
  snd_pcm_prepare(as_pcm(pcm_));
  stream_start_ns_ = now_ns - kLeadNs;
  written_ = 0;
  silent_since_ = 0;
  streaming_ = true;
}

void Speaker::stop_stream() {
  snd_pcm_drain(as_pcm(pcm_));
  streaming_ = false;
}

}  // namespace vornula::front
