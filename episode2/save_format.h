// The save file's format, apart from any file: 23 signed decimal numbers,
// each on a line ending in CR LF, then the player's name with no line end,
// in CP437. The writer and the reader work on bytes only and never
// allocate; the reader takes its input in pieces of any size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "episode2/world.h"

namespace ep2 {

// A variable more or less in the table would change every save file.
inline constexpr std::size_t kSavedCount = std::size(kSavedVariables);
// The save file holds 23 numbers.
static_assert(kSavedCount == 23);

// The saved part of the world: the 23 variables in file order and the name.
struct SavedGame {
  std::int16_t values[kSavedCount] = {};
  vornula::PlayerName name;
};

SavedGame saved_part(const World& w);
// A save the game can go on from: its location is one that a place has
// (the game never saves any other; loaded, one would end the game).
bool playable(const SavedGame& saved);
// Replaces the saved part of `w`; the keys of the turn stay as they are.
void restore(World& w, const SavedGame& saved);

// The longest file the writer makes: "-32768" CR LF on every line and a
// name of 255 characters.
inline constexpr std::size_t kMaxSaveSize = kSavedCount * 8 + vornula::PlayerName::kCapacity;

// Writes the file's bytes into `out`; returns their count.
std::size_t format_save(const SavedGame& saved, std::uint8_t (&out)[kMaxSaveSize]);

// Reads the format a byte at a time. Blanks and empty lines before a number
// are skipped; a number is the first field of its line, the rest of the
// line is skipped; CR LF, CR or LF ends a line; byte 26 (Ctrl-Z) ends the
// input. A number is an optional sign and decimal digits within
// -32768..32767. The name is the rest of its line, at most 255 characters;
// an input that ends after the 23rd number has an empty name. Anything
// else makes the whole input invalid: a number that is not one, or an
// input that ends before its 23rd number.
class SaveReader {
 public:
  void feed(const std::uint8_t* bytes, std::size_t size);
  // The input has ended. True when it held a valid save, which is then
  // copied into `out`; on false `out` is left as it was.
  bool finish(SavedGame& out);
  // Nothing more of the input can matter (the name has ended, the end of
  // file was read, or the input is already invalid).
  bool done() const { return step_ == Step::done; }

 private:
  enum class Step { blanks, field, rest_of_line, after_cr, name, done };
  void feed_byte(std::uint8_t b);
  void start_field(std::uint8_t b);
  void field_byte(std::uint8_t b);
  void end_field(std::uint8_t terminator);
  void line_ended_by(std::uint8_t b);
  void next_line();

  Step step_ = Step::blanks;
  bool invalid_ = false;
  std::size_t index_ = 0;  // the number being read, 0–22; 23 is the name
  // The field being read
  bool negative_ = false;
  bool has_sign_ = false;
  bool has_digits_ = false;
  bool out_of_range_ = false;
  std::int32_t magnitude_ = 0;
  SavedGame read_;
};

// The whole input at once.
bool parse_save(const std::uint8_t* bytes, std::size_t size, SavedGame& out);

}  // namespace ep2
