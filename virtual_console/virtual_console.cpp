/*
 * Feeds a game its scripted keys and logs what it shows and sounds. Time moves only in delay, so
 * reads take none and a tone lasts as long as the delays made while it sounds.
 */
#include "virtual_console/virtual_console.h"

namespace vornula::virtual_console {

void VirtualConsole::type(std::string_view script) { script_.append(script); }

std::uint8_t VirtualConsole::read_key(const Screen& screen, KeyWait why) {
  // Kept before a key is sought, so a read that fails still leaves its screen, and snapshots can
  // outnumber key_reads_ by one.
  if (keep_snapshots) snapshots_.push_back(Snapshot{screen, why, now_ms_});
  // The script is the whole input: when it runs out, the read fails as a
  // closed keyboard would.
  while (keys_.empty() && next_byte_ < script_.size())
    decoder_.feed(static_cast<std::uint8_t>(script_[next_byte_++]), keys_);
  if (keys_.empty())
    throw ConsoleFailure{kReadFailure, why == KeyWait::key ? "read key" : "read line"};
  ++key_reads_;
  return keys_.pop();
}

void VirtualConsole::tone_on(const Screen&, int hz) {
  // A new tone cuts off and logs the one still sounding.
  if (tone_hz_ != 0) tone_off();
  tone_hz_ = hz;
  tone_start_ = now_ms_;
}

void VirtualConsole::tone_off() {
  if (tone_hz_ == 0) return;
  // Started at 100 and stopped after delay(50), a tone is logged with length 50.
  if (keep_tones) tones_.push_back(ToneRecord{tone_hz_, tone_start_, now_ms_ - tone_start_});
  tone_hz_ = 0;
}

void VirtualConsole::delay(const Screen&, int ms) { now_ms_ += ms; }

void VirtualConsole::finish(const Screen& screen) {
  // Logs a tone the game left sounding.
  tone_off();
  final_ = screen;
  finished_ = true;
}

}  // namespace vornula::virtual_console
