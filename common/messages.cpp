/*
 * Writes a turn's messages and choice lists to the session's console, each helper starting from
 * wherever the cursor already stands.
 */
#include "common/messages.h"

namespace vornula::common {

void leave_empty_row(Session& s) {
  s.con.end_line();
  s.con.end_line();
}

void write_under_divider(Session& s, Lines lines) {
  s.con.end_line();
  s.con.write_lines(lines);
}

void tell(Session& s, Lines lines, LineEnd pause_end) {
  write_under_divider(s, lines);
  pause(s, pause_end);
}

void pause_for_turn_key(Session& s, LineEnd line_end) { s.command_key = pause(s, line_end); }

void write_entries(Session& s, std::initializer_list<ListEntry> entries) {
  for (const ListEntry& entry : entries)
    if (entry.shown) s.con.write_line(entry.line);
}

bool one_of(std::uint8_t key, std::string_view letters) {
  // Key 0 never matches, whatever the letters hold; the match is exact, so 'A' is not found in
  // "abc".
  return key != 0 && letters.find(static_cast<char>(key)) != std::string_view::npos;
}

}  // namespace vornula::common
