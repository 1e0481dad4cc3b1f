#include "tests/save_calls/call_log.h"

#include <dlfcn.h>
#include <unistd.h>

namespace vornula::test {
namespace {

// The calls of the log that is open, or null.
std::vector<FileCall>* open_log = nullptr;

int note(const char* name, int fd, const char* path, int result) {
  if (open_log != nullptr) open_log->push_back({name, fd, path != nullptr ? path : "", result});
  return result;
}

// The C library's own function of that name (dlsym gives its address
// as data).
template <class F>
F real(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

CallLog::CallLog() { open_log = new std::vector<FileCall>; }
CallLog::~CallLog() {
  delete open_log;
  open_log = nullptr;
}
const std::vector<FileCall>& CallLog::calls() const { return *open_log; }

}  // namespace vornula::test

using vornula::test::note;
using vornula::test::real;

extern "C" {

ssize_t write(int fd, const void* bytes, size_t size) {
  const ssize_t n = real<ssize_t (*)(int, const void*, size_t)>("write")(fd, bytes, size);
  note("write", fd, nullptr, static_cast<int>(n));
  return n;
}

int fsync(int fd) { return note("fsync", fd, nullptr, real<int (*)(int)>("fsync")(fd)); }

int close(int fd) { return note("close", fd, nullptr, real<int (*)(int)>("close")(fd)); }

int renameat(int from_dir, const char* from, int to_dir, const char* to) {
  const int result =
      real<int (*)(int, const char*, int, const char*)>("renameat")(from_dir, from, to_dir, to);
  note("renameat", to_dir, to, result);
  return result;
}

}  // extern "C"
