// The file calls a store makes, as the system sees them: this program
// defines write, fsync, close and renameat itself, so
// every call the file store makes comes here first, is written down while
// a log is open, and goes on to the C library's own.
#pragma once

#include <string>
#include <vector>

namespace vornula::test {

struct FileCall {
  std::string name;  // "write", "fsync", …
  int fd;            // the descriptor it acts on (a directory's for renameat)
  std::string path;  // the name it gives, if any
  int result;        // what it returned
};

// Writes down the calls made while it lives (one at a time).
class CallLog {
 public:
  CallLog();
  ~CallLog();
  CallLog(const CallLog&) = delete;
  CallLog& operator=(const CallLog&) = delete;
  const std::vector<FileCall>& calls() const;
};

}  // namespace vornula::test
