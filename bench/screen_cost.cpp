/*
 * Plays a game on the virtual console and adds up what its screens would cost to send to a
 * terminal. Shown overrides the calls that hand over a screen, passes the screen to show and then
 * lets the base class go on. show compares it with the last one shown and adds to the cost;
 * screen_cost runs the game and completes the totals with the outcome. Nothing is sent: the
 * sequences are formatted just to learn their length.
 */
#include "bench/screen_cost.h"

#include <cstdio>

#include "console/cp437.h"
#include "terminal/palette.h"
#include "virtual_console/virtual_console.h"

namespace vornula::bench {

namespace {

int cell_bytes(const Cell& cell) {
  char utf8[4];
  return put_utf8(cp437_to_unicode(cell.code), utf8);
}

// The bytes of the sequences that move to a row's start and set a colour.
std::uint64_t row_start_bytes(int row) {
  // snprintf returns the length without the closing zero: 6 bytes for row 5, 7 for row 25.
  char text[16];
  return static_cast<std::uint64_t>(std::snprintf(text, sizeof text, "\x1b[%d;1H", row));
}

std::uint64_t colour_bytes(const Cell& cell) {
  char text[32];
  return static_cast<std::uint64_t>(std::snprintf(text, sizeof text, "\x1b[38;5;%dm\x1b[48;5;%dm",
                                                  terminal::nearest_xterm256(cell.fg),
                                                  terminal::nearest_xterm256(cell.bg)));
}

// Every cell of a screen with its cursor moves and colour changes.
std::uint64_t sent_repaint_bytes(const Screen& screen) {
  std::uint64_t bytes = 0;
  const Cell* previous = nullptr;
  for (int row = 1; row <= kRows; ++row) {
    bytes += row_start_bytes(row);
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.at(column, row);
      // The previous cell carries over from row to row, so a row that starts in the same colours
      // adds no colour sequence; the null at the start makes the first cell set its colours.
      if (previous == nullptr || cell.fg != previous->fg || cell.bg != previous->bg)
        bytes += colour_bytes(cell);
      bytes += static_cast<std::uint64_t>(cell_bytes(cell));
      previous = &cell;
    }
  }
  return bytes + 3;  // the attribute reset at the end
}

// The virtual console, noting each screen as the real back end would
// show it.
class Shown final : public virtual_console::VirtualConsole {
 public:
  explicit Shown(const std::string& keys) : virtual_console::VirtualConsole(keys) {
    keep_snapshots = false;
    keep_tones = false;
  }
  std::uint8_t read_key(const Screen& screen, KeyWait why) override {
    show(screen);
    return virtual_console::VirtualConsole::read_key(screen, why);
  }
  void tone_on(const Screen& screen, int hz) override {
    show(screen);
    virtual_console::VirtualConsole::tone_on(screen, hz);
  }
  void delay(const Screen& screen, int ms) override {
    show(screen);
    virtual_console::VirtualConsole::delay(screen, ms);
  }
  void finish(const Screen& screen) override {
    show(screen);
    virtual_console::VirtualConsole::finish(screen);
  }
  ScreenCost cost;

 private:
  void show(const Screen& screen) {
    bool changed = false;
    for (int row = 1; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column) {
        const Cell& cell = screen.at(column, row);
        if (cell == last_.at(column, row)) continue;
        changed = true;
        cost.changed_bytes += static_cast<std::uint64_t>(cell_bytes(cell));
      }
    ++cost.presentations;
    // A repeated screen counts as a presentation only. When one letter changes, changed_bytes
    // grows by that letter's bytes, but the repaint totals grow by the whole screen.
    if (!changed) return;
    ++cost.screens;
    for (int row = 1; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column)
        cost.repaint_bytes += static_cast<std::uint64_t>(cell_bytes(screen.at(column, row)));
    cost.repaint_sent_bytes += sent_repaint_bytes(screen);
    last_ = screen;
  }
  Screen last_;  // a terminal starts blank: grey blanks on black
};

}  // namespace

ScreenCost screen_cost(GameProgram program, const std::string& keys) {
  Shown shown(keys);
  const Outcome outcome = run_game(shown, program);
  ScreenCost cost = shown.cost;
  cost.exit_code = outcome.exit_code;
  cost.key_reads = shown.key_reads();
  return cost;
}

}  // namespace vornula::bench
