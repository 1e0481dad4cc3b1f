#include "file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vornula::front {

namespace {

constexpr std::size_t kPathLimit = 4096;
// Names tried for the temporary file before the store gives up: another
// game's store in progress (or one a kill left behind) holds a name only
// by chance.
constexpr int kTemporaryTries = 64;

// What a new file takes over from the one it replaces.
struct OldFile {
  bool exists = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
};

// Only a regular file that this user may write is replaced: a read-only
// file stays as it is, and a directory, FIFO or device of the file's name
// is never opened for writing. The open for writing (without truncating)
// lets the system itself judge, so a read-only file system and the
// superuser's rights count as they would for any write.
bool may_replace(const char* path, OldFile& old) {
  struct stat st {};
  if (::stat(path, &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode)) return false;
  const int fd = ::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  old = {true, st.st_mode & 07777, st.st_uid, st.st_gid};
  return regular;
}

// A well-mixed 64-bit value (splitmix64's finaliser).
std::uint64_t mixed(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
  return x ^ (x >> 31);
}

std::uint64_t name_seed() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return mixed(static_cast<std::uint64_t>(::getpid()) << 32 ^
               static_cast<std::uint64_t>(now.tv_sec) << 20 ^
               static_cast<std::uint64_t>(now.tv_nsec));
}

// The temporary file sits beside the file, so the rename stays within one
// directory (and one file system); its name is this store's own, so two
// games storing at once never write, rename or remove each other's file,
// and no reader of the file mistakes one for it. O_EXCL creates it afresh
// and O_NOFOLLOW never follows a link of that name. A replacement starts
// private and then takes the old file's bits; a first file gets what the
// user's umask gives any new file.
int create_temporary(const char* path, mode_t mode, char (&tmp)[kPathLimit]) {
  std::uint64_t seed = name_seed();
  for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
    seed = mixed(seed + static_cast<std::uint64_t>(attempt));
    const unsigned salt = static_cast<unsigned>(seed & 0xffffffffu);
    const int n = std::snprintf(tmp, kPathLimit, "%s.%08x.tmp", path, salt);
    if (n <= 0 || static_cast<std::size_t>(n) >= kPathLimit) return -1;
    const int fd = ::open(tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The new file gets the old one's owner and group where this user may
// give them (the group alone, else neither: the file stays the user's own)
// and then its permission bits (after the owner, whose change can clear the
// set-id bits). A file system that keeps no permissions (FAT) refuses the
// bits, and the file still stands.
void take_over(int fd, const OldFile& old) {
  if (!old.exists) return;
  [[maybe_unused]] const bool owner_kept = ::fchown(fd, old.owner, old.group) == 0 ||
                                           ::fchown(fd, static_cast<uid_t>(-1), old.group) == 0;
  ::fchmod(fd, old.mode);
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
// survives a crash; where that cannot be done the file still stands.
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

// Feeds the sink from `fd` until it has had enough; false when a read
// fails. A file that runs on far beyond any the games keep is `too_long`.
bool read_through(int fd, FileSink& sink, bool& too_long) {
  std::uint8_t chunk[512];
  std::size_t total = 0;
  for (bool more = true; more;) {
    if (total > kLongestFile) {
      too_long = true;
      return true;
    }
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
    more = sink.take(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

// The file a store replaces: a symbolic link's target, so the checks, the
// temporary file and the rename all concern the same file and the link
// stays a link; a link to nothing is refused. Else the path itself.
const char* file_behind(const char* path, char (&resolved)[PATH_MAX]) {
  struct stat st {};
  if (::lstat(path, &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  return ::realpath(path, resolved);
}

}  // namespace

FileResult store_file_at(const char* link_or_path, const std::uint8_t* bytes, std::size_t size) {
  char resolved[PATH_MAX];
  const char* path = file_behind(link_or_path, resolved);
  if (path == nullptr) return FileResult::unwritable;
  OldFile old;
  if (!may_replace(path, old)) return FileResult::unwritable;
  char tmp[kPathLimit];
  const int fd = create_temporary(path, old.exists ? 0600 : 0666, tmp);
  if (fd < 0) return FileResult::unwritable;
  take_over(fd, old);
  bool written = write_all(fd, bytes, size) && ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  written = written && ::rename(tmp, path) == 0;
  if (!written) {
    ::unlink(tmp);
    return FileResult::unwritable;
  }
  flush_directory_of(path);
  return FileResult::ok;
}

FileResult fetch_file_at(const char* path, FileSink& sink) {
  // Without O_NONBLOCK a FIFO of the file's name would hold the open until
  // some writer came; O_NOCTTY keeps a terminal device from becoming ours.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileResult::not_found : FileResult::unreadable;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileResult::unreadable;
  }
  bool too_long = false;
  const bool read = read_through(fd, sink, too_long);
  ::close(fd);
  if (!read) return FileResult::unreadable;
  return too_long ? FileResult::invalid : FileResult::ok;
}

}  // namespace vornula::front
