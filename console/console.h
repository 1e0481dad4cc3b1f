// The console the games talk to: the DOS text screen, the keyboard, the
// PC speaker and the game's files. Writes change the screen model only; whatever blocks (a key, a
// line, a tone, a delay) hands the screen to the back end first.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "console/backend.h"
#include "console/catalog.h"
#include "console/files.h"
#include "console/message.h"
#include "console/screen.h"
#include "console/text.h"

namespace vornula {

class Console {
 public:
  explicit Console(Backend& backend, Language language = Language::finnish)
      : backend_(backend), language_(language) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void clear() { screen_.clear(); }
  void move(int column, int row) { screen_.move(column, row); }
  void text_colour(int colour) { screen_.set_text_colour(colour); }
  void background(int colour) { screen_.set_background(colour); }

  // The game's own texts in each language, besides the shared ones; a
  // game names its catalog before it writes. The language is the
  // program's (`run_game`), or the one the player chose in the back end
  // meanwhile.
  void use_catalog(const Catalogs& game_texts) {
    game_texts_ = game_texts;
    follow_language();
  }
  Language language() const { return language_; }
  // A text of the source in the language in force: its translation, or
  // the text itself where it has none (a number, a name).
  std::string_view in_language(std::string_view finnish) const;

  // A UTF-8 text from the source, one cell per character, in the language
  // in force.
  void write(std::string_view utf8);
  void write_line(std::string_view utf8);
  // A message with placeholders, printf's way: %d a number, %s a text,
  // %2$s the second value, %% a percent sign. The language in force
  // chooses the words and their order.
  void write_message(std::string_view format, MessageArgs args);
  // The same with words that follow the number `count`: the singular for
  // one, else the plural, in any language.
  void write_count(std::string_view singular, std::string_view plural, long count,
                   MessageArgs args);
  // Lines of a passage, each with its line end ("" is an empty line).
  void write_lines(std::initializer_list<std::string_view> lines);
  // One CP437 character, `count` times.
  void put(std::uint8_t code, int count = 1) {
    for (int i = 0; i < count; ++i) screen_.put(code);
  }
  // CP437 text as it is (a name typed or loaded): every byte is a glyph.
  template <std::size_t N>
  void write(const Cp437Text<N>& text) {
    for (std::size_t i = 0; i < text.size(); ++i) screen_.put(text[i]);
  }
  void write_int(long value) { screen_.write_int(value); }
  void end_line() { screen_.end_line(); }

  // Waits for one key, without echo.
  std::uint8_t read_key();

  // Reads a line with echo in the colours in force: printable characters
  // are shown, Backspace erases the last one, Enter ends the line and moves
  // to the next row. At most 126 characters are taken.
  template <std::size_t N>
  void read_line(Cp437Text<N>& text);

  void tone_on(int hz) { backend_.tone_on(screen_, hz); }
  void tone_off() { backend_.tone_off(); }
  void delay(int ms);
  // Whether sounds are on, given the game's own state: the player may
  // have turned them outside the game meanwhile.
  bool sound_switch(bool game_on) { return backend_.sound_switch(game_on); }
  // Tone on, delay, tone off.
  void tone(int hz, int ms) {
    tone_on(hz);
    delay(ms);
    tone_off();
  }

  // A file's bytes, stored whole and fetched back, in the back end's
  // store (a directory, the browser's storage).
  FileResult store_file(const char* name, const std::uint8_t* bytes, std::size_t size) {
    return backend_.files().store(name, bytes, size);
  }
  FileResult fetch_file(const char* name, FileSink& sink) {
    return backend_.files().fetch(name, sink);
  }

  // The last picture, when the program ends.
  void finish() { backend_.finish(screen_); }

  const Screen& screen() const { return screen_; }

 private:
  static constexpr std::size_t kLineLimit = 126;
  // The player may have chosen another language while the game waited.
  void follow_language();
  void write_values(std::string_view format, MessageArgs args);
  // Whether the game has its own texts in the language in force.
  bool translated() const { return !game_texts_[language_].texts.empty(); }
  // The line editor's step for one key; false once Enter ends the line.
  bool edit_line(std::uint8_t code, std::uint8_t* line, std::size_t& length);
  void erase_last();

  Backend& backend_;
  Screen screen_;
  Language language_;
  Catalogs game_texts_;
};

template <std::size_t N>
void Console::read_line(Cp437Text<N>& text) {
  std::uint8_t line[kLineLimit];
  std::size_t length = 0;
  KeyWait why = KeyWait::line_start;
  while (edit_line(backend_.read_key(screen_, why), line, length)) why = KeyWait::line_more;
  follow_language();
  text.clear();
  for (std::size_t i = 0; i < length; ++i) text.push_back(line[i]);
}

}  // namespace vornula
