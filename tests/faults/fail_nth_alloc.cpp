// Preloaded into a program (LD_PRELOAD), fails one of its allocations:
// with VORNULA_FAIL_ALLOC=n the n-th call of malloc, calloc or realloc in
// the process returns null with ENOMEM, and every other call is the C
// library's own. With VORNULA_ALLOC_COUNT naming a file of at least eight
// bytes, the number of calls made so far by the process the program
// started as (not its forked children) is kept in that file, so a test
// can read how many calls came before a moment it sees from outside.
//
// Nothing here allocates, and nothing uses the C++ run time: the first
// calls come before either is ready.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

// The C library's own allocator under malloc: its names are reserved ones.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* old, std::size_t size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

struct Settings {
  long fail_at = 0;  // 0: none
  std::atomic<long>* shared_count = nullptr;
  pid_t counted = 0;  // the process whose calls the file counts
};

std::atomic<long> calls{0};
std::atomic<int> ready{0};  // 0: not read, 1: being read, 2: read
Settings settings;

long parse(const char* text) {
  long value = 0;
  for (; text != nullptr && *text >= '0' && *text <= '9'; ++text)
    value = value * 10 + (*text - '0');
  return value;
}

// The environment is read at the first call; a call made meanwhile on
// another thread is simply not failed.
const Settings* read_settings() {
  if (ready.load(std::memory_order_acquire) == 2) return &settings;
  int expected = 0;
  if (!ready.compare_exchange_strong(expected, 1)) return nullptr;
  settings.fail_at = parse(std::getenv("VORNULA_FAIL_ALLOC"));
  if (const char* path = std::getenv("VORNULA_ALLOC_COUNT")) {
    const int fd = ::open(path, O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      void* at = ::mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      ::close(fd);
      if (at != MAP_FAILED) settings.shared_count = static_cast<std::atomic<long>*>(at);
    }
    settings.counted = ::getpid();
  }
  ready.store(2, std::memory_order_release);
  return &settings;
}

// True when this call is the one to fail.
bool fails_now() {
  const long n = calls.fetch_add(1) + 1;
  const Settings* s = read_settings();
  if (s == nullptr) return false;
  if (s->shared_count != nullptr && ::getpid() == s->counted) s->shared_count->store(n);
  if (n != s->fail_at) return false;
  errno = ENOMEM;
  return true;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return fails_now() ? nullptr : __libc_malloc(size); }

void* calloc(std::size_t count, std::size_t size) {
  return fails_now() ? nullptr : __libc_calloc(count, size);
}

void* realloc(void* old, std::size_t size) {
  return fails_now() ? nullptr : __libc_realloc(old, size);
}
}
