/*
 * Turns a replay script into program runs, starts a program on given keys, and compares screens
 * cut from transcripts. Parsing yields each run's keys and the files to stand before it;
 * run_program neither takes nor places those files, so that falls to its caller. Captured output
 * comes back as one string, which split_screens cuts up and first_difference checks against the
 * expected screens. Syntax errors are thrown as BadKeys, while a failed start shows in the exit
 * code.
 */
#include "tests/replays/replay.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

#include "tests/replays/screen_colours.h"

namespace vornula::test::replay {

namespace {

constexpr int kScreenRows = 25;

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void bad(std::string_view name, int line, const std::string& what) {
  throw BadKeys(std::string(name) + ":" + std::to_string(line) + ": " + what);
}

// The keys of one line of the file, appended to `keys`.
void parse_key_line(std::string_view line, std::string& keys, std::string_view name, int number) {
  // Blanks and tabs only space the file out, so a typed space is written \s and a typed hash \#.
  // The line's own end types nothing; Enter is \n.
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '#') return;  // the rest is a comment
    if (c == ' ' || c == '\t') continue;
    if (c != '\\') {
      keys += c;
      continue;
    }
    if (++i == line.size()) bad(name, number, "a backslash ends the line");
    switch (line[i]) {
      case 'n': keys += '\n'; break;
      case 's': keys += ' '; break;
      case '#': keys += '#'; break;
      case '\\': keys += '\\'; break;
      case 'x': {
        // The length is tested before each digit is read, so a line ending in \x4 gives -1 and an
        // error, not a read past its end. \x41 becomes 4 * 16 + 1 = 65, an "A".
        const int high = i + 1 < line.size() ? hex_digit(line[i + 1]) : -1;
        const int low = i + 2 < line.size() ? hex_digit(line[i + 2]) : -1;
        if (high < 0 || low < 0) bad(name, number, "\\x needs two hexadecimal digits");
        keys += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default: bad(name, number, std::string("unknown escape \\") + line[i]);
    }
  }
}

// The rows of a screen's text (each row ends in a line end), at least 25
// of them, the missing ones empty.
std::vector<std::string_view> rows_of(std::string_view screen) {
  std::vector<std::string_view> rows;
  std::size_t at = 0;
  while (at < screen.size()) {
    // A last row without a line end runs to the end of the text: min turns npos into the size, and
    // the step past it ends the loop.
    const std::size_t end = std::min(screen.find('\n', at), screen.size());
    rows.push_back(screen.substr(at, end - at));
    at = end + 1;
  }
  while (rows.size() < kScreenRows) rows.emplace_back();
  return rows;
}

// A recorded screen cut into its 25 rows of text and its colour lines.
std::pair<std::string_view, std::string_view> text_and_colours(std::string_view screen) {
  std::size_t at = 0;
  for (int row = 0; row < kScreenRows && at < screen.size(); ++row)
    at = std::min(screen.find('\n', at), screen.size()) + 1;
  // After a last row without a line end, `at` is one past the size, where substr would throw.
  at = std::min(at, screen.size());
  return {screen.substr(0, at), screen.substr(at)};
}

std::string row_diff(std::string_view expected, std::string_view actual) {
  const auto want = rows_of(expected), got = rows_of(actual);
  std::string out;
  for (std::size_t r = 0; r < std::max(want.size(), got.size()); ++r) {
    const std::string_view w = r < want.size() ? want[r] : "", g = r < got.size() ? got[r] : "";
    // Rows are numbered from 1 and padded to two places, so that the bars line up.
    const std::string number = (r < 9 ? " " : "") + std::to_string(r + 1);
    if (w == g) {
      out += "  " + number + "|" + std::string(w) + "\n";
    } else {
      out += "- " + number + "|" + std::string(w) + "\n";
      out += "+ " + number + "|" + std::string(g) + "\n";
    }
  }
  return out;
}

// "@file NAME BYTES" or "@directory NAME": what stands in the directory
// before the next run.
PlacedFile parse_placed(std::string_view line, std::string_view name, int number) {
  const bool directory = line.substr(0, 11) == "@directory ";
  // The caller has already matched one of the two prefixes, so whatever is not "@directory "
  // starts with the six characters of "@file ".
  line.remove_prefix(directory ? 11 : 6);
  const std::size_t end = std::min(line.find_first_of(" \t#"), line.size());
  PlacedFile placed{std::string(line.substr(0, end)), {}, directory};
  // Refusing slashes, "." and ".." keeps the name directly inside the replay's directory. Two
  // blanks after "@file" give an empty name, which is refused too.
  if (placed.name.empty() || placed.name == "." || placed.name == ".." ||
      placed.name.find('/') != std::string::npos)
    bad(name, number, "a file is named by a plain name, not \"" + placed.name + "\"");
  // The bytes use the syntax of keys, so unescaped blanks are dropped and a # starts a comment.
  parse_key_line(line.substr(end), placed.bytes, name, number);
  if (directory && !placed.bytes.empty()) bad(name, number, "a directory holds no bytes");
  return placed;
}

}  // namespace

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Replay parse_keys(std::string_view text, std::string_view name) {
  Replay replay;
  std::vector<PlacedFile> placed;  // for the next run
  int number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a file with CR LF line ends
    at = end + 1;
    ++number;
    // The order of these tests matters: "@file " and "@directory " must be tried before the plain
    // "@", which would take them for program names.
    if (number == 1) {
      if (line.substr(0, 2) != "# " || line.size() == 2)
        bad(name, 1, "the first line says what the replay shows, after \"# \"");
      replay.about = line.substr(2);
    } else if (line.substr(0, 6) == "@file " || line.substr(0, 11) == "@directory ") {
      placed.push_back(parse_placed(line, name, number));
    } else if (line.substr(0, 1) == "@") {
      // The - 1 allows for the "@" left out: in "@vornula1 # x" the blank is at 9, so 8 characters
      // are taken. Without a blank, npos - 1 is still large enough to take the rest of the line.
      const std::string program(line.substr(1, line.find_first_of(" \t#") - 1));
      if (program != "vornula1" && program != "vornula2")
        bad(name, number, "a run is of @vornula1 or @vornula2, not @" + program);
      // The files gathered since the last run line go to this run; the clear makes the moved-from
      // list empty again for the next one.
      replay.runs.push_back({program, {}, std::move(placed)});
      placed.clear();
    } else {
      std::string keys;
      parse_key_line(line, keys, name, number);
      // This comes before the check for a run, so empty lines and comments may stand above the
      // first one.
      if (keys.empty()) continue;
      if (replay.runs.empty()) bad(name, number, "keys before the first @vornula1 or @vornula2");
      replay.runs.back().keys += keys;
    }
  }
  if (number == 0) bad(name, 1, "the file is empty");
  if (replay.runs.empty()) bad(name, number, "no run: a line @vornula1 or @vornula2 starts one");
  if (!placed.empty()) bad(name, number, "a file after the last run, which no run finds");
  return replay;
}

std::vector<std::string> split_screens(std::string_view transcript) {
  std::vector<std::string> screens;
  std::string screen;
  std::size_t at = 0;
  while (at < transcript.size()) {
    const std::size_t end = transcript.find('\n', at);
    const std::string_view line =
        transcript.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? transcript.size() : end + 1;
    // Only a line that is nothing but a form feed ends a screen; two in a row give an empty
    // screen, which still counts.
    if (line == "\f") {
      screens.push_back(std::move(screen));
      screen.clear();
      continue;
    }
    // Each line gets a line end, even a last one that had none, so that difference alone never
    // shows.
    screen += std::string(line) + "\n";
  }
  if (!screen.empty()) screens.push_back(std::move(screen));
  return screens;
}

std::string first_difference(const std::vector<std::string>& expected,
                             const std::vector<std::string>& actual,
                             std::string_view screens_name) {
  const std::size_t common = std::min(expected.size(), actual.size());
  // `line` counts from 1 and adds one for the form feed line after each equal screen: after two
  // screens of 30 lines, the third starts at 1 + 31 + 31 = 63.
  std::size_t i = 0, line = 1;
  for (; i < common && expected[i] == actual[i]; ++i)
    line += static_cast<std::size_t>(std::count(expected[i].begin(), expected[i].end(), '\n')) + 1;
  // When the shared screens are all equal but the counts differ, i is the first screen that one
  // side lacks.
  if (i == common && expected.size() == actual.size()) return {};
  std::string out = "screen " + std::to_string(i + 1) + " (" + std::string(screens_name) + ":" +
                    std::to_string(line) + ") differs; expected " +
                    std::to_string(expected.size()) + " screens, the program wrote " +
                    std::to_string(actual.size()) + "\n";
  if (i == expected.size()) out += "(no such screen expected)\n";
  if (i == actual.size()) out += "(the program wrote no such screen)\n";
  // A missing screen stands as empty text, which row_diff fills up to 25 empty rows.
  const std::string_view want = i < expected.size() ? std::string_view(expected[i]) : "";
  const std::string_view got = i < actual.size() ? std::string_view(actual[i]) : "";
  const auto [want_text, want_colours] = text_and_colours(want);
  const auto [got_text, got_colours] = text_and_colours(got);
  out += colour_difference(want_colours, got_colours);
  out += row_diff(want_text, got_text);
  return out;
}

// A null `argument` ends execl's list early, so the program then gets no argument. A relative
// `path` is looked up from `directory`, because the child changes there first.
Finished run_program(const std::string& path, const std::string& keys, const std::string& directory,
                     const char* argument) {
  const std::string in = directory + "/.keys", out = directory + "/.out", err = directory + "/.err";
  // The temporary stream closes at the end of this statement, so the keys are in the file before
  // the child opens it.
  std::ofstream(in, std::ios::binary) << keys;
  const pid_t child = ::fork();
  if (child == 0) {
    // The files are opened before chdir, since their names may be relative to the starting
    // directory.
    const int in_fd = ::open(in.c_str(), O_RDONLY);
    const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // _exit leaves without running the parent's exit handlers or flushing its copied buffers a
    // second time. 126 means the setup failed, 127 that the program could not be started.
    if (in_fd < 0 || out_fd < 0 || err_fd < 0 || ::chdir(directory.c_str()) != 0) ::_exit(126);
    ::dup2(in_fd, STDIN_FILENO);
    ::dup2(out_fd, STDOUT_FILENO);
    ::dup2(err_fd, STDERR_FILENO);
    ::execl(path.c_str(), path.c_str(), argument, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return {"", "fork or wait failed", -1};
  // The output is read only after the child has ended and before the files are removed. A child
  // killed by a signal gives -1, as a failed fork does.
  Finished finished{slurp(out), slurp(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
  for (const std::string& file : {in, out, err}) std::remove(file.c_str());
  return finished;
}

}  // namespace vornula::test::replay
