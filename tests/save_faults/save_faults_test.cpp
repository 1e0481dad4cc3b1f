// Saves under faults: a full disk, a read-only file system, a save killed
// at random moments and saves the player may not write. The save file is
// always one whole save, never a mixture.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "episode2/save_format.h"
#include "services/data_folder.h"
#include "services/file_store.h"

namespace ep2 {
namespace {

namespace fs = std::filesystem;

std::string save_bytes(std::int16_t location, const char* name) {
  SavedGame saved;
  saved.values[0] = location;
  saved.values[1] = 3;
  saved.name.assign_utf8(name);
  std::uint8_t bytes[kMaxSaveSize];
  const std::size_t size = format_save(saved, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), size);
}

const std::string kOld = save_bytes(5, "Vanha tallennus");
const std::string kNew = save_bytes(12, std::string(200, 'U').c_str());

using vornula::FileResult;

FileResult save(const std::string& path, const std::string& bytes) {
  return vornula::services::store_file_at(
      path.c_str(), reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The file at `path` as the game loads it: fetched whole and read.
struct Loaded final : vornula::FileSink {
  bool take(const std::uint8_t* bytes, std::size_t size) override {
    reader.feed(bytes, size);
    return !reader.done();
  }
  SaveReader reader;
  SavedGame saved;
};

FileResult load(const std::string& path, Loaded& loaded) {
  const FileResult fetched = vornula::services::fetch_file_at(path.c_str(), loaded);
  if (fetched != FileResult::ok) return fetched;
  return loaded.reader.finish(loaded.saved) ? FileResult::ok : FileResult::invalid;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool write_text(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && ok;
}

// The faults need file systems of their own: a private mount namespace
// (as root directly, otherwise inside a user namespace).
bool own_mounts() {
  static const bool entered = [] {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
      write_text("/proc/self/setgroups", "deny");
      if (!write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
          !write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }();
  return entered;
}

struct ScratchDir {
  ScratchDir() {
    char pattern[] = "/tmp/vornula-faults-XXXXXX";
    path = ::mkdtemp(pattern);
  }
  ~ScratchDir() {
    ::umount2(path.c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  std::string file(const char* name) const { return path + "/" + name; }
  bool only_the_save() const {
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(path))
      entries += entry.path().filename() != "filler";
    return entries == 1;
  }
  // The save and, beside it, at most the temporary files of saves that were
  // killed on the way ("vornula2.sav.<name of their own>.tmp").
  bool the_save_and_leftovers() const {
    bool save = false;
    for (const auto& entry : fs::directory_iterator(path)) {
      const std::string name = entry.path().filename().string();
      save = save || name == "vornula2.sav";
      const bool leftover =
          name.size() > 17 && name.starts_with("vornula2.sav.") && name.ends_with(".tmp");
      if (name != "vornula2.sav" && !leftover) return false;
    }
    return save;
  }
  std::string path;
};

TEST(SaveFaults, AFullDiskKeepsTheOldSaveWhole) {
  if (!own_mounts()) GTEST_SKIP() << "no mount namespace to be had here";
  ScratchDir dir;
  ASSERT_EQ(::mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=16k"), 0) << std::strerror(errno);
  const std::string path = dir.file("vornula2.sav");
  ASSERT_EQ(save(path, kOld), FileResult::ok);
  // Fill every block that is left.
  {
    std::ofstream filler(dir.file("filler"), std::ios::binary);
    const std::string block(512, 'x');
    for (int i = 0; i < 1000 && filler; ++i)
      filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
  }
  EXPECT_EQ(save(path, kNew), FileResult::unwritable);
  EXPECT_EQ(contents(path), kOld);
  EXPECT_TRUE(dir.only_the_save()) << "a temporary file was left behind";
  Loaded loaded;
  EXPECT_EQ(load(path, loaded), FileResult::ok);
  EXPECT_EQ(loaded.saved.values[0], 5);
}

TEST(SaveFaults, AReadOnlyFileSystemKeepsTheOldSaveWhole) {
  if (!own_mounts()) GTEST_SKIP() << "no mount namespace to be had here";
  ScratchDir dir;
  ASSERT_EQ(::mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
  const std::string path = dir.file("vornula2.sav");
  ASSERT_EQ(save(path, kOld), FileResult::ok);
  ASSERT_EQ(::mount(nullptr, dir.path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
      << std::strerror(errno);
  EXPECT_EQ(save(path, kNew), FileResult::unwritable);
  EXPECT_EQ(contents(path), kOld);
  EXPECT_TRUE(dir.only_the_save());
}

// A child saves the new and the old game in turn until it is killed at a
// random moment; the file is then one of the two, whole.
TEST(SaveFaults, ASaveKilledAtRandomMomentsLeavesTheOldOrTheNewSave) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  ASSERT_EQ(save(path, kOld), FileResult::ok);
  // Kill moments spread over a few saves' time on this disk.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) save(path, kOld);
  const auto five_saves = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  std::mt19937 rng(42);
  std::uniform_int_distribution<long> moment_us(0, std::max<long>(200, five_saves.count()));
  int old_seen = 0, new_seen = 0;
  for (int trial = 0; trial < 1000; ++trial) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (bool fresh = true;; fresh = !fresh) save(path, fresh ? kNew : kOld);
    }
    ::usleep(static_cast<useconds_t>(moment_us(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string now = contents(path);
    ASSERT_TRUE(now == kOld || now == kNew) << "trial " << trial << ": " << now.size() << " bytes";
    ASSERT_TRUE(dir.the_save_and_leftovers());
    (now == kOld ? old_seen : new_seen) += 1;
  }
  // The kills came at moments that left either save.
  EXPECT_GT(old_seen, 0);
  EXPECT_GT(new_seen, 0);
  Loaded loaded;
  EXPECT_EQ(load(path, loaded), FileResult::ok);
}

// A file is read only as far as the save's reader needs: a save with a
// gigabyte after its name loads, and one after 2 MiB of blanks (zero bytes,
// a sparse file's hole) is not, as no file the game keeps is that long.
TEST(SaveFaults, AFileIsReadOnlyAsFarAsTheSaveNeeds) {
  struct Case {
    const char* what;
    off_t save_at;
    FileResult result;
  };
  const Case cases[] = {
      {"a save and then a gigabyte", 0, FileResult::ok},
      {"a save after 2 MiB of blanks", off_t{2} << 20, FileResult::invalid},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const std::string path = dir.file("vornula2.sav");
    {
      std::ofstream out(path, std::ios::binary);
      out.seekp(c.save_at);
      out << kOld << "\r\n";
    }
    if (c.save_at == 0) {
      ASSERT_EQ(::truncate(path.c_str(), off_t{1} << 30), 0);
    }
    Loaded loaded;
    EXPECT_EQ(load(path, loaded), c.result) << c.what;
    if (c.result == FileResult::ok) {
      EXPECT_EQ(loaded.saved.values[0], 5) << c.what;
    }
  }
}

// The save as a user who is not the superuser: the superuser's tests run
// the save in a child process as "nobody", in a directory of nobody's.
struct Player {
  bool found = false;
  bool other = false;  // nobody, for the superuser
  uid_t uid = 0;
  gid_t gid = 0;
};

Player player() {
  Player p{true, false, ::geteuid(), ::getegid()};
  if (p.uid != 0) return p;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return {};
  return {true, true, nobody->pw_uid, nobody->pw_gid};
}

// Saves `bytes` at `path` in a child process as `p`, with a umask of 022.
int save_as(const Player& p, const std::string& path, const std::string& bytes) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::umask(022);
    if (p.other && (::setgroups(0, nullptr) != 0 || ::setresgid(p.gid, p.gid, p.gid) != 0 ||
                    ::setresuid(p.uid, p.uid, p.uid) != 0))
      ::_exit(99);
    ::_exit(static_cast<int>(save(path, bytes)));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A save the player may not write is refused and left as it is; a replaced
// save keeps the old one's permission bits; a first one gets the umask's.
TEST(SaveFaults, ASaveKeepsItsPermissionsAndAReadOnlyOneIsRefused) {
  const Player p = player();
  if (!p.found) GTEST_SKIP() << "no user but the superuser to save as";
  struct Case {
    const char* what;
    int mode;  // the old save's; -1: none
    FileResult result;
    mode_t after;
    mode_t directory = 0700;
  };
  const Case cases[] = {
      {"a read-only save", 0444, FileResult::unwritable, 0444},
      {"a save only its owner may read", 0400, FileResult::unwritable, 0400},
      {"a private save", 0600, FileResult::ok, 0600},
      {"a save others may read", 0644, FileResult::ok, 0644},
      {"a save others may write", 0666, FileResult::ok, 0666},
      {"no save yet", -1, FileResult::ok, 0644},
      {"a save in a directory the player may not write", 0644, FileResult::unwritable, 0644, 0555},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ASSERT_EQ(::chown(dir.path.c_str(), p.uid, p.gid), 0);
    ASSERT_EQ(::chmod(dir.path.c_str(), c.directory), 0);
    const std::string path = dir.file("vornula2.sav");
    if (c.mode >= 0) {
      ASSERT_EQ(save(path, kOld), FileResult::ok);
      ASSERT_EQ(::chown(path.c_str(), p.uid, p.gid), 0);
      ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.mode)), 0);
    }
    const int result = save_as(p, path, kNew);
    ASSERT_NE(result, 99) << "could not become " << p.uid;
    EXPECT_EQ(result, static_cast<int>(c.result)) << c.what;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0) << c.what;
    EXPECT_EQ(st.st_mode & 07777, c.after) << c.what;
    EXPECT_EQ(st.st_uid, p.uid) << c.what;
    EXPECT_EQ(contents(path), c.result == FileResult::ok ? kNew : kOld) << c.what;
    EXPECT_TRUE(dir.only_the_save()) << c.what;
  }
}

// The superuser's save of another user's file leaves it theirs; another
// user's save in the player's directory, which the player may write but
// not take over, becomes the player's with the same permission bits.
TEST(SaveFaults, AReplacedSaveKeepsItsOwnerWhereTheSaverMaySetIt) {
  const Player p = player();
  if (!p.other) GTEST_SKIP() << "only the superuser can give a file to another user";
  ScratchDir dir;
  ASSERT_EQ(::chown(dir.path.c_str(), p.uid, p.gid), 0);
  const std::string path = dir.file("vornula2.sav");
  ASSERT_EQ(save(path, kOld), FileResult::ok);
  ASSERT_EQ(::chown(path.c_str(), p.uid, p.gid), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(save(path, kNew), FileResult::ok);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, p.uid);
  EXPECT_EQ(st.st_gid, p.gid);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  EXPECT_EQ(save_as(p, path, kOld), static_cast<int>(FileResult::ok));
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, p.uid);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  EXPECT_EQ(contents(path), kOld);
}

// A save that is a symbolic link (kept elsewhere, say) is written through
// it: the link stays, its target holds the new save; a link to nothing is
// refused and stays as it was.
TEST(SaveFaults, ASaveBehindALinkIsReplacedThroughIt) {
  ScratchDir dir;
  ASSERT_EQ(::mkdir(dir.file("elsewhere").c_str(), 0700), 0);
  const std::string target = dir.file("elsewhere/kept.sav");
  const std::string link = dir.file("vornula2.sav");
  ASSERT_EQ(save(target, kOld), FileResult::ok);
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(save(link, kNew), FileResult::ok);
  struct stat st {};
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(contents(target), kNew);

  const std::string dangling = dir.file("nowhere.sav");
  ASSERT_EQ(::symlink(dir.file("missing/kept.sav").c_str(), dangling.c_str()), 0);
  EXPECT_EQ(save(dangling, kNew), FileResult::unwritable);
  ASSERT_EQ(::lstat(dangling.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Runs `command` as the user `p` through setpriv, as another user at a
// shell would; its exit status.
int run_as(const Player& p, const std::string& command) {
  const std::string line = "setpriv --reuid=" + std::to_string(p.uid) +
                           " --regid=" + std::to_string(p.gid) + " --clear-groups " + command;
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a directory every user may write (sticky, as the system's temporary
// one is), another user plants the save's name as a link to a file of the
// player's: the save is refused with nothing touched and the load is
// refused too. The player's own link there still leads to the save.
TEST(SaveFaults, ALinkPlantedByAnotherUserInASharedDirectoryIsNeverFollowed) {
  const Player other = player();
  if (!other.other) GTEST_SKIP() << "another user's link can only be made as the superuser";
  ScratchDir dir;
  ASSERT_EQ(::chmod(dir.path.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(dir.file("shared").c_str(), 01777), 0);
  ASSERT_EQ(::chmod(dir.file("shared").c_str(), 01777), 0);
  ASSERT_EQ(::mkdir(dir.file("mine").c_str(), 0700), 0);
  const std::string precious = dir.file("mine/precious");
  std::ofstream(precious) << kOld;
  ASSERT_EQ(::chmod(precious.c_str(), 0444), 0);
  const std::string link = dir.file("shared/vornula2.sav");

  ASSERT_EQ(run_as(other, "ln -s '" + precious + "' '" + link + "'"), 0);
  EXPECT_EQ(save(link, kNew), FileResult::unwritable);
  EXPECT_EQ(contents(precious), kOld);
  struct stat st {};
  ASSERT_EQ(::stat(precious.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  Loaded loaded;
  EXPECT_EQ(load(link, loaded), FileResult::unreadable);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("mine")), fs::directory_iterator()), 1);

  ASSERT_EQ(::unlink(link.c_str()), 0);
  ASSERT_EQ(::symlink(precious.c_str(), link.c_str()), 0);
  EXPECT_EQ(save(link, kNew), FileResult::ok);
  EXPECT_EQ(contents(precious), kNew);
  Loaded mine;
  EXPECT_EQ(load(link, mine), FileResult::ok);
}

// A directory on the save's path may be a link too: in a directory that
// every user may write (and not sticky, so anyone may also rename what is
// in it), another user's link to a folder of the player's is never the way
// to a save, for the save or the load, and the folder is left untouched.
// The player's own link on the way is followed.
TEST(SaveFaults, AnotherUsersLinkAsADirectoryOfTheSavesPathIsNeverFollowed) {
  const Player other = player();
  if (!other.other) GTEST_SKIP() << "another user's link can only be made as the superuser";
  ScratchDir dir;
  ASSERT_EQ(::chmod(dir.path.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(dir.file("open").c_str(), 0777), 0);
  ASSERT_EQ(::chmod(dir.file("open").c_str(), 0777), 0);
  ASSERT_EQ(::mkdir(dir.file("mine").c_str(), 0700), 0);
  const std::string link = dir.file("open/games");
  ASSERT_EQ(run_as(other, "ln -s '" + dir.file("mine") + "' '" + link + "'"), 0);
  for (const std::string& path : {link + "/vornula2.sav", link + "/./vornula2.sav"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(save(path, kNew), FileResult::unwritable);
    Loaded loaded;
    EXPECT_EQ(load(path, loaded), FileResult::unreadable);
  }
  EXPECT_TRUE(fs::is_empty(dir.file("mine")));

  ASSERT_EQ(::unlink(link.c_str()), 0);
  ASSERT_EQ(::symlink(dir.file("mine").c_str(), link.c_str()), 0);
  EXPECT_EQ(save(link + "/vornula2.sav", kNew), FileResult::ok);
  EXPECT_EQ(contents(dir.file("mine/vornula2.sav")), kNew);
}

// The window's data folder in an XDG_DATA_HOME that every user may write:
// another user's link named "vornula", or a folder another user made, is
// refused with its target untouched; a folder of the player's own that
// others may write is refused too; the player's private one is used.
TEST(SaveFaults, TheDataFolderIsUsedOnlyWhenItIsThePlayersOwnAndPrivate) {
  const Player other = player();
  if (!other.other) GTEST_SKIP() << "another user's folder can only be made as the superuser";
  const char* const kept = std::getenv("XDG_DATA_HOME");
  const std::string before = kept != nullptr ? kept : "";
  ScratchDir dir;
  ASSERT_EQ(::chmod(dir.path.c_str(), 0755), 0);
  const std::string open = dir.file("open");
  ASSERT_EQ(::mkdir(open.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  ASSERT_EQ(::mkdir(dir.file("mine").c_str(), 0700), 0);
  ::setenv("XDG_DATA_HOME", open.c_str(), 1);
  const std::string folder = open + "/vornula";
  const auto store = [](const std::string& bytes) {
    vornula::services::DataFolder data;
    if (!data.locate()) return FileResult::invalid;
    return data.store("vornula2.sav", reinterpret_cast<const std::uint8_t*>(bytes.data()),
                      bytes.size());
  };
  const auto fetch = [] {
    vornula::services::DataFolder data;
    Loaded loaded;
    return data.locate() ? data.fetch("vornula2.sav", loaded) : FileResult::invalid;
  };
  const struct {
    const char* what;
    std::string made_by_other;  // a shell command, as the other user
  } refused[] = {
      {"another user's link", "ln -s '" + dir.file("mine") + "' '" + folder + "'"},
      {"another user's folder", "mkdir -m 0777 '" + folder + "'"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(run_as(other, c.made_by_other), 0);
    EXPECT_EQ(store(kNew), FileResult::unwritable);
    EXPECT_EQ(fetch(), FileResult::unreadable);
    EXPECT_TRUE(fs::is_empty(dir.file("mine")));
    EXPECT_FALSE(fs::exists(folder + "/vornula2.sav"));
    fs::remove(folder);
  }
  ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  EXPECT_EQ(store(kNew), FileResult::unwritable);
  fs::remove(folder);

  EXPECT_EQ(store(kNew), FileResult::ok);
  EXPECT_EQ(contents(folder + "/vornula2.sav"), kNew);
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(fetch(), FileResult::ok);
  if (kept != nullptr) {
    ::setenv("XDG_DATA_HOME", before.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace ep2
