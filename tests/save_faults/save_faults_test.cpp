// Saves under faults: a full disk, a read-only file system and a save
// killed at random moments. The save file is always the old one or the new
// one, whole, never a mixture.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "../../episode2/save_file_io.h"
#include "../../episode2/save_format.h"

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

SaveFileResult save(const std::string& path, const std::string& bytes) {
  return write_save_file(path.c_str(), reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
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
    for (const auto& entry : fs::directory_iterator(path)) entries += entry.path().filename() != "filler";
    return entries == 1;
  }
  std::string path;
};

TEST(SaveFaults, AFullDiskKeepsTheOldSaveWhole) {
  if (!own_mounts()) GTEST_SKIP() << "no mount namespace to be had here";
  ScratchDir dir;
  ASSERT_EQ(::mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=16k"), 0) << std::strerror(errno);
  const std::string path = dir.file("vornula2.sav");
  ASSERT_EQ(save(path, kOld), SaveFileResult::ok);
  // Fill every block that is left.
  {
    std::ofstream filler(dir.file("filler"), std::ios::binary);
    const std::string block(512, 'x');
    for (int i = 0; i < 1000 && filler; ++i) filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush();
  }
  EXPECT_EQ(save(path, kNew), SaveFileResult::unwritable);
  EXPECT_EQ(contents(path), kOld);
  EXPECT_TRUE(dir.only_the_save()) << "a temporary file was left behind";
  SavedGame loaded;
  EXPECT_EQ(read_save_file(path.c_str(), loaded), SaveFileResult::ok);
  EXPECT_EQ(loaded.values[0], 5);
}

TEST(SaveFaults, AReadOnlyFileSystemKeepsTheOldSaveWhole) {
  if (!own_mounts()) GTEST_SKIP() << "no mount namespace to be had here";
  ScratchDir dir;
  ASSERT_EQ(::mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
  const std::string path = dir.file("vornula2.sav");
  ASSERT_EQ(save(path, kOld), SaveFileResult::ok);
  ASSERT_EQ(::mount(nullptr, dir.path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
      << std::strerror(errno);
  EXPECT_EQ(save(path, kNew), SaveFileResult::unwritable);
  EXPECT_EQ(contents(path), kOld);
  EXPECT_TRUE(dir.only_the_save());
}

// A child saves the new and the old game in turn until it is killed at a
// random moment; the file is then one of the two, whole.
TEST(SaveFaults, ASaveKilledAtRandomMomentsLeavesTheOldOrTheNewSave) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  ASSERT_EQ(save(path, kOld), SaveFileResult::ok);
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
    ASSERT_TRUE(dir.only_the_save() || fs::exists(path + ".tmp"));
    (now == kOld ? old_seen : new_seen) += 1;
  }
  // The kills came at moments that left either save.
  EXPECT_GT(old_seen, 0);
  EXPECT_GT(new_seen, 0);
  SavedGame loaded;
  EXPECT_EQ(read_save_file(path.c_str(), loaded), SaveFileResult::ok);
}

}  // namespace
}  // namespace ep2
