// The shared routines and the turn frame, played on a small game of one
// location: "a" shows a message, "d" dies.
#include "common/session.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace vornula {
namespace {

constexpr common::GlobalCommand kCommands[] = {common::sound_command, common::quit_command};
const common::EpisodeValues kTiny = {
    .base_colour = 3,
    .after_divider_colour = 3,
    .pause_colour = 12,
    .sound_message_colour = 14,
    .quit_tone = {100, 500},
    .ending_tone = {40, 500},
    .click = {50, 50},
    .inventory_heading_colour = 10,
    .inventory_list_colour = 12,
    .name_entry = {{150, 300}, 15, "Pelaaja", {500, 300}, 3},
    .global_commands = kCommands,
};

struct TinyGame : common::Session {
  explicit TinyGame(Console& c) : Session(c, kTiny) {}
  std::int16_t location = 1;
  int turns = 0;
  int a_runs = 0;
};

void panel(TinyGame& g) {
  g.con.move(1, 20);
  g.con.write("panel");
  g.con.move(1, 1);
  g.con.text_colour(3);
}

void the_place(TinyGame& g) {
  ++g.turns;
  g.con.write_line("Olet paikassa.");
  g.con.end_line();
  g.con.write_line("A) katselet");
  common::read_command(g);
  if (g.command_key == 'a') {
    ++g.a_runs;
    g.con.end_line();
    g.con.write_line("Viesti.");
    pause(g);
  }
  if (g.command_key == 'd') {
    g.con.end_line();
    g.con.write_line("Kuolit.");
    common::end_game(g);
  }
  if (g.command_key == 'x') g.location = 2;  // out of range: the loop ends
}

constexpr common::LocationHandler<TinyGame> kPlaces[] = {the_place};

struct TinyRun {
  explicit TinyRun(std::string_view keys) : vc(keys) {
    outcome = run_game(vc, [](Console& con) {
      TinyGame g(con);
      common::main_loop(g, g.location, common::Places<TinyGame>{kPlaces, panel});
    });
  }
  virtual_console::VirtualConsole vc;
  Outcome outcome;
};

int count_tones(const virtual_console::VirtualConsole& vc, int hz) {
  int n = 0;
  for (const auto& t : vc.tones()) n += t.hz == hz;
  return n;
}

TEST(SoundSwitch, SThenSShowsBothMessagesAndClicksOnlyAfterTheSecond) {
  TinyRun run("s\ns\nq");
  ASSERT_EQ(run.outcome.exit_code, 0);
  const auto& shots = run.vc.snapshots();
  // Reads: turn key s, pause, turn key s, pause, turn key q.
  ASSERT_EQ(shots.size(), 5u);
  const Screen& off = shots[1].screen;
  EXPECT_EQ(off.row_text(5), "Ääni on nyt pois päältä.");
  EXPECT_EQ(off.at(1, 5).fg, 14);
  EXPECT_EQ(off.row_text(6), "PAINA ENTER");
  EXPECT_EQ(off.at(1, 6).fg, 12);
  EXPECT_EQ(shots[3].screen.row_text(5), "Ääni on nyt päällä.");
  // The click (50 Hz) only after the second turn, when sounds are on again;
  // the quit tone follows.
  ASSERT_EQ(run.vc.tones().size(), 2u);
  EXPECT_EQ(run.vc.tones()[0].hz, 50);
  EXPECT_EQ(run.vc.tones()[0].start_ms, 0);
  EXPECT_EQ(run.vc.tones()[1].hz, 100);
}

// A back end with a sound switch of its own (the web page's button), which
// the player has turned off before the game first asks; afterwards it
// takes whatever the game tells it.
class SwitchedOff : public virtual_console::VirtualConsole {
 public:
  using virtual_console::VirtualConsole::VirtualConsole;
  bool sound_switch(bool game_on) override {
    told.push_back(game_on);
    return told.size() == 1 ? false : game_on;
  }
  std::vector<bool> told;
};

void play_tiny(SwitchedOff& backend) {
  run_game(backend, [](Console& con) {
    TinyGame g(con);
    common::main_loop(g, g.location, common::Places<TinyGame>{kPlaces, panel});
  });
}

TEST(SoundSwitch, TheGameFollowsASwitchTurnedOutsideIt) {
  // s finds sounds off and turns them on, telling the switch so.
  SwitchedOff backend("s\nq");
  play_tiny(backend);
  EXPECT_EQ(backend.snapshots()[1].screen.row_text(5), "Ääni on nyt päällä.");
  EXPECT_EQ(backend.told, (std::vector<bool>{true, true, true, true}));
  ASSERT_EQ(backend.tones().size(), 2u);  // the click, then the quit tone
  // Without s, the game's sounds stay off.
  SwitchedOff silent("a\nq");
  play_tiny(silent);
  EXPECT_TRUE(silent.tones().empty());
  EXPECT_EQ(silent.told.front(), true);
}

TEST(Quit, WithSoundsOffClearsAndSaysGoodbyeInWhiteOnRow3) {
  TinyRun run("s\nq");
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_EQ(run.outcome.failure_place, nullptr);
  EXPECT_TRUE(run.vc.tones().empty());
  const Screen& last = run.vc.final_screen();
  EXPECT_EQ(last.row_text(3), "Pelaa pian taas!");
  EXPECT_EQ(last.at(1, 3).fg, 15);
  for (int row : {1, 2, 4, 20}) EXPECT_EQ(last.row_text(row), "") << row;
  EXPECT_EQ(last.text_colour(), 7);
}

TEST(Quit, WithSoundsOnPlaysTheQuitTone) {
  TinyRun run("q");
  ASSERT_EQ(run.vc.tones().size(), 1u);
  EXPECT_EQ(run.vc.tones()[0], (virtual_console::ToneRecord{100, 0, 500}));
}

TEST(EndGame, WithSoundsOffTheScreenIsClearedAtOnce) {
  TinyRun run("s\nd");
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_TRUE(run.vc.tones().empty());
  EXPECT_EQ(run.vc.final_screen().row_text(3), "Pelaa pian taas!");
  // No key was read between the death text and the farewell.
  EXPECT_EQ(run.vc.key_reads(), 3u);
}

TEST(EndGame, WithSoundsOnTheDeathTextStandsDuringTheLowTone) {
  TinyRun run("d");
  ASSERT_EQ(run.vc.tones().size(), 2u);
  EXPECT_EQ(run.vc.tones()[0], (virtual_console::ToneRecord{40, 0, 500}));
  EXPECT_EQ(run.vc.tones()[1], (virtual_console::ToneRecord{100, 500, 500}));
}

TEST(TurnFrame, UpperCaseAndUnknownKeysOnlyEndTheTurn) {
  TinyRun run("A1\nzq");
  EXPECT_EQ(run.outcome.exit_code, 0);
  // Four turns without effect, each redrawn with its click; then quit.
  EXPECT_EQ(count_tones(run.vc, 50), 4);
  for (int i = 1; i <= 4; ++i) {
    const Screen& s = run.vc.snapshots()[static_cast<std::size_t>(i)].screen;
    EXPECT_EQ(s.row_text(5), "") << i;
    EXPECT_EQ(s.row_text(1), "Olet paikassa.");
  }
}

TEST(TurnFrame, TheDividerLeavesTheCursorInColumn80AndAMessageStartsBelow) {
  TinyRun run("a\nq");
  const Screen& at_key = run.vc.snapshots()[0].screen;
  EXPECT_EQ(at_key.row_text(4), std::string(79, '-'));
  EXPECT_EQ(at_key.at(1, 4).fg, 9);
  EXPECT_EQ(at_key.column(), 80);
  EXPECT_EQ(at_key.row(), 4);
  EXPECT_EQ(at_key.text_colour(), 3);
  const Screen& at_pause = run.vc.snapshots()[1].screen;
  EXPECT_EQ(at_pause.row_text(5), "Viesti.");
  EXPECT_EQ(at_pause.row_text(6), "PAINA ENTER");
  EXPECT_EQ(at_pause.at(1, 6).fg, 12);
}

TEST(TurnFrame, AnExtendedKeyEndsTwoTurns) {
  TinyRun run(std::string("\0H", 2) + "q");
  EXPECT_EQ(count_tones(run.vc, 50), 2);
}

TEST(MainLoop, ALocationOutOfRangeEndsTheProgramWithItsPanelShown) {
  TinyRun run("x");
  EXPECT_EQ(run.outcome.exit_code, 0);
  EXPECT_EQ(run.vc.final_screen().row_text(20), "panel");
  EXPECT_EQ(run.vc.final_screen().row_text(1), "");
}

TEST(Runner, AClosedKeyboardIsRuntimeError100) {
  TinyRun run("a");
  EXPECT_EQ(run.outcome.exit_code, 100);
  EXPECT_STREQ(run.outcome.failure_place, "read key");
  EXPECT_TRUE(run.vc.finished());
}

}  // namespace
}  // namespace vornula
