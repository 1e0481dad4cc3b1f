#include "console/narration.h"

#include <cstring>

#include "console/cp437.h"

namespace vornula {

namespace {

// A blank cell: a space, the NUL that shows as one, the PC's no-break space.
constexpr std::uint8_t kNoBreakSpace = 0xFF;
constexpr std::uint8_t kBlank = ' ';

constexpr std::uint8_t shown_code(std::uint8_t code) {
  return code == 0 || code == kNoBreakSpace ? kBlank : code;
}

// The shading, the blocks, the frames' lines and the plain characters the
// games draw lines with: a row of only these is a picture, not words.
constexpr bool is_drawing(std::uint8_t code) {
  constexpr std::uint8_t kFirstShade = 0xB0;  // ░, then the frames' lines
  constexpr std::uint8_t kLastBlock = 0xDF;   // ▀
  constexpr std::uint8_t kSquare = 0xFE;      // ■
  return code == kBlank || (code >= kFirstShade && code <= kLastBlock) || code == kSquare ||
         code == '-' || code == '=' || code == '_';
}

// The shading, the blocks and the frames' lines, which no word has: a
// row's words are said without those beside them.
constexpr bool is_picture(std::uint8_t code) {
  return code == kBlank || (code >= 0xB0 && code <= 0xDF) || code == 0xFE;
}

bool only_drawing(const std::uint8_t* codes) {
  for (int column = 0; column < kColumns; ++column)
    if (!is_drawing(codes[column])) return false;
  return true;
}

std::uint64_t hash_of(std::string_view text) {
  // FNV-1a: the said texts are few, and a clash only keeps a text unsaid
  // until the next key.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : text) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace

Narration::Narration() { std::memset(shown_, kBlank, sizeof shown_); }

bool Narration::said(std::uint64_t hash) const {
  for (std::size_t i = 0; i < said_count_; ++i)
    if (said_[i] == hash) return true;
  return false;
}

void Narration::remember(std::uint64_t hash) {
  if (said_count_ < kSaidRoom) {
    said_[said_count_++] = hash;
    return;
  }
  said_[said_next_] = hash;
  said_next_ = (said_next_ + 1) % kSaidRoom;
}

void Narration::add_line(std::string_view line) {
  if (size_ + line.size() + 1 > kWordsBytes) return;
  if (size_ > 0) words_[size_++] = '\n';
  std::memcpy(words_ + size_, line.data(), line.size());
  size_ += line.size();
}

// The row's words, without the blanks around them, as a line of the
// words; an option's parenthesis as a colon. Returns the line.
std::string_view Narration::add_row(const Row& row) {
  if (size_ > 0) words_[size_++] = '\n';
  const std::size_t line = size_;
  const bool option = row.is_option();
  for (int column = row.first; column <= row.last; ++column) {
    const std::uint8_t code = option && column == row.first + 1 ? ':' : row.codes[column];
    size_ += static_cast<std::size_t>(put_utf8(cp437_to_unicode(code), words_ + size_));
  }
  return {words_ + line, size_ - line};
}

Narration::Row::Row(const Screen& screen, int row) {
  for (int column = 0; column < kColumns; ++column) {
    codes[column] = shown_code(screen.at(column + 1, row).code);
    if (codes[column] != kBlank) blank = false;
  }
  if (only_drawing(codes)) return;
  first = 0;
  last = kColumns - 1;
  while (is_picture(codes[first])) ++first;
  while (is_picture(codes[last])) --last;
}

// An option's row begins with its letter and a parenthesis: "A) menet".
bool Narration::Row::is_option() const {
  if (last < first + 2 || codes[first + 1] != ')' || codes[first + 2] != ' ') return false;
  const std::uint8_t letter = codes[first];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ||
         (letter >= '0' && letter <= '9');
}

std::string_view Narration::hear(const Screen& screen, bool key_wait, Language language) {
  // A row that changed opens a block: it and the rows after it, up to a
  // picture's row or two blank rows, are said.
  bool says[kRows] = {};
  bool block = false, gone = false;
  int blanks = 0;
  for (int r = 0; r < kRows; ++r) {
    const Row row(screen, r + 1);
    std::uint8_t* shown = shown_[r];
    const bool changed = std::memcmp(row.codes, shown, kColumns) != 0;
    if (row.blank) {
      // Words blanked out with nothing in their place: a message closed.
      if (changed && !only_drawing(shown)) gone = true;
      if (++blanks > 1) block = false;
    } else {
      blanks = 0;
      block = row.has_words() && (block || changed);
      says[r] = block;
    }
    if (changed) std::memcpy(shown, row.codes, kColumns);
  }
  size_ = 0;
  for (int i = 0; i < kRows; ++i) {
    const int r = (screen.row() + i) % kRows;  // from the row below the cursor's
    if (says[r]) say_once(Row(screen, r + 1));
  }
  if (size_ == 0 && gone && key_wait) {
    constexpr std::string_view kClosed = "Viesti suljettu.";
    const char* translated = narration_catalogs().translate(language, kClosed);
    add_line(translated != nullptr ? std::string_view(translated) : kClosed);
  }
  return {words_, size_};
}

void Narration::say_once(const Row& row) {
  const std::size_t before = size_;
  const std::uint64_t hash = hash_of(add_row(row));
  if (said(hash)) {
    size_ = before;
    return;
  }
  remember(hash);
}

std::string_view Narration::whole(const Screen& screen) {
  size_ = 0;
  for (int r = 1; r <= kRows; ++r) {
    const Row row(screen, r);
    if (row.has_words()) add_row(row);
  }
  return {words_, size_};
}

}  // namespace vornula
