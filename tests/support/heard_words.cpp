#include "tests/support/heard_words.h"

#include "console/narration.h"
#include "virtual_console/virtual_console.h"

namespace vornula::test {

namespace {

// Listens to the game on the virtual console as a speaking back end does.
class Listener final : public Backend {
 public:
  Listener(Backend& shown, Language language) : shown_(shown), language_(language) {
    heard.emplace_back();
  }
  std::uint8_t read_key(const Screen& screen, KeyWait why) override {
    hear(screen, true);
    const std::uint8_t key = shown_.read_key(screen, why);
    narration_.key_read();
    heard.emplace_back();
    return key;
  }
  void tone_on(const Screen& screen, int hz) override {
    hear(screen, false);
    shown_.tone_on(screen, hz);
  }
  void tone_off() override { shown_.tone_off(); }
  void delay(const Screen& screen, int ms) override {
    hear(screen, false);
    shown_.delay(screen, ms);
  }
  void finish(const Screen& screen) override {
    hear(screen, false);
    shown_.finish(screen);
  }
  FileStore& files() override { return shown_.files(); }
  bool sound_switch(bool game_on) override { return shown_.sound_switch(game_on); }
  LanguageChoice language_choice() const override { return shown_.language_choice(); }

  // What was heard between each two keys.
  std::vector<std::string> heard;

 private:
  void hear(const Screen& screen, bool key_wait) {
    const std::string_view words = narration_.hear(screen, key_wait, language_);
    if (words.empty()) return;
    std::string& now = heard.back();
    if (!now.empty()) now += '\n';
    now += words;
  }

  Backend& shown_;
  Language language_;
  Narration narration_;
};

// The bytes of the key that starts with `lead`: an extended key's 0 and
// its scan code, or a UTF-8 character's lead byte and those it says follow.
std::size_t key_length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return lead == 0 || lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::vector<std::string> heard_between_keys(GameProgram play, std::string_view keys,
                                            Language language) {
  virtual_console::VirtualConsole vc(keys);
  vc.keep_snapshots = false;
  Listener listener(vc, language);
  run_game(listener, play, language);
  return listener.heard;
}

std::vector<std::string> each_key(std::string_view keys) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < keys.size();) {
    const std::size_t n = key_length(static_cast<unsigned char>(keys[at]));
    out.emplace_back(keys.substr(at, n));
    at += n;
  }
  return out;
}

std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) {
    if (!out.empty()) out += '\n';
    out += t;
  }
  return out;
}

}  // namespace vornula::test
