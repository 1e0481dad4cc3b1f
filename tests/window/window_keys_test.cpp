// The window's keys in the PC's codes, without a display: presses as SDL
// reports them and typed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/window_keys.h"

namespace vornula::window {
namespace {

// Empties the queue while reading it, so the result is in the order the codes come out. A key
// without a character shows as two entries, 0 and then its scan code: Up is {0, 72}.
std::vector<int> codes(KeyQueue& queue) {
  std::vector<int> out;
  while (!queue.empty()) out.push_back(queue.pop());
  return out;
}

// The braces zero each field not set here, so a case differs from another only in key, place and
// modifiers. No SDL window or event loop is needed, because key_press takes the event itself.
SDL_KeyboardEvent press(SDL_Keycode sym, SDL_Scancode place, Uint16 mod = KMOD_NONE) {
  SDL_KeyboardEvent event{};
  event.type = SDL_KEYDOWN;
  event.keysym.sym = sym;
  event.keysym.scancode = place;
  event.keysym.mod = mod;
  return event;
}

TEST(WindowKeys, PressesGiveThePcsCodes) {
  const struct {
    SDL_KeyboardEvent press;
    KeyAction action;
    std::vector<int> codes;
  } cases[] = {
      {press(SDLK_RETURN, SDL_SCANCODE_RETURN), KeyAction::keys, {13}},
      {press(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), KeyAction::keys, {13}},
      {press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), KeyAction::keys, {8}},
      {press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), KeyAction::keys, {27}},
      {press(SDLK_TAB, SDL_SCANCODE_TAB), KeyAction::keys, {9}},
      {press(SDLK_UP, SDL_SCANCODE_UP), KeyAction::keys, {0, 72}},
      {press(SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN), KeyAction::keys, {0, 81}},
      {press(SDLK_DELETE, SDL_SCANCODE_DELETE), KeyAction::keys, {0, 83}},
      {press(SDLK_F1, SDL_SCANCODE_F1), KeyAction::keys, {0, 59}},
      {press(SDLK_F10, SDL_SCANCODE_F10), KeyAction::keys, {0, 68}},
      {press(SDLK_F12, SDL_SCANCODE_F12), KeyAction::keys, {0, 134}},
      // The number pad is arrows without Num Lock, digits (as text) with it.
      {press(SDLK_KP_8, SDL_SCANCODE_KP_8), KeyAction::keys, {0, 72}},
      {press(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM), KeyAction::keys, {}},
      {press(SDLK_a, SDL_SCANCODE_A, KMOD_LALT), KeyAction::text_consumed, {0, 30}},
      {press(SDLK_1, SDL_SCANCODE_1, KMOD_LALT), KeyAction::text_consumed, {0, 120}},
      // The right Alt alone may be AltGr (X11): its text decides.
      {press(SDLK_2, SDL_SCANCODE_2, KMOD_RALT), KeyAction::alt_or_text, {}},
      {press(SDLK_q, SDL_SCANCODE_Q, KMOD_RALT | KMOD_LSHIFT), KeyAction::alt_or_text, {}},
      {press(SDLK_2, SDL_SCANCODE_2, KMOD_RALT | KMOD_LALT), KeyAction::text_consumed, {0, 121}},
      {press(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL), KeyAction::keys, {1}},
      {press(SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL), KeyAction::interrupt, {}},
      {press(SDLK_F11, SDL_SCANCODE_F11), KeyAction::toggle_full, {}},
      {press(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT), KeyAction::toggle_full, {}},
      // A letter alone comes as text; AltGr's characters too.
      {press(SDLK_a, SDL_SCANCODE_A), KeyAction::keys, {}},
      {press(SDLK_q, SDL_SCANCODE_Q, KMOD_RALT | KMOD_LCTRL), KeyAction::keys, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.press.keysym.sym) + std::string(" mod ") +
                 std::to_string(c.press.keysym.mod));
    KeyQueue queue;
    EXPECT_EQ(key_press(c.press, queue), c.action);
    EXPECT_EQ(codes(queue), c.codes);
  }
}

// Ctrl and Alt with the keys that type a character alone: no character
// ever comes of them (the text the system sends after the press is
// dropped); Alt with a digit, - or = is its extended code, as on the PC.
TEST(WindowKeys, CtrlAndAltWithDigitsPunctuationAndSpaceTypeNoCharacter) {
  struct Key {
    SDL_Keycode sym;
    SDL_Scancode place;
    std::vector<int> alt_codes;  // Alt's extended code, if it has one
  };
  const Key keys[] = {
      {SDLK_1, SDL_SCANCODE_1, {0, 120}},           {SDLK_2, SDL_SCANCODE_2, {0, 121}},
      {SDLK_9, SDL_SCANCODE_9, {0, 128}},           {SDLK_0, SDL_SCANCODE_0, {0, 129}},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, {0, 130}},   {SDLK_EQUALS, SDL_SCANCODE_EQUALS, {0, 131}},
      {SDLK_PLUS, SDL_SCANCODE_MINUS, {}},          {SDLK_COMMA, SDL_SCANCODE_COMMA, {}},
      {SDLK_PERIOD, SDL_SCANCODE_PERIOD, {}},       {SDLK_QUOTE, SDL_SCANCODE_BACKSLASH, {}},
      {SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH, {}}, {SDLK_SPACE, SDL_SCANCODE_SPACE, {}},
  };
  for (const Key& k : keys) {
    for (const int mod : {KMOD_LCTRL, KMOD_RCTRL, KMOD_LALT}) {
      SCOPED_TRACE(SDL_GetKeyName(k.sym) + std::string(" mod ") + std::to_string(mod));
      KeyQueue queue;
      EXPECT_EQ(key_press(press(k.sym, k.place, static_cast<Uint16>(mod)), queue),
                KeyAction::text_consumed);
      const bool alt = (mod & KMOD_ALT) != 0;
      EXPECT_EQ(codes(queue), alt ? k.alt_codes : std::vector<int>{});
    }
    // The right Alt alone may be AltGr (X11): where its text is the key's
    // own character, or none comes, it was Alt.
    {
      SCOPED_TRACE(SDL_GetKeyName(k.sym) + std::string(" with the right Alt"));
      KeyQueue queue;
      EXPECT_EQ(key_press(press(k.sym, k.place, KMOD_RALT), queue), KeyAction::alt_or_text);
      EXPECT_EQ(codes(queue), std::vector<int>{});
      alt_without_text(k.sym, queue);
      EXPECT_EQ(codes(queue), k.alt_codes);
      const char own[2] = {static_cast<char>(k.sym), '\0'};
      alt_text(k.sym, own, queue);
      EXPECT_EQ(codes(queue), k.alt_codes);
    }
    // Alone, and with AltGr (Ctrl with the right Alt), the key is its text.
    for (const int mod : {int{KMOD_NONE}, int{KMOD_LSHIFT}, KMOD_RALT | KMOD_LCTRL}) {
      SCOPED_TRACE(SDL_GetKeyName(k.sym) + std::string(" mod ") + std::to_string(mod));
      KeyQueue queue;
      EXPECT_EQ(key_press(press(k.sym, k.place, static_cast<Uint16>(mod)), queue), KeyAction::keys);
      EXPECT_TRUE(queue.empty());
    }
  }
}

TEST(WindowKeys, TextIsItsCp437CodesAndWhatCp437LacksIsDropped) {
  KeyQueue queue;
  typed_text("aZ ä€öåÄÖÅ", queue);
  // Ten characters go in and nine codes come out: "€" leaves no code in its place, so "ö" (0x94)
  // directly follows "ä" (0x84).
  EXPECT_EQ(codes(queue), (std::vector<int>{'a', 'Z', ' ', 0x84, 0x94, 0x86, 0x8E, 0x99, 0x8F}));
}

// AltGr on X11 is the right Alt: where the layout types a character with
// it (Finnish, Polish), the character is the key; where the text is the
// key's own letter or digit, or no text comes, it was the PC's Alt.
TEST(WindowKeys, TheRightAltTypesItsCharacterOrIsAlt) {
  const struct {
    SDL_Keycode key;
    const char* text;  // nullptr: no text followed
    std::vector<int> codes;
  } cases[] = {
      {SDLK_2, "@", {'@'}},
      {SDLK_4, "$", {'$'}},
      {SDLK_7, "{", {'{'}},
      {SDLK_0, "}", {'}'}},
      {SDLK_m, "µ", {0xE6}},
      {SDLK_s, "ß", {0xE1}},
      {SDLK_3, "£", {0x9C}},
      {SDLK_PLUS, "\\", {'\\'}},
      {SDLK_LESS, "|", {'|'}},
      // A character the code page lacks is dropped, not taken for Alt.
      {SDLK_a, "ą", {}},
      {SDLK_a, "a", {0, 30}},
      {SDLK_a, "A", {0, 30}},
      {SDLK_1, "1", {0, 120}},
      {SDLK_q, nullptr, {0, 16}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(SDL_GetKeyName(c.key)) + " " + (c.text ? c.text : "(none)"));
    KeyQueue queue;
    if (c.text != nullptr) {
      alt_text(c.key, c.text, queue);
    } else {
      alt_without_text(c.key, queue);
    }
    EXPECT_EQ(codes(queue), c.codes);
  }
}

}  // namespace
}  // namespace vornula::window
