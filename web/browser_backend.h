// The back end of the web page: the screen drawn into the page's canvas,
// its text mirrored for screen readers, keys from the page's keyboard
// events, the speaker as a square wave of Web Audio, and the game's files
// kept in the browser's IndexedDB. Waiting (for a key, a delay) suspends
// the program until the page resolves the wait: nothing runs meanwhile.
//
// The page keeps the game in play (the keys it has read, what its loads
// gave) at each wait. Reopened, or asked for the screen in another
// language, it has the game played again from its start with those keys:
// drawing nothing, sounding nothing and waiting for nothing until they run
// out, so that the wait they reach is the player's own again.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/backend.h"
#include "console/catalog.h"
#include "console/loaded_catalog.h"
#include "console/narration.h"
#include "console/run.h"
#include "render/cell_painter.h"
#include "web/page_files.h"

namespace vornula::web {

// The page's own words in each language (made from its translators'
// files): its first screen.
const Catalogs& catalogs();

class BrowserBackend final : public Backend {
 public:
  // `english_file` is the game's English, fetched beside the page when the
  // player first chooses English (the single file has it built in, and
  // never finds the file).
  explicit BrowserBackend(const char* english_file) : english_file_(english_file) {}

  std::uint8_t read_key(const Screen& screen, KeyWait why) override;
  void tone_on(const Screen& screen, int hz) override;
  void tone_off() override;
  void delay(const Screen& screen, int ms) override;
  void finish(const Screen& screen) override;
  FileStore& files() override { return files_; }
  // The page's sound button and the game's s are one switch.
  bool sound_switch(bool game_on) override;
  // The page's language button, as last seen at a wait.
  LanguageChoice language_choice() const override { return language_choice_; }

  // The first screen, before the game: the browser lets sound start only
  // after a key or a click, so the game waits for one here. Where
  // `keeps_saves`, the stored files are read meanwhile. A game the page
  // kept in play goes on instead, with no screen and no wait of its own.
  // Whether the first game is that one, played again.
  bool wait_for_start(const char* title, bool keeps_saves);
  // One game, played again with the page's keys first where `again`.
  void play(GameProgram program, bool again);
  // After a game: one that ended keeps its last screen until the player
  // asks for a new game; one the page cut short (a new game asked for, the
  // language switched) begins again at once. Whether it is the same game,
  // played again.
  bool next_game();

  // All the words of the screen last shown, for the page's key that
  // repeats the screen; valid until the next call into the program.
  const char* whole_words();

 private:
  // Room for the keys of a game played again: far more than a whole
  // game's, however the player wanders.
  static constexpr std::size_t kReplayRoom = std::size_t{1} << 16;
  // The keys of the game played again, taken from the page; false where
  // it has none or more than there is room for.
  bool take_replay();

  void present(const Screen& screen, bool cursor);
  // The page's language button (vornula_set_language) as the choice the
  // console reads; the game's English fetched when first chosen.
  void follow_page_language();
  // The screen's text for the page's views, and what is new on it for
  // the page's reader; `key_wait` when the game waits for the player (or
  // has ended) on this screen.
  void mirror(const Screen& screen, bool key_wait);
  // The screen's text into text_.
  void write_text(const Screen& screen);

  const char* english_file_;
  // Set at each wait, so that reading it costs the game no call out of
  // the page's program.
  LanguageChoice language_choice_;
  PageFiles files_;
  LoadedCatalog english_;
  render::CellPainter painter_;
  // The screen's text: 25 rows of up to 80 characters of up to 3 bytes.
  char text_[Screen::kTextBytes] = {};
  Narration narration_;
  // The screen last mirrored, which the page's reader may ask to hear again
  // after the game that showed it has ended; and its words, NUL-ended.
  Screen shown_;
  char words_[Narration::kWordsBytes + 1] = {};
  // While the game is played again: its keys, the next one, and whether
  // any wait is still the replay's (until one finds its keys all read).
  std::uint8_t replay_[kReplayRoom] = {};
  std::size_t replay_size_ = 0;
  std::size_t replay_at_ = 0;
  bool replaying_ = false;
  // The page ended this game before its end (a key wait answered so).
  bool cut_short_ = false;
};

// Plays `program` in the page, again and again.
int run_in_browser(GameProgram program, const char* title, bool keeps_saves,
                   const char* english_file);

}  // namespace vornula::web
