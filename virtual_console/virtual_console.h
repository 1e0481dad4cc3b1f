// The console's back end for tests and benchmarks: keys come from a
// script, delays advance a virtual clock without sleeping, tones are logged
// and the whole screen is kept at every key read; files are files on disk,
// or in whatever store the test gives it.
// A game runs in-process in milliseconds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "console/keys.h"
#include "console/screen.h"
#include "services/file_store.h"

namespace vornula::virtual_console {

struct ToneRecord {
  int hz;
  long start_ms;
  long length_ms;
  friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

struct Snapshot {
  Screen screen;
  KeyWait why;
  long time_ms;
};

// Its files are real files, named by their paths (a bare name is in the
// current directory), as the real programs keep them, unless a test gives
// it a store of its own.
class VirtualConsole : public Backend {
 public:
  explicit VirtualConsole(std::string_view script = {}) { type(script); }

  // Keys as a player types them: UTF-8, '\n' (or '\r') is Enter, and every
  // other byte is itself, so std::string("\0H", 2) is the Up arrow.
  void type(std::string_view script);

  // Keep a copy of the screen at every key read (on by default).
  bool keep_snapshots = true;
  // Log tones (on by default).
  bool keep_tones = true;

  long now_ms() const { return now_ms_; }
  const std::vector<ToneRecord>& tones() const { return tones_; }
  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  // The screen of the last key read, and the final one.
  const Screen& last_snapshot() const { return snapshots_.back().screen; }
  const Screen& final_screen() const { return final_; }
  bool finished() const { return finished_; }
  // Keys (or, of keys not yet reached, script bytes) still to be read.
  std::size_t keys_left() const { return keys_.size() + (script_.size() - next_byte_); }
  std::size_t key_reads() const { return key_reads_; }

  // The game's files go to `store` from now on; it must outlive their use.
  void keep_files_in(FileStore& store) { files_ = &store; }
  // The player chooses a language as the web page's button lets them; the
  // console takes it when the game names its catalog, or after a wait.
  void choose_language(const LanguageChoice& choice) { language_choice_ = choice; }

  // Backend
  std::uint8_t read_key(const Screen& screen, KeyWait why) override;
  void tone_on(const Screen& screen, int hz) override;
  void tone_off() override;
  void delay(const Screen& screen, int ms) override;
  void finish(const Screen& screen) override;
  FileStore& files() override { return files_ != nullptr ? *files_ : disk_files_; }
  bool sound_switch(bool game_on) override { return game_on; }
  LanguageChoice language_choice() const override { return language_choice_; }

 private:
  // The script is decoded only as far as the reads reach, so a script of
  // any length fits the keyboard buffer.
  std::string script_;
  std::size_t next_byte_ = 0;
  KeyQueue keys_;
  ByteKeyDecoder decoder_;
  long now_ms_ = 0;
  int tone_hz_ = 0;  // 0: silent
  long tone_start_ = 0;
  std::size_t key_reads_ = 0;
  std::vector<ToneRecord> tones_;
  std::vector<Snapshot> snapshots_;
  Screen final_;
  bool finished_ = false;
  services::PathFileStore disk_files_;
  FileStore* files_ = nullptr;  // none: the disk's
  LanguageChoice language_choice_;
};

}  // namespace vornula::virtual_console
