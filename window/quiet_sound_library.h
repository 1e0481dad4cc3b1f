// The sound library under SDL (ALSA) writes its own complaints to
// standard error, eight lines where there is no sound device, while the
// game plays on in silence. They are kept out: the window says in one line
// of its own what the player needs to know.
#pragma once

namespace vornula::window {

// Gives ALSA, where it is there, a handler for its messages that writes
// nothing. Called before SDL opens the sound; once is enough, more do no
// harm.
void quiet_sound_library();

}  // namespace vornula::window
