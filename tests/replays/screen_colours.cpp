#include "tests/replays/screen_colours.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "console/colours.h"

namespace vornula::test::replay {

namespace {

// What a reader sees of one cell: its background, and its text colour
// unless it is blank (kUnseen).
constexpr int kUnseen = -1;
struct Shade {
  int fg = kUnseen;
  int bg = colour::black;
  friend bool operator==(const Shade&, const Shade&) = default;
};
using RowShades = std::array<Shade, kColumns>;
using ScreenShades = std::array<RowShades, kRows>;

// A row all blank on black: it has no line of its own.
constexpr std::string_view kBlankRow = "1-80 on black";

bool blank(std::uint8_t code) { return code == ' ' || code == 0 || code == 0xFF; }

std::string describe(const Shade& shade) {
  std::string out;
  if (shade.fg != kUnseen) out = std::string(colour::colour_name(shade.fg)) + " ";
  return out + "on " + colour::colour_name(shade.bg);
}

std::string columns(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

int colour_named(std::string_view name) {
  for (int c = 0; c < 16; ++c)
    if (name == colour::colour_name(c)) return c;
  return kUnseen;
}

// Reads "N" or "N-M" (columns or rows) at the start of `text`, moving
// past it.
bool read_columns(std::string_view& text, int& first, int& last) {
  const char* end = text.data() + text.size();
  auto [after, error] = std::from_chars(text.data(), end, first);
  if (error != std::errc()) return false;
  last = first;
  if (after != end && *after == '-') {
    auto [after_last, error_last] = std::from_chars(after + 1, end, last);
    if (error_last != std::errc()) return false;
    after = after_last;
  }
  text.remove_prefix(static_cast<std::size_t>(after - text.data()));
  return first >= 1 && first <= last && last <= kColumns;
}

// One run "1-40 white on blue" or "41-80 on blue" into `row`; a run that
// does not read leaves the row as it was.
void read_run(std::string_view run, RowShades& row) {
  int first = 0, last = 0;
  if (!read_columns(run, first, last)) return;
  Shade shade;
  const std::size_t on = run.find("on ");
  if (on == std::string_view::npos) return;
  std::string_view fg = run.substr(0, on);
  while (!fg.empty() && fg.front() == ' ') fg.remove_prefix(1);
  while (!fg.empty() && fg.back() == ' ') fg.remove_suffix(1);
  if (!fg.empty()) shade.fg = colour_named(fg);
  shade.bg = colour_named(run.substr(on + 3));
  for (int c = first; c <= last; ++c) row[c - 1] = shade;
}

// The colour lines read back; rows without a line are blank on black.
ScreenShades read_lines(std::string_view lines) {
  ScreenShades shades{};
  std::size_t at = 0;
  while (at < lines.size()) {
    const std::size_t end = std::min(lines.find('\n', at), lines.size());
    std::string_view line = lines.substr(at, end - at);
    at = end + 1;
    int first = 0, last = 0;
    if (line.substr(0, 4) == "row ")
      line.remove_prefix(4);
    else if (line.substr(0, 5) == "rows ")
      line.remove_prefix(5);
    else
      continue;
    if (!read_columns(line, first, last) || last > kRows || line.substr(0, 1) != ":") continue;
    line.remove_prefix(1);
    RowShades row{};
    while (!line.empty()) {
      const std::size_t comma = std::min(line.find(','), line.size());
      std::string_view run = line.substr(0, comma);
      while (!run.empty() && run.front() == ' ') run.remove_prefix(1);
      read_run(run, row);
      line.remove_prefix(std::min(comma + 1, line.size()));
    }
    for (int r = first; r <= last; ++r) shades[r - 1] = row;
  }
  return shades;
}

// The runs of one row; `on_black` is cleared when a cell of it is not.
std::string row_runs(const Screen& screen, int row, bool& on_black) {
  std::string runs;
  int first = 1;
  Shade shade;
  const auto end_run = [&](int last) {
    runs += (runs.empty() ? "" : ", ") + columns(first, last) + " " + describe(shade);
  };
  for (int column = 1; column <= kColumns; ++column) {
    const Cell& cell = screen.at(column, row);
    const int fg = blank(cell.code) ? kUnseen : cell.fg;
    if (cell.bg != colour::black) on_black = false;
    if (column == 1) {
      shade = {fg, cell.bg};
      continue;
    }
    if (cell.bg == shade.bg && (fg == kUnseen || shade.fg == kUnseen || fg == shade.fg)) {
      if (shade.fg == kUnseen) shade.fg = fg;
      continue;
    }
    end_run(column - 1);
    first = column;
    shade = {fg, cell.bg};
  }
  end_run(kColumns);
  return runs;
}

}  // namespace

std::string colour_lines(const Screen& screen) {
  struct Group {
    std::string runs;
    int first = 0, last = 0;
    bool on_black = false;  // every cell on black: blank rows may stand inside it
  };
  std::string out;
  Group group;
  const auto close = [&] {
    if (group.first == 0) return;
    out += (group.first == group.last
                ? "row " + std::to_string(group.first)
                : "rows " + std::to_string(group.first) + "-" + std::to_string(group.last)) +
           ": " + group.runs + "\n";
    group = {};
  };
  for (int row = 1; row <= kRows; ++row) {
    bool on_black = true;
    const std::string runs = row_runs(screen, row, on_black);
    if (runs == kBlankRow) continue;  // joins the group around it, if any
    if (group.first != 0 && runs == group.runs && (group.last == row - 1 || group.on_black)) {
      group.last = row;
      continue;
    }
    close();
    group = {runs, row, row, on_black};
  }
  close();
  return out;
}

std::string colour_difference(std::string_view expected, std::string_view actual) {
  const ScreenShades want = read_lines(expected), got = read_lines(actual);
  std::string out;
  for (int row = 0; row < kRows; ++row) {
    int column = 0;
    while (column < kColumns) {
      const Shade w = want[row][column], g = got[row][column];
      if (w == g) {
        ++column;
        continue;
      }
      int last = column;
      while (last + 1 < kColumns && want[row][last + 1] == w && got[row][last + 1] == g) ++last;
      out += "row " + std::to_string(row + 1) + (last == column ? ", column " : ", columns ") +
             columns(column + 1, last + 1) + ": expected " + describe(w) + ", the program wrote " +
             describe(g) + "\n";
      column = last + 1;
    }
  }
  return out;
}

}  // namespace vornula::test::replay
