// The window's keyboard in the PC's codes, as the terminal and the page
// give them: characters come as text (so ä ö å Ä Ö Å are their CP437
// codes whatever the layout), the keys that type nothing as key presses.
#pragma once

#include <SDL.h>

#include "console/keys.h"

namespace vornula::window {

enum class KeyAction {
  keys,           // whatever codes the press gives are in the queue (maybe none)
  interrupt,      // Ctrl-C: the program ends at once
  toggle_full,    // Alt+Enter or F11: full screen on or off
  text_consumed,  // Alt with any key, Ctrl with a key but a letter: its text is not a character
  // The right Alt without Ctrl (X11's AltGr) with a key that types: a
  // character where the layout gives one, else the PC's Alt key. Which, the
  // text that follows the press tells (alt_text), or its absence
  // (alt_without_text).
  alt_or_text,
};

// A key press: Enter, Backspace, Escape, Tab, the extended keys, Alt with a
// letter, a digit, - or =, Ctrl with a letter.
KeyAction key_press(const SDL_KeyboardEvent& press, KeyQueue& out);

// Typed text (UTF-8): each character that the PC's code page has.
void typed_text(const char* utf8, KeyQueue& out);

// The text that followed an alt_or_text press of `key`: the level-three
// character that AltGr typed, or (where the text is just the key's own
// letter or digit, as a right Alt that is plain Alt gives it) the PC's Alt
// key.
void alt_text(SDL_Keycode key, const char* utf8, KeyQueue& out);
// No text followed an alt_or_text press of `key`: the PC's Alt key.
void alt_without_text(SDL_Keycode key, KeyQueue& out);

}  // namespace vornula::window
