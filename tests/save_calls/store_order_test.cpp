// The order of a store's calls, which is what keeps the old file whole
// through a crash: the new bytes written to a temporary file, that file
// flushed and closed, only then renamed over the old name, and last the
// folder flushed so the new name itself is on the disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "services/file_store.h"
#include "tests/save_calls/call_log.h"
#include "tests/support/scratch_dir.h"

namespace vornula::test {
namespace {

// The calls on the new file and its folder, in order, from the first
// write on (the file's descriptor is the one written to), as "write file",
// "fsync file", "close file", "renameat folder", "fsync folder"; the calls
// on other descriptors are left out.
std::vector<std::string> steps_of(const std::vector<FileCall>& calls) {
  const auto first_write =
      std::find_if(calls.begin(), calls.end(), [](const FileCall& c) { return c.name == "write"; });
  if (first_write == calls.end()) return {};
  const int file = first_write->fd;
  int folder = -1;
  for (const FileCall& c : calls)
    if (c.name == "renameat") folder = c.fd;
  std::vector<std::string> steps;
  for (auto c = first_write; c != calls.end(); ++c) {
    if (c->fd == file && c->name != "renameat") steps.push_back(c->name + " file");
    if (c->fd == folder && (c->name == "fsync" || c->name == "renameat"))
      steps.push_back(c->name + " folder");
  }
  // A write that takes several calls is one step.
  steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
  return steps;
}

const std::vector<std::string> kSafeOrder = {"write file", "fsync file", "close file",
                                             "renameat folder", "fsync folder"};

TEST(StoreOrder, WriteFlushCloseRenameThenFlushTheFolder) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  const std::uint8_t bytes[] = {'1', '\r', '\n', 'M'};
  for (const char* what : {"a first save", "a save over the last"}) {
    SCOPED_TRACE(what);
    CallLog log;
    ASSERT_EQ(services::store_file_at(path.c_str(), bytes, sizeof bytes), FileResult::ok);
    EXPECT_EQ(steps_of(log.calls()), kSafeOrder);
  }
  EXPECT_EQ(read_file(path), "1\r\nM");
}

}  // namespace
}  // namespace vornula::test
