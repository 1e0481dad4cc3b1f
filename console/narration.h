// What a listener hears of the screen: a screen reader, a speech
// synthesiser, a braille display. At each wait the narration says what is
// new since it last spoke, each text once until the next key: a changed
// row says itself and the rows of its block after it (so a new place says
// all its options, also those that stand where the last place had the
// same; a block's rows stand at most one blank row apart), a title's
// texts are said once however often it is shown, and a message gone with
// nothing in its place is told as closed. Rows of only shading, blocks and
// frame lines say nothing, and a row's words are said without the
// pictures beside them. An option is said with its letter ("A) menet
// luolaan" as "A: menet luolaan"). What the game waits at is said last:
// the rows below the cursor come first, then those from the top down to
// the cursor's. Every back end narrates through this one, so each says
// the same words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/catalog.h"
#include "console/language.h"
#include "console/screen.h"

namespace vornula {

class Narration {
 public:
  Narration();

  // What is new to say at this wait: lines of UTF-8 joined by '\n', empty
  // when nothing is. `key_wait` when the game waits for the player on this
  // screen (a closed message is told only then); otherwise the screen is
  // one the game shows on its way (a title, a tone). The words stay valid
  // until the next call.
  std::string_view hear(const Screen& screen, bool key_wait, Language language);
  // A key was read: from now on a text may be said again.
  void key_read() { said_count_ = 0; }
  // All of the screen's words from its top, for a key that repeats the
  // screen; what the narration has said stays as it was.
  std::string_view whole(const Screen& screen);

  // Room for the whole screen's words and the narration's own.
  static constexpr std::size_t kWordsBytes = Screen::kTextBytes + 64;

 private:
  // The texts said since the last key, by their hashes; the oldest are
  // forgotten when it is full.
  static constexpr std::size_t kSaidRoom = 256;
  bool said(std::uint64_t hash) const;
  void remember(std::uint64_t hash);
  // A row's codes as the screen shows them, and where its words stand.
  struct Row {
    Row(const Screen& screen, int row);
    bool has_words() const { return first <= last; }
    bool is_option() const;

    std::uint8_t codes[kColumns];
    bool blank = true;     // only blanks
    int first = kColumns;  // the words' first cell, after blanks and pictures
    int last = -1;         // their last; first > last on a row of no words
  };

  void add_line(std::string_view line);
  std::string_view add_row(const Row& row);
  // The row's words, unless they were said since the last key.
  void say_once(const Row& row);

  char words_[kWordsBytes] = {};
  std::size_t size_ = 0;
  std::uint8_t shown_[kRows][kColumns];  // the codes of the screen last heard
  std::uint64_t said_[kSaidRoom] = {};
  std::size_t said_count_ = 0;
  std::size_t said_next_ = 0;
};

// The narration's own words in each language, compiled in with the console.
const Catalogs& narration_catalogs();

}  // namespace vornula
