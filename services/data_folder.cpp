#include "data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "file_store.h"

namespace vornula::front {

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
  // A relative XDG_DATA_HOME is to be ignored: it would follow the working
  // directory, which is what the folder is for escaping.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  int written = 0;
  if (data_home != nullptr && data_home[0] == '/') {
    written = std::snprintf(folder_, sizeof folder_, "%s/vornula", data_home);
  } else {
    const char* home = home_folder();
    if (home == nullptr) return false;
    written = std::snprintf(folder_, sizeof folder_, "%s/.local/share/vornula", home);
  }
  if (!fits(written, sizeof folder_)) {
    folder_[0] = '\0';
    return false;
  }
  return true;
}

bool DataFolder::file_path(const char* name) {
  if (folder_[0] == '\0' || name[0] == '\0' || std::strchr(name, '/') != nullptr) return false;
  return fits(std::snprintf(file_, sizeof file_, "%s/%s", folder_, name), sizeof file_);
}

// Each missing folder of the path is made private to this user; folders
// that are there already are left as they are.
bool DataFolder::make_folder() {
  char partial[kPathRoom];
  std::memcpy(partial, folder_, sizeof partial);
  for (char* slash = std::strchr(partial + 1, '/');; slash = std::strchr(slash + 1, '/')) {
    if (slash != nullptr) *slash = '\0';
    if (::mkdir(partial, kPrivate) != 0 && errno != EEXIST) return false;
    if (slash == nullptr) break;
    *slash = '/';
  }
  struct stat st {};
  return ::stat(folder_, &st) == 0 && S_ISDIR(st.st_mode);
}

FileResult DataFolder::store(const char* name, const std::uint8_t* bytes, std::size_t size) {
  if (!file_path(name) || !make_folder()) return FileResult::unwritable;
  return store_file_at(file_, bytes, size);
}

FileResult DataFolder::fetch(const char* name, FileSink& sink) {
  if (!file_path(name)) return FileResult::not_found;
  return fetch_file_at(file_, sink);
}

}  // namespace vornula::front
