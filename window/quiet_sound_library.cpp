#include "window/quiet_sound_library.h"

#include <dlfcn.h>

namespace vornula::window {

namespace {

// ALSA's error handler: file, line, function, error number, format, ...
extern "C" void say_nothing(const char*, int, const char*, int, const char*, ...) {}

using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(Handler);

}  // namespace

void quiet_sound_library() {
  // The copy SDL loads is this one: a library is loaded once per process.
  // It stays loaded, as SDL would keep it, so the handler stays in force.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(say_nothing);
}

}  // namespace vornula::window
