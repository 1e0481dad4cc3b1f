#include "tests/replays/shown_texts.h"

#include <algorithm>
#include <cctype>

#include "console/cp437.h"

namespace vornula::test::replay {

namespace {

constexpr std::string_view kMarker = "// never on screen:";
constexpr int kScreenRows = 25;

// The text as the screen shows it: each character through its CP437 code
// ('?' where it has none) and back.
std::string as_on_screen(std::string_view utf8) {
  std::string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const int code = cp437_from_unicode(next_utf8(utf8, pos));
    char bytes[4];
    out.append(bytes,
               put_utf8(cp437_to_unicode(static_cast<std::uint8_t>(code < 0 ? '?' : code)), bytes));
  }
  return out;
}

// Whether the comment at `at` is a marker with a reason after it, alone
// on its line (only blanks before it, as `line_start` tells).
bool is_marker(std::string_view source, std::size_t at, bool line_start) {
  if (!line_start || source.substr(at, kMarker.size()) != kMarker) return false;
  const std::size_t end = std::min(source.find('\n', at), source.size());
  const std::string_view reason = source.substr(at + kMarker.size(), end - at - kMarker.size());
  return reason.find_first_not_of(" \t\r") != std::string_view::npos;
}

// The parts of a line around its placeholders (%d, %s, %2$s): a
// message's values stand between them.
std::vector<std::string> parts_of(std::string_view line) {
  std::vector<std::string> parts(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    std::size_t end = i + 1;
    while (line[i] == '%' && end < line.size() &&
           (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '$'))
      ++end;
    if (line[i] == '%' && end < line.size() && (line[end] == 'd' || line[end] == 's')) {
      parts.emplace_back();
      i = end;
      continue;
    }
    parts.back() += line[i];
  }
  return parts;
}

// Whether the line's parts stand in order within one row: a line holds
// no line end, so where its parts are found between two they stand in a row.
bool shown_in_a_row(std::string_view line, std::string_view rows) {
  std::vector<std::string> parts = parts_of(line);
  for (std::string& part : parts) part = as_on_screen(part);
  for (std::size_t at = rows.find(parts[0]); at != std::string_view::npos;
       at = rows.find(parts[0], at + 1)) {
    const std::size_t row_end = std::min(rows.find('\n', at), rows.size());
    std::size_t from = at + parts[0].size();
    bool all = true;
    for (std::size_t k = 1; k < parts.size() && all; ++k) {
      const std::size_t found = rows.find(parts[k], from);
      all = found != std::string_view::npos && found + parts[k].size() <= row_end;
      from = found + parts[k].size();
    }
    if (all) return true;
  }
  return false;
}

}  // namespace

std::vector<SourceText> source_texts(std::string_view source) {
  std::vector<SourceText> texts;
  int line = 1;
  bool line_start = true;  // only blanks so far on this line
  bool joining = false;    // the last token was a literal: a next one joins it
  bool marker = false;     // a marker stands before the next literal
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      line_start = true;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') continue;
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      marker = marker || is_marker(source, i, line_start);
      while (i + 1 < source.size() && source[i + 1] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
      for (i += 2; i + 1 < source.size() && !(source[i] == '*' && source[i + 1] == '/'); ++i)
        if (source[i] == '\n') ++line;
      ++i;
      continue;
    }
    if (c == '#' && line_start) {  // a preprocessor line: its file names are no texts
      while (i + 1 < source.size() && source[i + 1] != '\n') ++i;
      continue;
    }
    line_start = false;
    if (c != '"' && c != '\'') {
      joining = false;
      continue;
    }
    const int first = line;
    std::string text;
    for (++i; i < source.size() && source[i] != c; ++i) {
      if (source[i] == '\n') ++line;
      if (source[i] != '\\' || i + 1 == source.size()) {
        text += source[i];
        continue;
      }
      switch (source[++i]) {
        case 'n': text += '\n'; break;
        case 't': text += '\t'; break;
        default: text += source[i];
      }
    }
    if (c == '\'') {
      joining = false;
      continue;
    }
    if (joining) {
      texts.back().text += text;
      texts.back().marked = texts.back().marked || marker;
    } else {
      texts.push_back({first, text, marker});
    }
    marker = false;
    joining = true;
  }
  return texts;
}

std::string screen_rows(std::string_view screens) {
  std::string rows;
  int row = 0;  // of the screen in hand; past 25 come its colour lines
  std::size_t at = 0;
  while (at < screens.size()) {
    const std::size_t end = std::min(screens.find('\n', at), screens.size());
    const std::string_view line = screens.substr(at, end - at);
    at = end + 1;
    if (line == "\f") {
      row = 0;
      continue;
    }
    if (++row <= kScreenRows) (rows += line) += '\n';
  }
  return rows;
}

bool shown(std::string_view text, std::string_view rows) {
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view piece = text.substr(at, end - at);
    at = end + 1;
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    if (piece.find_first_not_of(' ') == std::string_view::npos) continue;
    if (!shown_in_a_row(piece, rows)) return false;
  }
  return true;
}

}  // namespace vornula::test::replay
