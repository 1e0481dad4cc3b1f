#include "web/browser_backend.h"

#include <emscripten.h>

#include <memory>
#include <string_view>

#include "console/cp437.h"
#include "console/game_end.h"

// The page's side of each call is Module.page, which web/page.js makes.
// clang-format off
EM_JS(void, page_show, (const void* pixels, const int* spans), { Module.page.show(pixels, spans); });
// The screen's cells go with its text: the reading view shows their colours.
EM_JS(void, page_mirror, (const char* text, int key_wait, const void* cells), {
  Module.page.mirror(UTF8ToString(text), key_wait === 1, cells);
});
// What is new to say, for the page's live region (nothing when empty).
EM_JS(void, page_say, (const char* words), { Module.page.say(UTF8ToString(words)); });
// The page asks for the whole screen's words through the back end it is given here.
EM_JS(void, page_know_backend, (void* backend), { Module.vornulaBackend = backend; });
EM_JS(void, page_typed, (const char* text, const void* cells), { Module.page.typed(UTF8ToString(text), cells); });
EM_JS(int, page_sound_switch, (int game_on), { return Module.page.soundSwitch(game_on === 1) ? 1 : 0; });
EM_ASYNC_JS(int, page_read_key, (int why), { return await Module.page.readKey(why); });
EM_JS(void, page_tone_on, (int hz), { Module.page.toneOn(hz); });
EM_JS(void, page_tone_off, (), { Module.page.toneOff(); });
EM_ASYNC_JS(void, page_delay, (int ms), { await Module.page.delay(ms); });
// The start screen's wait: 0 the game starts, 1 the screen again (the
// language switched).
EM_ASYNC_JS(int, page_wait_for_start, (), { return await Module.page.waitForStart(); });
// Whether the page keeps a game in play, and then its going on: once the
// page is ready to have it played again.
EM_JS(int, page_has_game_in_play, (), { return Module.page.hasGameInPlay() ? 1 : 0; });
EM_ASYNC_JS(void, page_resume, (), { await Module.page.resume(); });
// After a game (`cut_short` where the page ended it): 1 when the next is
// the same game played again.
EM_ASYNC_JS(int, page_next_game, (int cut_short), { return await Module.page.nextGame(cut_short === 1); });
// The game in play's keys copied to `into`: how many, or -1 when they are
// more than `room` (the page then forgets them, and the game starts anew).
EM_JS(int, page_copy_replay, (void* into, int room), { return Module.page.copyReplay(into, room); });
// The language the page chose, kept on the page's side: 0 Finnish, 1 English.
// The game's English, where the program has none built in, is fetched
// there when English is first chosen, and copied in at the game's next
// wait once it has come: no call here waits for the network.
EM_JS(void, page_know_english, (const char* file), {
  Module.vornulaEnglishFile = UTF8ToString(file);
  Module.vornulaFetchEnglish = () => {
    if (Module.vornulaLanguage !== 1 || Module.vornulaEnglishFetch) return;
    Module.vornulaEnglishFetch = fetch(Module.vornulaEnglishFile)
      .then((response) => (response.ok ? response.arrayBuffer() : null))
      .then((bytes) => { if (bytes) Module.vornulaEnglishBytes = new Uint8Array(bytes); }, () => {});
  };
  Module.vornulaFetchEnglish();
});
EM_JS(void, page_keep_language, (int language), {
  Module.vornulaLanguage = language;
  if (Module.vornulaFetchEnglish) Module.vornulaFetchEnglish();
});
EM_JS(int, page_language, (), { return Module.vornulaLanguage === 1 ? 1 : 0; });
// The fetched English copied to `into`: its size, or -1 when it has not come
// (or cannot come) or holds more than `room`.
EM_JS(int, page_copy_english, (void* into, int room), {
  const bytes = Module.vornulaEnglishBytes;
  if (!bytes || bytes.length > room) return -1;
  HEAPU8.set(bytes, into);
  Module.vornulaEnglishBytes = null;
  return bytes.length;
});
// clang-format on

namespace vornula::web {

namespace {

void write_centred(Screen& screen, int row, std::string_view utf8, int colour) {
  int width = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    next_utf8(utf8, at);
    ++width;
  }
  screen.set_text_colour(colour);
  screen.move(1 + (kColumns - width) / 2, row);
  screen.write(utf8);
}

// The page's button offers Finnish and English, which it hands over as 0
// and 1 (vornula_set_language).
Language page_chosen_language() {
  return page_language() == 1 ? Language::english : Language::finnish;
}

}  // namespace

void BrowserBackend::present(const Screen& screen, bool cursor) {
  painter_.paint(screen, cursor);
  int spans[kRows * 2];
  for (int row = 0; row < kRows; ++row) {
    spans[2 * row] = painter_.changed(row).first;
    spans[2 * row + 1] = painter_.changed(row).last;
  }
  page_show(painter_.pixels(), spans);
}

void BrowserBackend::write_text(const Screen& screen) {
  // The rows one a line, without a line end after the last.
  const std::size_t size = screen.write_text(text_);
  text_[size - 1] = '\0';
}

void BrowserBackend::mirror(const Screen& screen, bool key_wait) {
  write_text(screen);
  page_mirror(text_, key_wait ? 1 : 0, &screen.at(1, 1));
  shown_ = screen;
  const std::string_view words = narration_.hear(screen, key_wait, page_chosen_language());
  if (words.empty()) return;
  words.copy(words_, words.size());
  words_[words.size()] = '\0';
  page_say(words_);
}

const char* BrowserBackend::whole_words() {
  const std::string_view words = narration_.whole(shown_);
  words.copy(words_, words.size());
  words_[words.size()] = '\0';
  return words_;
}

std::uint8_t BrowserBackend::read_key(const Screen& screen, KeyWait why) {
  if (replaying_ && replay_at_ < replay_size_) return replay_[replay_at_++];
  // The wait the replay reached is the player's: its screen whole, a
  // line half typed with it.
  const bool resumed = replaying_;
  replaying_ = false;
  present(screen, why != KeyWait::key);
  // A line's later keys change only the line: the reader hears the line
  // when it has been typed, and the reading view shows it as it is typed.
  if (why != KeyWait::line_more || resumed) {
    mirror(screen, true);
  } else {
    write_text(screen);
    page_typed(text_, &screen.at(1, 1));
  }
  const int key = page_read_key(static_cast<int>(why));
  // The page answers a wait with no key when it ends the game before its
  // end; the game unwinds as from its own end.
  if (key < 0) {
    cut_short_ = true;
    throw GameEnd{0};
  }
  narration_.key_read();
  follow_page_language();
  return static_cast<std::uint8_t>(key);
}

void BrowserBackend::tone_on(const Screen& screen, int hz) {
  if (replaying_) return;
  present(screen, false);
  page_tone_on(hz);
}

void BrowserBackend::tone_off() {
  if (!replaying_) page_tone_off();
}

void BrowserBackend::delay(const Screen& screen, int ms) {
  if (replaying_) return;
  present(screen, false);
  // What the titles and the tones show before the next key is read.
  mirror(screen, false);
  page_delay(ms);
  follow_page_language();
}

bool BrowserBackend::sound_switch(bool game_on) { return page_sound_switch(game_on ? 1 : 0) == 1; }

// A fetch that fails (offline on the first visit) leaves the game in
// Finnish; the console writes English only with the game's English.
void BrowserBackend::follow_page_language() {
  const Language chosen = page_chosen_language();
  const bool english = chosen == Language::english;
  if (english && english_.catalog().texts.empty()) {
    const int size = page_copy_english(english_.room(), static_cast<int>(english_.room_size()));
    if (size >= 0) english_.take(static_cast<std::size_t>(size));
  }
  language_choice_ = {true, chosen, english ? english_.catalog() : Catalog{}};
}

// A game cut short leaves its screen to the game that follows at once.
void BrowserBackend::finish(const Screen& screen) {
  page_tone_off();
  if (cut_short_) return;
  present(screen, false);
  mirror(screen, true);
}

bool BrowserBackend::wait_for_start(const char* title, bool keeps_saves) {
  page_know_english(english_file_);
  page_know_backend(this);
  if (page_has_game_in_play() == 1) {
    if (keeps_saves) files_.open();
    page_resume();
    follow_page_language();
    return true;
  }
  // The start screen in the page's language, again whenever it switches.
  for (bool first = true;; first = false) {
    Screen screen;
    write_centred(screen, 11, title, 15);
    const std::string_view press = "Paina jotakin näppäintä tai napauta ruutua, niin peli alkaa.";
    const char* translated = catalogs().translate(page_chosen_language(), press);
    write_centred(screen, 14, translated != nullptr ? translated : press, 7);
    present(screen, false);
    // The stored save is read while the player sees the first screen.
    if (keeps_saves && first) files_.open();
    mirror(screen, true);
    const int answer = page_wait_for_start();
    follow_page_language();
    if (answer == 0) return false;
  }
}

bool BrowserBackend::take_replay() {
  const int size = page_copy_replay(replay_, static_cast<int>(kReplayRoom));
  replay_size_ = size > 0 ? static_cast<std::size_t>(size) : 0;
  replay_at_ = 0;
  return size >= 0;
}

void BrowserBackend::play(GameProgram program, bool again) {
  replaying_ = again && take_replay();
  cut_short_ = false;
  run_game(*this, program);
}

bool BrowserBackend::next_game() {
  replaying_ = false;
  const bool again = page_next_game(cut_short_ ? 1 : 0) == 1;
  follow_page_language();
  return again;
}

int run_in_browser(GameProgram program, const char* title, bool keeps_saves,
                   const char* english_file) {
  // Made once, before the first game: playing allocates nothing.
  const auto backend = std::make_unique<BrowserBackend>(english_file);
  bool again = backend->wait_for_start(title, keeps_saves);
  for (;;) {
    backend->play(program, again);
    again = backend->next_game();
  }
}

}  // namespace vornula::web

// The page's keyboard gives characters; the game reads CP437 codes. The
// code of a typed character, or -1 where the PC's keyboard had none.
extern "C" EMSCRIPTEN_KEEPALIVE int web_key_code(int character) {
  return vornula::cp437_from_unicode(static_cast<char32_t>(character));
}

// The page's key that repeats the screen: all its words, for the live region.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vornula_whole_words(void* backend) {
  return static_cast<vornula::web::BrowserBackend*>(backend)->whole_words();
}

// The page's language button: 0 Finnish, 1 English, from the next text the
// game writes (the game asks after every wait, which is when a click can
// come).
extern "C" EMSCRIPTEN_KEEPALIVE void vornula_set_language(int language) {
  page_keep_language(language == 1 ? 1 : 0);
}
