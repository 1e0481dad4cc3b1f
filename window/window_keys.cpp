#include "window/window_keys.h"

#include <string_view>

#include "console/cp437.h"

namespace vornula::window {

namespace {

struct Extended {
  SDL_Scancode key;
  std::uint8_t scan;
};

// The keys that give 0 and a scan code, by their place on the keyboard.
constexpr Extended kExtended[] = {
    {SDL_SCANCODE_UP, scan::up},          {SDL_SCANCODE_DOWN, scan::down},
    {SDL_SCANCODE_LEFT, scan::left},      {SDL_SCANCODE_RIGHT, scan::right},
    {SDL_SCANCODE_HOME, scan::home},      {SDL_SCANCODE_END, scan::end},
    {SDL_SCANCODE_PAGEUP, scan::page_up}, {SDL_SCANCODE_PAGEDOWN, scan::page_down},
    {SDL_SCANCODE_INSERT, scan::insert},  {SDL_SCANCODE_DELETE, scan::del},
    {SDL_SCANCODE_F12, scan::f12},
};

// The number pad without Num Lock: its arrows and the keys around them.
constexpr Extended kKeypad[] = {
    {SDL_SCANCODE_KP_8, scan::up},      {SDL_SCANCODE_KP_2, scan::down},
    {SDL_SCANCODE_KP_4, scan::left},    {SDL_SCANCODE_KP_6, scan::right},
    {SDL_SCANCODE_KP_7, scan::home},    {SDL_SCANCODE_KP_1, scan::end},
    {SDL_SCANCODE_KP_9, scan::page_up}, {SDL_SCANCODE_KP_3, scan::page_down},
    {SDL_SCANCODE_KP_0, scan::insert},  {SDL_SCANCODE_KP_PERIOD, scan::del},
};

// Linear search; -1 means the key is not in the table, which no scan code can be, being an
// unsigned byte.
int scan_of(const Extended* table, std::size_t size, SDL_Scancode key) {
  for (std::size_t i = 0; i < size; ++i)
    if (table[i].key == key) return table[i].scan;
  return -1;
}

}  // namespace

KeyAction key_press(const SDL_KeyboardEvent& press, KeyQueue& out) {
  const SDL_Keycode sym = press.keysym.sym;
  const SDL_Scancode place = press.keysym.scancode;
  const Uint16 mod = press.keysym.mod;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  // AltGr comes as Ctrl with the right Alt (Windows) or as the right Alt
  // alone (X11, where the layout puts its third level there): its
  // characters are text.
  const bool alt = (mod & KMOD_ALT) != 0 && !ctrl;
  const bool alt_gr = (mod & KMOD_RALT) != 0 && (mod & KMOD_LALT) == 0 && !ctrl;
  const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;

  if (sym == SDLK_F11 || (alt && enter)) return KeyAction::toggle_full;
  if (ctrl && sym == SDLK_c) return KeyAction::interrupt;
  if (enter) {
    out.push(key::enter);
    return KeyAction::keys;
  }
  switch (sym) {
    case SDLK_BACKSPACE: out.push(key::backspace); return KeyAction::keys;
    case SDLK_TAB: out.push(key::tab); return KeyAction::keys;
    case SDLK_ESCAPE: out.push(key::escape); return KeyAction::keys;
    default: break;
  }
  if (place >= SDL_SCANCODE_F1 && place <= SDL_SCANCODE_F10) {
    out.push_extended(static_cast<std::uint8_t>(scan::f1 + (place - SDL_SCANCODE_F1)));
    return KeyAction::keys;
  }
  int scan_code = scan_of(kExtended, std::size(kExtended), place);
  if (scan_code < 0 && (mod & KMOD_NUM) == 0)
    scan_code = scan_of(kKeypad, std::size(kKeypad), place);
  if (scan_code >= 0) {
    out.push_extended(static_cast<std::uint8_t>(scan_code));
    return KeyAction::keys;
  }
  // AltGr types on the keys that type: which key gives what is the
  // layout's (\ and | are AltGr with + and < on a Finnish keyboard).
  if (alt_gr && sym >= ' ' && sym < 127) return KeyAction::alt_or_text;
  // Alt never types its key's character: Alt with a letter, a digit, - or
  // = is its extended code, as on the PC (Alt-A is 0, 30); with any other
  // key it gives nothing.
  if (alt) {
    alt_without_text(sym, out);
    return KeyAction::text_consumed;
  }
  // Ctrl with a letter is its control code, as on the PC (Ctrl-A is 1);
  // with a digit, punctuation or space it types nothing, though the
  // system may send the key's character as text.
  if (ctrl && (mod & KMOD_ALT) == 0) {
    if (sym < SDLK_a || sym > SDLK_z) return KeyAction::text_consumed;
    out.push(static_cast<std::uint8_t>(sym - SDLK_a + 1));
  }
  return KeyAction::keys;
}

void typed_text(const char* utf8, KeyQueue& out) {
  const std::string_view text(utf8);
  // No step here: next_utf8 has to move `at` past what it read, or the loop would not end.
  for (std::size_t at = 0; at < text.size();) {
    const int code = cp437_from_unicode(next_utf8(text, at));
    // Characters without a positive code are dropped silently, and the rest of the text still goes
    // in.
    if (code > 0) out.push(static_cast<std::uint8_t>(code));
  }
}

void alt_text(SDL_Keycode key, const char* utf8, KeyQueue& out) {
  const std::string_view text(utf8);
  if (text.empty()) {
    alt_without_text(key, out);
    return;
  }
  std::size_t at = 0;
  char32_t first = next_utf8(text, at);
  if (first >= U'A' && first <= U'Z') first += U'a' - U'A';
  if (at == text.size() && first == static_cast<char32_t>(key)) {
    alt_without_text(key, out);
    return;
  }
  typed_text(utf8, out);
}

void alt_without_text(SDL_Keycode key, KeyQueue& out) {
  const int alt_scan = key < 128 ? alt_scan_code(static_cast<char32_t>(key)) : -1;
  if (alt_scan >= 0) out.push_extended(static_cast<std::uint8_t>(alt_scan));
}

}  // namespace vornula::window
