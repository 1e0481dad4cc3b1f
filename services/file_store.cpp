#include "services/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vornula::services {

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

// Where a file is: a directory held open and a name in it, so every step
// after the checks concerns the same directory whatever is renamed meanwhile.
struct Place {
  int dir = -1;
  char name[NAME_MAX + 1] = {};
  bool through_link = false;  // the path was a link (or a chain of them)
  Place() = default;
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place() {
    if (dir >= 0) ::close(dir);
  }
};

// A link is followed only where no other user can have put it: it is this
// user's own, or its directory is written by none but this user (or the
// superuser). In a directory everyone may write, such as the system's
// temporary one, another user's link to a file of the player's is never
// the way to that file.
bool may_follow(int dir, const struct stat& link) {
  const uid_t me = ::geteuid();
  if (link.st_uid == me) return true;
  struct stat st {};
  if (::fstat(dir, &st) != 0) return false;
  return (st.st_uid == me || st.st_uid == 0) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Links followed before the path is given up as a loop.
constexpr int kMostLinks = 32;

// Opens the directory `path` (taken from `at`) one component at a time,
// never following a link that another user may have put there: each link
// on the way is checked as the last part of a save's path is, then read
// through its own descriptor and walked in turn, within the budget of
// links. The result is a descriptor for the path only (O_PATH); -1 with
// errno set when a step fails or a link may not be followed.
int walk_directory(int at, const char* path, int& links_left) {
  char parts[kPathLimit];
  if (std::strlen(path) >= sizeof parts) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(parts, path, std::strlen(path) + 1);
  int dir = path[0] == '/' ? ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)
                           : ::openat(at, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  char* rest = nullptr;
  for (char* part = strtok_r(parts, "/", &rest); part != nullptr && dir >= 0;
       part = strtok_r(nullptr, "/", &rest)) {
    const int next = ::openat(dir, part, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (next < 0 || ::fstat(next, &st) != 0) {
      if (next >= 0) ::close(next);
      ::close(dir);
      return -1;
    }
    if (S_ISLNK(st.st_mode)) {
      char target[kPathLimit];
      const bool allowed = links_left-- > 0 && may_follow(dir, st);
      const ssize_t n = allowed ? ::readlinkat(next, "", target, sizeof target - 1) : -1;
      ::close(next);
      if (n <= 0) {
        ::close(dir);
        errno = allowed ? ENOENT : EPERM;
        return -1;
      }
      target[n] = '\0';
      const int reached = walk_directory(dir, target, links_left);
      ::close(dir);
      dir = reached;
      continue;
    }
    ::close(dir);
    dir = next;
    if (!S_ISDIR(st.st_mode)) {
      ::close(dir);
      errno = ENOTDIR;
      return -1;
    }
  }
  return dir;
}

// Opens the directory of `path` (taken from `at`) as the place's directory
// and keeps its last component as the name. A path that ends in a slash
// names no file.
bool open_directory_of(int at, const char* path, Place& place, int& links_left) {
  const char* slash = std::strrchr(path, '/');
  const char* name = slash == nullptr ? path : slash + 1;
  const std::size_t name_length = std::strlen(name);
  if (name_length == 0 || name_length > NAME_MAX) {
    errno = ENAMETOOLONG;
    return false;
  }
  char dir[kPathLimit];
  if (slash == nullptr) {
    std::strcpy(dir, ".");
  } else if (slash == path) {
    std::strcpy(dir, "/");
  } else {
    const auto length = static_cast<std::size_t>(slash - path);
    if (length >= kPathLimit) return false;
    std::memcpy(dir, path, length);
    dir[length] = '\0';
  }
  const int walked = walk_directory(at, dir, links_left);
  if (walked < 0) return false;
  // A directory the user may write and search but not list is held without
  // reading rights; only the flush of its entries is then left out.
  int fd = ::openat(walked, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    fd = walked;
  } else {
    ::close(walked);
  }
  if (place.dir >= 0) ::close(place.dir);
  place.dir = fd;
  std::memcpy(place.name, name, name_length + 1);
  return true;
}

// Finds the file that `path` names, following a link at its end (and a
// chain of them) only as far as may_follow() allows. Each link is opened
// itself and read through that descriptor, so the link that was checked
// is the link that is read. False when a link may not be followed or a
// step fails; a place whose name is missing is a file not there yet.
bool locate(int at, const char* path, Place& place) {
  int links_left = kMostLinks;
  if (!open_directory_of(at, path, place, links_left)) return false;
  for (;; --links_left) {
    const int link = ::openat(place.dir, place.name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (link < 0) return errno == ENOENT;
    struct stat st {};
    const bool is_link = ::fstat(link, &st) == 0 && S_ISLNK(st.st_mode);
    if (!is_link || links_left <= 0 || !may_follow(place.dir, st)) {
      ::close(link);
      errno = EPERM;
      return !is_link;
    }
    char target[kPathLimit];
    const ssize_t n = ::readlinkat(link, "", target, sizeof target);
    ::close(link);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) return false;
    target[n] = '\0';
    if (!open_directory_of(place.dir, target, place, links_left)) return false;
    place.through_link = true;
  }
}

// Only a regular file that this user may write is replaced: a read-only
// file stays as it is, and a directory, FIFO or device of the file's name
// is never opened for writing; nor is a link put there since the file was
// located. The open for writing (without truncating) lets the system
// itself judge, so a read-only file system and the superuser's rights
// count as they would for any write. A link to nothing is refused rather
// than made to point at a new file.
bool may_replace(const Place& place, OldFile& old) {
  struct stat st {};
  if (::fstatat(place.dir, place.name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
    return false;
  const int fd =
      ::openat(place.dir, place.name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT && !place.through_link;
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
int create_temporary(const Place& place, mode_t mode, char (&tmp)[kPathLimit]) {
  std::uint64_t seed = name_seed();
  for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
    seed = mixed(seed + static_cast<std::uint64_t>(attempt));
    const unsigned salt = static_cast<unsigned>(seed & 0xffffffffu);
    const int n = std::snprintf(tmp, kPathLimit, "%s.%08x.tmp", place.name, salt);
    if (n <= 0 || static_cast<std::size_t>(n) >= kPathLimit) return -1;
    const int fd =
        ::openat(place.dir, tmp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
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

}  // namespace

int open_directory_walked(int at, const char* path) {
  int links_left = kMostLinks;
  return walk_directory(at, path, links_left);
}

FileResult store_file_in(int directory, const char* path, const std::uint8_t* bytes,
                         std::size_t size) {
  Place place;
  OldFile old;
  if (!locate(directory, path, place) || !may_replace(place, old)) return FileResult::unwritable;
  char tmp[kPathLimit];
  const int fd = create_temporary(place, old.exists ? 0600 : 0666, tmp);
  if (fd < 0) return FileResult::unwritable;
  take_over(fd, old);
  bool written = write_all(fd, bytes, size) && ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  written = written && ::renameat(place.dir, tmp, place.dir, place.name) == 0;
  if (!written) {
    ::unlinkat(place.dir, tmp, 0);
    return FileResult::unwritable;
  }
  // The directory entry itself is flushed so the new name survives a
  // crash; where that cannot be done the file still stands.
  ::fsync(place.dir);
  return FileResult::ok;
}

FileResult store_file_at(const char* path, const std::uint8_t* bytes, std::size_t size) {
  return store_file_in(AT_FDCWD, path, bytes, size);
}

FileResult fetch_file_at(const char* path, FileSink& sink) {
  return fetch_file_in(AT_FDCWD, path, sink);
}

FileResult fetch_file_in(int directory, const char* path, FileSink& sink) {
  Place place;
  if (!locate(directory, path, place))
    return errno == ENOENT ? FileResult::not_found : FileResult::unreadable;
  // Without O_NONBLOCK a FIFO of the file's name would hold the open until
  // some writer came; O_NOCTTY keeps a terminal device from becoming ours;
  // O_NOFOLLOW refuses a link put there since the file was located.
  const int fd =
      ::openat(place.dir, place.name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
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

}  // namespace vornula::services
