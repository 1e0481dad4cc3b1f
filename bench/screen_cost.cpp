#include "screen_cost.h"

#include "cp437.h"
#include "virtual_console.h"

namespace vornula::bench {

namespace {

int cell_bytes(const Cell& cell) {
  char utf8[4];
  return put_utf8(cp437_to_unicode(cell.code), utf8);
}

// The virtual console, noting each screen as the real presenter would
// show it.
class Shown final : public VirtualConsole {
 public:
  explicit Shown(const std::string& keys) : VirtualConsole(keys) {
    keep_snapshots = false;
    keep_tones = false;
  }
  std::uint8_t read_key(const Screen& screen, KeyWait why) override {
    show(screen);
    return VirtualConsole::read_key(screen, why);
  }
  void tone_on(const Screen& screen, int hz) override {
    show(screen);
    VirtualConsole::tone_on(screen, hz);
  }
  void delay(const Screen& screen, int ms) override {
    show(screen);
    VirtualConsole::delay(screen, ms);
  }
  void finish(const Screen& screen) override {
    show(screen);
    VirtualConsole::finish(screen);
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
    if (!changed) return;
    ++cost.screens;
    for (int row = 1; row <= kRows; ++row)
      for (int column = 1; column <= kColumns; ++column)
        cost.repaint_bytes += static_cast<std::uint64_t>(cell_bytes(screen.at(column, row)));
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
