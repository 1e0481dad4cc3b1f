#include "services/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "services/file_store.h"

namespace vornula::services {

namespace {

constexpr mode_t kPrivate = 0700;

bool fits(int written, std::size_t room) {
  return written > 0 && static_cast<std::size_t>(written) < room;
}

const char* home_folder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/' ? user->pw_dir
                                                                              : nullptr;
}

}  // namespace

bool DataFolder::locate() {
  // A relative XDG_DATA_HOME (or XDG_CONFIG_HOME) is to be ignored: it
  // would follow the working directory, which is what the folder is for
  // escaping.
  folder_[0] = '\0';
  const char* named = std::getenv(home_.variable);
  int written = 0;
  if (named != nullptr && named[0] == '/') {
    written = std::snprintf(folder_, sizeof folder_, "%s/vornula", named);
  } else {
    const char* home = home_folder();
    if (home == nullptr) return false;
    written = std::snprintf(folder_, sizeof folder_, "%s/%s/vornula", home, home_.under_home);
  }
  if (!fits(written, sizeof folder_)) {
    folder_[0] = '\0';
    return false;
  }
  return true;
}

bool DataFolder::plain_name(const char* name) {
  return folder_[0] != '\0' && name[0] != '\0' && std::strchr(name, '/') == nullptr;
}

// The folder, walked from the root one component at a time as the file
// store walks a save's path (another user's link is never followed); with
// `make`, each missing folder on the way is made private to this user,
// and nothing else is touched. It is used only when it is this user's own
// and no other user may write it. -1 (errno ENOENT when it is missing)
// otherwise.
int DataFolder::open_folder(bool make) const {
  char parts[kPathRoom];
  std::memcpy(parts, folder_, sizeof parts);
  int dir = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  char* rest = nullptr;
  for (char* part = strtok_r(parts, "/", &rest); part != nullptr && dir >= 0;
       part = strtok_r(nullptr, "/", &rest)) {
    // mkdirat makes nothing where a link stands, whatever it points at.
    if (make && ::mkdirat(dir, part, kPrivate) != 0 && errno != EEXIST) {
      ::close(dir);
      return -1;
    }
    const int next = open_directory_walked(dir, part);
    ::close(dir);
    dir = next;
  }
  if (dir < 0) return -1;
  struct stat st {};
  if (::fstat(dir, &st) != 0 || st.st_uid != ::geteuid() ||
      (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    ::close(dir);
    errno = EPERM;
    return -1;
  }
  return dir;
}

FileResult DataFolder::store(const char* name, const std::uint8_t* bytes, std::size_t size) {
  if (!plain_name(name)) return FileResult::unwritable;
  const int folder = open_folder(true);
  if (folder < 0) return FileResult::unwritable;
  const FileResult result = store_file_in(folder, name, bytes, size);
  ::close(folder);
  return result;
}

FileResult DataFolder::fetch(const char* name, FileSink& sink) {
  if (!plain_name(name)) return FileResult::not_found;
  const int folder = open_folder(false);
  if (folder < 0) return errno == ENOENT ? FileResult::not_found : FileResult::unreadable;
  const FileResult result = fetch_file_in(folder, name, sink);
  ::close(folder);
  return result;
}

}  // namespace vornula::services
