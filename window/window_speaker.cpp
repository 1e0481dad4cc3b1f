#include "window/window_speaker.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "services/game_clock.h"
#include "services/square_wave.h"
#include "services/switch_queue.h"
#include "window/quiet_sound_library.h"

namespace vornula::window {

namespace {

using services::DeviceState;
using services::monotonic_ns;
using services::SquareWave;
using std::int64_t;

// A switching sounds this long after its moment: the device asks for its
// samples ahead of time (its buffer), so each moment is made only once the
// switchings up to it are known, also those the game's thread comes to
// late.
constexpr int64_t kLeadNs = 100'000'000;
// 20 ms exactly, so a device that times its buffers in whole milliseconds
// keeps the clock's pace.
constexpr int kBufferSamples = 960;
// What is played after the last switching before the stream stops.
constexpr int64_t kTailNs = 20'000'000;
// A device this late with the last tone is stuck; until then, a key wait
// looks again this often.
constexpr int64_t kStuckNs = 1'000'000'000;
constexpr int64_t kBehindPollMs = 10;
constexpr auto kOpenWait = std::chrono::milliseconds(250);
constexpr auto kCloseWait = std::chrono::milliseconds(500);

}  // namespace

struct WindowSpeaker::Shared {
  std::mutex mutex;
  std::condition_variable changed;  // the device opened or failed, closing, or closed

  // Guarded by mutex.
  DeviceState state = DeviceState::opening;
  bool closing = false;
  bool closed = false;
  services::SwitchQueue switches;
  // Sample `base_sample` sounds what the game switched at base_ns.
  int64_t base_ns = 0;
  int64_t base_sample = 0;
  int64_t made = 0;  // samples the callback has made
  SquareWave wave;

  // The game's own.
  SDL_AudioDeviceID device = 0;
  bool streaming = false;
};

namespace {

using Shared = WindowSpeaker::Shared;

int64_t sample_of(const Shared& s, int64_t at_ns) {
  return s.base_sample + (at_ns - s.base_ns) * SquareWave::kRate / 1'000'000'000;
}

// The device's thread asks for the next samples; the switchings due by
// then become edges where they happened.
extern "C" void make_samples(void* userdata, Uint8* stream, int bytes) {
  Shared& s = *static_cast<Shared*>(userdata);
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const int64_t wanted = bytes / static_cast<int>(sizeof(std::int16_t));
  const std::lock_guard lock(s.mutex);
  const int64_t end = s.made + wanted;
  while (s.made < end) {
    // The next switching takes effect at its own sample, or at once where
    // the device asked for that sample before it was known.
    int64_t until = end;
    bool switching = false;
    if (!s.switches.empty()) {
      const int64_t at = std::max(sample_of(s, s.switches.front().at_ns), s.made);
      if (at < end) {
        until = at;
        switching = true;
      }
    }
    s.wave.render(out, static_cast<std::size_t>(until - s.made));
    out += until - s.made;
    s.made = until;
    if (switching) s.wave.set(s.switches.pop().hz);
  }
}

bool open_device(Shared& s) {
  quiet_sound_library();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = SquareWave::kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = make_samples;
  want.userdata = &s;
  SDL_AudioSpec have{};
  s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (s.device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// The thread that opens the device and, at the end, closes it: the two
// calls that may wait on a sound server. `shared` is the thread's own copy
// of the pointer, kept by std::thread until this returns, so a thread left
// hanging in the device still holds what it uses.
void run(const std::shared_ptr<Shared>& shared) {
  Shared& s = *shared;
  const bool opened = open_device(s);
  std::unique_lock lock(s.mutex);
  // A game that stopped waiting has a silent speaker: a device that opens
  // after all is closed again.
  const bool kept = opened && s.state == DeviceState::opening;
  if (s.state == DeviceState::opening) s.state = opened ? DeviceState::open : DeviceState::failed;
  s.changed.notify_all();
  if (kept) s.changed.wait(lock, [&s] { return s.closing; });
  if (opened) {
    lock.unlock();
    SDL_CloseAudioDevice(s.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    lock.lock();
  }
  s.closed = true;
  s.changed.notify_all();
}

}  // namespace

void WindowSpeaker::open() {
  if (shared_ != nullptr) return;
  shared_ = std::make_shared<Shared>();
  try {
    thread_ = std::thread(run, shared_);
  } catch (const std::system_error&) {
    shared_.reset();  // no thread: a silent speaker
  }
}

bool WindowSpeaker::opening() {
  if (shared_ == nullptr) return false;
  const std::lock_guard lock(shared_->mutex);
  return shared_->state == DeviceState::opening;
}

bool WindowSpeaker::failed() {
  if (shared_ == nullptr) return true;
  const std::lock_guard lock(shared_->mutex);
  return shared_->state == DeviceState::failed;
}

void WindowSpeaker::wait_open() {
  if (shared_ == nullptr) return;
  Shared& s = *shared_;
  std::unique_lock lock(s.mutex);
  if (s.state == DeviceState::opening) {
    // The game waits here, outside the library, so the opening (which
    // needs the library's locks) can finish; a device slower than this is
    // given up and the speaker is silent.
    s.changed.wait_for(lock, kOpenWait, [&s] { return s.state != DeviceState::opening; });
    if (s.state == DeviceState::opening) s.state = DeviceState::failed;
  }
}

void WindowSpeaker::on(int hz) { on(hz, monotonic_ns()); }

void WindowSpeaker::on(int hz, int64_t at_ns) {
  if (shared_ == nullptr) return;
  wait_open();
  Shared& s = *shared_;
  std::unique_lock lock(s.mutex);
  if (s.state != DeviceState::open) return;
  const int64_t now = s.switches.add(hz, at_ns);
  if (!s.streaming) {
    // A stream that starts again takes up the clock where it stands,
    // after the lead.
    s.base_ns = now;
    s.base_sample = s.made + kLeadNs * SquareWave::kRate / 1'000'000'000;
  }
  const bool start = !s.streaming;
  s.streaming = true;
  lock.unlock();
  if (start) SDL_PauseAudioDevice(s.device, 0);
}

int WindowSpeaker::rest() {
  if (shared_ == nullptr) return 0;
  Shared& s = *shared_;
  std::unique_lock lock(s.mutex);
  if (!s.streaming || s.state != DeviceState::open) return 0;
  // A device a little behind the clock is given time to play the last
  // tone out, looked at every few milliseconds; one that is still not done
  // a second later is stuck, and its stream stops all the same.
  const int64_t left = s.switches.last_ns() + kLeadNs + kTailNs - monotonic_ns();
  if ((!s.switches.empty() || !s.wave.silent()) && left > -kStuckNs)
    return static_cast<int>(std::max<int64_t>(left / 1'000'000, kBehindPollMs));
  s.streaming = false;
  lock.unlock();
  SDL_PauseAudioDevice(s.device, 1);
  return 0;
}

bool WindowSpeaker::close() {
  if (shared_ == nullptr) return true;
  Shared& s = *shared_;
  bool closed = false;
  {
    std::unique_lock lock(s.mutex);
    // What the game switched last is heard to its end.
    if (s.state == DeviceState::open && s.streaming) {
      const auto left = std::chrono::nanoseconds(
          std::max<int64_t>(s.switches.last_ns() + kLeadNs + kTailNs - monotonic_ns(), 0));
      lock.unlock();
      std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(left, kCloseWait));
      lock.lock();
    }
    s.closing = true;
    s.changed.notify_all();
    closed = s.changed.wait_for(lock, kCloseWait, [&s] { return s.closed; });
  }
  if (closed) {
    thread_.join();
  } else {
    thread_.detach();  // a device that hangs keeps its thread to the end
  }
  shared_.reset();
  return closed;
}

}  // namespace vornula::window
