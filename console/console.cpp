#include "console.h"

#include <algorithm>

#include "keys.h"

namespace vornula {

namespace {

// The entry of a text: the game's own catalog first, then the shared one.
const Translation* entry_of(Catalog game_texts, std::string_view finnish) {
  const Translation* entry = find_translation(game_texts, finnish);
  return entry != nullptr ? entry : find_translation(shared_english(), finnish);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view Console::in_language(std::string_view finnish) const {
  if (language_ == Language::finnish) return finnish;
  const Translation* entry = entry_of(game_texts_, finnish);
  return entry != nullptr ? entry->english : finnish;
}

void Console::write_message(std::string_view format, MessageArgs args) {
  write_values(in_language(format), args);
}

void Console::write_count(std::string_view singular, std::string_view plural, long count,
                          MessageArgs args) {
  const bool one = count == 1;
  const Translation* entry =
      language_ == Language::english ? entry_of(game_texts_, singular) : nullptr;
  if (entry == nullptr)
    write_values(one ? singular : plural, args);
  else
    write_values(one || entry->english_plural.empty() ? entry->english : entry->english_plural,
                 args);
}

// A value is taken for each %d or %s in turn, or by its number (%2$s); a
// placeholder naming no value writes nothing.
void Console::write_values(std::string_view format, MessageArgs args) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      const std::size_t end = std::min(format.find('%', i), format.size());
      screen_.write(format.substr(i, end - i));
      i = end - 1;
      continue;
    }
    if (i + 1 == format.size()) {
      screen_.put('%');
      continue;
    }
    std::size_t at = i + 1, index = next++;
    if (format[at] == '%') {
      screen_.put('%');
      i = at;
      continue;
    }
    if (is_digit(format[at])) {
      std::size_t number = 0;
      while (at < format.size() && is_digit(format[at]))
        number = number * 10 + static_cast<std::size_t>(format[at++] - '0');
      if (at < format.size() && format[at] == '$') ++at;
      index = number - 1;
    }
    i = at;
    if (index >= args.size()) continue;
    const MessageArg& arg = args.begin()[index];
    if (arg.kind() == MessageArg::Kind::number) screen_.write_int(arg.number());
    if (arg.kind() == MessageArg::Kind::utf8) screen_.write(arg.utf8());
    for (std::size_t k = 0; k < arg.size(); ++k) screen_.put(arg.codes()[k]);
  }
}

bool Console::edit_line(std::uint8_t code, std::uint8_t* line, std::size_t& length) {
  if (code == key::enter) {
    screen_.end_line();
    return false;
  }
  if (code == key::extended) {
    // The scan code that follows is no character of the line.
    backend_.read_key(screen_, KeyWait::line_more);
    return true;
  }
  if (code == key::backspace) {
    if (length > 0) {
      --length;
      erase_last();
    }
    return true;
  }
  if (code < 32 || length == kLineLimit) return true;
  line[length++] = code;
  screen_.put(code);
  return true;
}

// Steps back one cell (to the end of the row above after a wrap) and blanks it.
void Console::erase_last() {
  int column = screen_.column() - 1;
  int row = screen_.row();
  if (column < 1) {
    column = kColumns;
    row = row > 1 ? row - 1 : 1;
  }
  screen_.move(column, row);
  screen_.put(' ');
  screen_.move(column, row);
}

}  // namespace vornula
