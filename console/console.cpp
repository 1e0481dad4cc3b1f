#include "console/console.h"

#include "console/keys.h"

namespace vornula {

namespace {

// A text's translation: the game's own catalog first, then the shared one.
const char* translation(const Catalogs& game_texts, Language language, std::string_view finnish) {
  const char* own = game_texts.translate(language, finnish);
  return own != nullptr ? own : shared_catalogs().translate(language, finnish);
}

const char* plural_translation(const Catalogs& game_texts, Language language,
                               std::string_view singular) {
  const char* own = game_texts.translate_plural(language, singular);
  return own != nullptr ? own : shared_catalogs().translate_plural(language, singular);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// A game without its own texts in the language stays in Finnish rather
// than mix the shared texts' translation with its own Finnish.
std::string_view Console::in_language(std::string_view finnish) const {
  if (!translated()) return finnish;
  const char* text = translation(game_texts_, language_, finnish);
  return text != nullptr ? text : finnish;
}

// A language only where the game has its texts in it, built in or handed
// over; Finnish, the source's own, has none.
void Console::follow_language() {
  const LanguageChoice choice = backend_.language_choice();
  if (!choice.made) return;
  Catalog& chosen = game_texts_[choice.language];
  if (chosen.texts.empty() && choice.language != Language::finnish) chosen = choice.game_texts;
  language_ = chosen.texts.empty() ? Language::finnish : choice.language;
}

void Console::write(std::string_view utf8) { screen_.write(in_language(utf8)); }

void Console::write_line(std::string_view utf8) {
  write(utf8);
  screen_.end_line();
}

void Console::write_lines(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) write_line(line);
}

std::uint8_t Console::read_key() {
  const std::uint8_t key = backend_.read_key(screen_, KeyWait::key);
  follow_language();
  return key;
}

void Console::delay(int ms) {
  backend_.delay(screen_, ms);
  follow_language();
}

void Console::write_message(std::string_view format, MessageArgs args) {
  write_values(in_language(format), args);
}

void Console::write_count(std::string_view singular, std::string_view plural, long count,
                          MessageArgs args) {
  if (count == 1 || !translated()) {
    write_values(count == 1 ? in_language(singular) : plural, args);
    return;
  }
  const char* text = plural_translation(game_texts_, language_, singular);
  write_values(text != nullptr ? text : plural, args);
}

// A value is taken for each %d or %s in turn, or by its number (%2$s); a
// placeholder naming no value writes nothing.
void Console::write_values(std::string_view format, MessageArgs args) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      // Up to the next placeholder, without the library's searches (see
      // compare() in catalog.cpp for why).
      std::size_t end = i;
      while (end < format.size() && format[end] != '%') ++end;
      screen_.write(std::string_view(format.data() + i, end - i));
      i = end - 1;
      continue;
    }
    if (i + 1 == format.size()) {
      screen_.put('%');
      continue;
    }
    std::size_t at = i + 1;
    if (format[at] == '%') {
      screen_.put('%');
      i = at;
      continue;
    }
    std::size_t index = next++;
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
