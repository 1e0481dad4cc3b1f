#include "services/speech_client.h"

#if VORNULA_HAVE_LIBSPEECHD

#include <dlfcn.h>
#include <libspeechd.h>
#include <sys/socket.h>

#include <cstdlib>
#include <memory>

namespace vornula::services {

struct SpeechClient::Functions {
  decltype(&spd_open2) open2;
  decltype(&spd_close) close;
  decltype(&spd_say) say;
  decltype(&spd_cancel) cancel;
  decltype(&spd_set_language) set_language;
};

namespace {

// The library's soname: the header of one major version serves it.
constexpr const char* kLibrary = "libspeechd.so.2";

template <typename F>
bool find(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(::dlsym(library, name));
  return out != nullptr;
}

// The library's functions; false and the loader's reason when it cannot
// be loaded. The library is never unloaded (it brings GLib, which is not
// made to be), so loading it again finds it loaded.
bool load(SpeechClient::Functions& functions, std::string& why) {
  void* library = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* error = ::dlerror();
    why = std::string("the speech service's library cannot be loaded (") +
          (error != nullptr ? error : kLibrary) + ")";
    return false;
  }
  if (find(library, "spd_open2", functions.open2) && find(library, "spd_close", functions.close) &&
      find(library, "spd_say", functions.say) && find(library, "spd_cancel", functions.cancel) &&
      find(library, "spd_set_language", functions.set_language))
    return true;
  why = std::string(kLibrary) + " lacks the functions it should have";
  return false;
}

SPDConnection* as_connection(void* connection) { return static_cast<SPDConnection*>(connection); }

}  // namespace

SpeechClient::SpeechClient() = default;
SpeechClient::~SpeechClient() { close(); }

bool SpeechClient::open(const char* program, std::string& why) {
  close();
  if (!functions_) functions_ = std::make_unique<Functions>();
  if (!load(*functions_, why)) return false;
  char* error = nullptr;
  // Its default address (SPEECHD_ADDRESS, else the user's own socket), and
  // the service started there if the desktop has not started it yet. One
  // thread speaks through it, so the simple mode serves.
  connection_ = functions_->open2(program, "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  if (connection_ != nullptr) return true;
  why = "the speech service cannot be reached";
  if (error != nullptr) {
    why += std::string(" (") + error + ")";
    std::free(error);
  }
  return false;
}

bool SpeechClient::set_language(const char* code) {
  return functions_->set_language(as_connection(connection_), code) == 0;
}

bool SpeechClient::say(const char* text) {
  // A message is said whole, after the ones before it; a key cancels them.
  return functions_->say(as_connection(connection_), SPD_MESSAGE, text) >= 0;
}

bool SpeechClient::cancel() { return functions_->cancel(as_connection(connection_)) == 0; }

// The connection's socket is in the header's SPDConnection (among its
// private fields, but fixed for the soname the header serves): shutting it
// down is the only way to end a call that waits for the service.
void SpeechClient::break_off() {
  if (connection_ != nullptr) ::shutdown(as_connection(connection_)->socket, SHUT_RDWR);
}

void SpeechClient::close() {
  if (connection_ == nullptr) return;
  functions_->close(as_connection(connection_));
  connection_ = nullptr;
}

}  // namespace vornula::services

#else  // built without the library's header

namespace vornula::services {

struct SpeechClient::Functions {};

SpeechClient::SpeechClient() = default;
SpeechClient::~SpeechClient() = default;

bool SpeechClient::open(const char*, std::string& why) {
  why = "this build of the game has no speech";
  return false;
}
bool SpeechClient::set_language(const char*) { return false; }
bool SpeechClient::say(const char*) { return false; }
bool SpeechClient::cancel() { return false; }
void SpeechClient::close() {}
void SpeechClient::break_off() {}

}  // namespace vornula::services

#endif
