#include "messages.h"

namespace vornula {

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

}  // namespace vornula
