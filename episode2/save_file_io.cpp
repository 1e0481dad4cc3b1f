#include "save_file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ep2 {

namespace {

constexpr std::size_t kPathLimit = 4096;
// A save is a few hundred bytes; a file far longer (or endless, such as a
// link to /dev/zero, all blanks to the reader) holds no save.
constexpr std::size_t kLongestSaveFile = std::size_t{1} << 20;

// The temporary file sits beside the save, so the rename stays within one
// directory (and one file system).
bool temporary_path(const char* path, char (&out)[kPathLimit]) {
  const int n = std::snprintf(out, kPathLimit, "%s.tmp", path);
  return n > 0 && static_cast<std::size_t>(n) < kPathLimit;
}

// Creates the temporary file afresh: O_EXCL never follows a link left
// where it should be; a stale one from an interrupted save goes first.
int create_temporary(const char* tmp) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  int fd = ::open(tmp, flags, 0666);
  if (fd < 0 && errno == EEXIST && ::unlink(tmp) == 0) fd = ::open(tmp, flags, 0666);
  return fd;
}

bool write_all(int fd, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// After the rename, the directory entry itself is flushed so the new name
// survives a crash; where that cannot be done the save still stands.
void flush_directory_of(const char* path) {
  char dir[kPathLimit];
  const std::size_t length = std::strlen(path);
  if (length >= kPathLimit) return;
  std::memcpy(dir, path, length + 1);
  char* slash = std::strrchr(dir, '/');
  if (slash == nullptr) std::strcpy(dir, ".");
  if (slash == dir) slash[1] = '\0';
  if (slash != nullptr && slash != dir) *slash = '\0';
  const int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

SaveFileResult write_save_file(const char* path, const std::uint8_t* bytes, std::size_t size) {
  char tmp[kPathLimit];
  if (!temporary_path(path, tmp)) return SaveFileResult::unwritable;
  const int fd = create_temporary(tmp);
  if (fd < 0) return SaveFileResult::unwritable;
  bool written = write_all(fd, bytes, size) && ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  written = written && ::rename(tmp, path) == 0;
  if (!written) {
    ::unlink(tmp);
    return SaveFileResult::unwritable;
  }
  flush_directory_of(path);
  return SaveFileResult::ok;
}

SaveFileResult read_save_file(const char* path, SavedGame& out) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? SaveFileResult::not_found : SaveFileResult::unreadable;
  SaveReader reader;
  std::uint8_t chunk[512];
  bool read_failed = false;
  std::size_t total = 0;
  while (!reader.done()) {
    if (total > kLongestSaveFile) {
      ::close(fd);
      return SaveFileResult::invalid;
    }
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read_failed = true;
    if (n <= 0) break;
    total += static_cast<std::size_t>(n);
    reader.feed(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (read_failed) return SaveFileResult::unreadable;
  return reader.finish(out) ? SaveFileResult::ok : SaveFileResult::invalid;
}

}  // namespace ep2
