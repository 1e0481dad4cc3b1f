#include "episode2/save_format.h"

namespace ep2 {

namespace {

constexpr std::uint8_t kCr = 13;
constexpr std::uint8_t kLf = 10;
constexpr std::uint8_t kEndOfFile = 26;  // Ctrl-Z
constexpr std::int32_t kLargestMagnitude = 32768;

// Decimal digits of a 16-bit value, with "-" when negative; returns the
// position after them.
std::size_t put_number(std::int32_t value, std::uint8_t* out, std::size_t at) {
  if (value < 0) {
    out[at++] = '-';
    value = -value;
  }
  std::uint8_t digits[5];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<std::uint8_t>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count > 0) out[at++] = digits[--count];
  return at;
}

}  // namespace

SavedGame saved_part(const World& w) {
  SavedGame saved;
  for (std::size_t i = 0; i < kSavedCount; ++i) saved.values[i] = w.*kSavedVariables[i];
  saved.name = w.player_name;
  return saved;
}

bool playable(const SavedGame& saved) {
  const std::int16_t location = saved.values[0];
  return location >= place::glacier_centre && location <= place::kLast;
}

void restore(World& w, const SavedGame& saved) {
  for (std::size_t i = 0; i < kSavedCount; ++i) w.*kSavedVariables[i] = saved.values[i];
  w.player_name = saved.name;
}

std::size_t format_save(const SavedGame& saved, std::uint8_t (&out)[kMaxSaveSize]) {
  std::size_t at = 0;
  for (std::int16_t value : saved.values) {
    at = put_number(value, out, at);
    out[at++] = kCr;
    out[at++] = kLf;
  }
  for (std::size_t i = 0; i < saved.name.size(); ++i) out[at++] = saved.name[i];
  return at;
}

void SaveReader::feed(const std::uint8_t* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size && step_ != Step::done; ++i) feed_byte(bytes[i]);
}

bool SaveReader::finish(SavedGame& out) {
  // The end of the input ends a field being read.
  if (step_ == Step::field) end_field(kEndOfFile);
  step_ = Step::done;
  // A file cut short would load as a game of zeros: the writer never
  // makes one.
  if (invalid_ || index_ < kSavedCount) return false;
  out = read_;
  return true;
}

void SaveReader::feed_byte(std::uint8_t b) {
  if (b == kEndOfFile) {
    if (step_ == Step::field) end_field(kEndOfFile);
    step_ = Step::done;
    return;
  }
  if (step_ == Step::blanks) {
    if (b > ' ') start_field(b);
    return;
  }
  if (step_ == Step::field) {
    field_byte(b);
    return;
  }
  if (step_ == Step::rest_of_line) {
    if (b == kCr || b == kLf) line_ended_by(b);
    return;
  }
  if (step_ == Step::after_cr) {
    // One LF directly after the CR belongs to the same line end; any
    // other byte already starts the next line.
    next_line();
    if (b != kLf) feed_byte(b);
    return;
  }
  if (step_ == Step::name) {
    if (b == kCr || b == kLf) {
      step_ = Step::done;
      return;
    }
    read_.name.push_back(b);  // beyond 255 characters the rest is dropped
  }
}

void SaveReader::start_field(std::uint8_t b) {
  step_ = Step::field;
  negative_ = has_sign_ = has_digits_ = out_of_range_ = false;
  magnitude_ = 0;
  field_byte(b);
}

void SaveReader::field_byte(std::uint8_t b) {
  if (b <= ' ') {
    end_field(b);
    return;
  }
  const bool first = !has_sign_ && !has_digits_;
  if (first && (b == '-' || b == '+')) {
    has_sign_ = true;
    negative_ = b == '-';
    return;
  }
  if (b < '0' || b > '9') {
    // Not a number: nothing more of the input matters.
    invalid_ = true;
    step_ = Step::done;
    return;
  }
  has_digits_ = true;
  if (magnitude_ <= kLargestMagnitude) magnitude_ = magnitude_ * 10 + (b - '0');
  if (magnitude_ > kLargestMagnitude) out_of_range_ = true;
}

void SaveReader::end_field(std::uint8_t terminator) {
  const bool too_big = out_of_range_ || (!negative_ && magnitude_ == kLargestMagnitude);
  if (!has_digits_ || too_big) {
    invalid_ = true;
    step_ = Step::done;
    return;
  }
  read_.values[index_++] = static_cast<std::int16_t>(negative_ ? -magnitude_ : magnitude_);
  if (terminator == kEndOfFile) return;
  step_ = Step::rest_of_line;
  if (terminator == kCr || terminator == kLf) line_ended_by(terminator);
}

void SaveReader::line_ended_by(std::uint8_t b) {
  if (b == kCr)
    step_ = Step::after_cr;
  else
    next_line();
}

void SaveReader::next_line() { step_ = index_ < kSavedCount ? Step::blanks : Step::name; }

bool parse_save(const std::uint8_t* bytes, std::size_t size, SavedGame& out) {
  SaveReader reader;
  reader.feed(bytes, size);
  return reader.finish(out);
}

}  // namespace ep2
