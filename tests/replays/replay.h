// Whole games as data: a replay's keys are typed into the real programs,
// whose transcripts are compared screen by screen with the expected ones.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vornula::test::replay {

// A file or a directory put into the replay's directory before a run, in
// place of whatever stood there: a broken save, or a directory where the
// save should be.
struct PlacedFile {
  std::string name;  // a plain name, without a directory
  std::string bytes;
  bool directory = false;
};

// One start of a program; the runs of a replay share one directory, so a
// later run finds the save file an earlier one wrote.
struct ProgramRun {
  std::string program;  // "vornula1" or "vornula2"
  std::string keys;     // the bytes of its standard input
  std::vector<PlacedFile> before;
};

struct Replay {
  std::string about;  // the first line, without its "# "
  std::vector<ProgramRun> runs;
};

// A .keys file that does not follow the syntax; what() names the line.
struct BadKeys : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The whole of a file's bytes; empty when it cannot be read.
std::string slurp(const std::string& path);

// Reads a .keys file (the syntax is in tests/replays/README.md); `name`
// is used in the messages of BadKeys.
Replay parse_keys(std::string_view text, std::string_view name);

// A transcript cut into its screens: each the lines before a line holding
// only a form feed (25 rows of text, then the screen's colour lines),
// joined by line ends. Text after the last form
// feed becomes a screen of its own, so that nothing goes uncompared.
std::vector<std::string> split_screens(std::string_view transcript);

// Empty when the screens are the same; otherwise the first screen that
// differs (or is missing on one side) as a readable diff: the screen's
// number, where it starts in the .screens file, each row and stretch of
// columns whose colours differ, with the colours by name, and its rows
// with "-" for the expected and "+" for the actual text.
std::string first_difference(const std::vector<std::string>& expected,
                             const std::vector<std::string>& actual, std::string_view screens_name);

struct Finished {
  std::string out;
  std::string err;
  int exit_code;  // -1 when the program did not exit by itself
};

// Runs `path` in `directory` with `keys` as its standard input and its
// standard output and error going to files (so not a terminal), and
// `argument`, if any, on its command line.
Finished run_program(const std::string& path, const std::string& keys, const std::string& directory,
                     const char* argument = nullptr);

}  // namespace vornula::test::replay
