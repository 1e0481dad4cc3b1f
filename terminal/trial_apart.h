// A trial run apart from the game: a call into a library that may fail in
// ways no return value reports (a crash, a stack overflow, an endless loop
// that eats memory) is first made in a child process, bounded in time and
// memory, so only a call that came through there is made in the game.
#pragma once

namespace vornula::terminal {

// Runs `trial(argument)` in a child process; true only when it returned
// true there within `bound_ms`. A child that crashes, runs late or exceeds
// its memory is ended, and what it used is freed with it. The child blocks
// every signal (the game's are the game's) and dies with the game.
bool succeeds_apart(bool (*trial)(void*), void* argument, int bound_ms);

}  // namespace vornula::terminal
