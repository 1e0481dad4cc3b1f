// T and L at a location: the file they write and read, the questions, and
// saves and loads that fail without ending the game.
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "ep2_test.h"
#include "save_format.h"

namespace ep2 {
namespace {

using test::FullRun;
using test::ScratchDir;
using test::Table;
using vornula::test::colour_of;
using vornula::test::dump;
using vornula::test::exit_code_of;

// The 23 lines of a file with these values, then the name.
std::string save_text(const std::vector<int>& values, std::string_view name) {
  std::string out;
  for (int v : values) out += std::to_string(v) + "\r\n";
  return out + std::string(name);
}

std::vector<int> world_values(const World& w) {
  std::vector<int> v;
  for (StateVariable var : kSavedVariables) v.push_back(w.*var);
  return v;
}

// One turn at location 1, on a cleared screen as the main loop leaves it, the save file at `path`.
int turn_at_1(Table& t, const std::string& path) {
  t.game.save_path = path.c_str();
  t.con.clear();
  t.con.text_colour(11);
  return exit_code_of([&] { glacier_centre(t.game); });
}

// The start state as the program sets it, with a name of its own.
void start_world(World& w) {
  w.player_name.assign_utf8("alku");
}

TEST(Save, AtTheVeryStartWritesTheStartStateAndTheNameByteForByte) {
  ScratchDir dir;
  FullRun run(test::intro_keys("Matti Ö") + "ty\nq", dir.file("vornula2.sav"));
  EXPECT_EQ(run.outcome.exit_code, 0);
  std::string expected = "1\r\n3\r\n";
  for (int i = 0; i < 21; ++i) expected += "0\r\n";
  expected += "Matti \x99";
  EXPECT_EQ(test::read_file(dir.file("vornula2.sav")), expected);
  EXPECT_EQ(dir.listing(), "vornula2.sav");
  // The question under the divider (row 8) in green, the closing in yellow.
  const auto& shots = run.vc.snapshots();
  const vornula::Screen& asked = shots[shots.size() - 3].screen;
  EXPECT_EQ(asked.row_text(9), "Haluatko varmasti tallentaa? (Y/N)") << dump(asked);
  EXPECT_EQ(asked.at(1, 9).fg, 2);
  const vornula::Screen& closed = shots[shots.size() - 2].screen;
  EXPECT_EQ(closed.row_text(10), "Peli tallennettu - PAINA ENTER");
  EXPECT_EQ(closed.at(1, 10).fg, 14);
  EXPECT_EQ(closed.text_colour(), 14);
}

TEST(SaveAndLoad, RestoreAll23ValuesAndTheNameAndLeaveTheSoundSwitch) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  Table t("ty\nly\n");
  std::vector<int> values;
  for (std::size_t i = 0; i < kSavedCount; ++i) {
    values.push_back(static_cast<int>(i) * 3 - 20);
    t.game.world.*kSavedVariables[i] = static_cast<std::int16_t>(values.back());
  }
  t.game.world.location = 1;
  values[0] = 1;
  t.game.world.dynamite_sticks = -32768;
  values[1] = -32768;
  t.game.world.honey = 32767;
  values[21] = 32767;
  const std::uint8_t name[] = {'P', 0x1B, '[', '2', 'J', 7, 0x84, ' ', 0xFF};
  for (std::uint8_t b : name) t.game.world.player_name.push_back(b);
  const vornula::PlayerName saved_name = t.game.world.player_name;
  EXPECT_EQ(turn_at_1(t, path), -1);

  for (StateVariable var : kSavedVariables) t.game.world.*var = 5;
  t.game.world.player_name.assign_utf8("toinen");
  t.game.sound_off = 1;
  EXPECT_EQ(turn_at_1(t, path), -1);
  EXPECT_EQ(world_values(t.game.world), values);
  EXPECT_EQ(t.game.world.player_name, saved_name);
  EXPECT_EQ(t.game.sound_off, 1);
  EXPECT_EQ(t.screen().row_text(10), "Peli ladattu - PAINA ENTER");
  EXPECT_EQ(t.screen().text_colour(), 3);
}

TEST(SaveAndLoad, UpperCaseYDeclinesBoth) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  {
    Table t("tY\n");
    EXPECT_EQ(turn_at_1(t, path), -1);
    EXPECT_EQ(t.screen().row_text(10), "PAINA ENTER");
    EXPECT_EQ(colour_of(t.screen(), 10, "PAINA"), 14);
    EXPECT_EQ(dir.listing(), "");
  }
  test::write_file(path, save_text(std::vector<int>(23, 2), "ladattu"));
  Table t("lY\n");
  start_world(t.game.world);
  EXPECT_EQ(turn_at_1(t, path), -1);
  EXPECT_EQ(t.screen().row_text(9), "Haluatko varmasti ladata? (Y/N)");
  EXPECT_EQ(t.screen().row_text(10), "PAINA ENTER");
  EXPECT_EQ(t.game.world.location, 1);
  EXPECT_EQ(t.game.world.player_name.utf8(), "alku");
}

struct ReaderCase {
  const char* what;
  std::string file;
  bool valid;
  std::vector<int> first;  // the first values expected (the rest are 0 unless said)
  std::string name;
  int last = 0;  // stinking_liquid, line 23
};

std::string lines_of(int count, int value) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::to_string(value) + "\r\n";
  return out;
}

std::string lf_lines(int count, int value) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::to_string(value) + "\n";
  return out;
}

TEST(Load, ReadsFixtureFilesByTheReadersRules) {
  const std::string name300(300, 'n');
  const std::vector<ReaderCase> cases = {
      {"blanks after a number", "4 \t \r\n3   \r\n" + lines_of(21, 1) + "Nimi", true, {4, 3, 1}, "Nimi", 1},
      {"empty lines before one", "\r\n\r\n   \r\n  4\r\n\n\r\n3\r\n" + lines_of(21, 1) + "Nimi", true, {4, 3, 1}, "Nimi", 1},
      {"a decimal comma", "4\r\n3,5\r\n" + lines_of(21, 1) + "Nimi", false, {}, ""},
      {"two numbers on a line", "4 9\r\n3 6 7\r\n" + lines_of(21, 1) + "Nimi", true, {4, 3, 1}, "Nimi", 1},
      {"a short file", "4\r\n3\r\n5", true, {4, 3, 5, 0}, "", 0},
      {"an empty line before the name", "4\r\n3\r\n" + lines_of(21, 1) + "\r\nNimi", true, {4, 3, 1}, "", 1},
      {"Ctrl-Z ends the numbers", "4\r\n3\x1a" "9\r\n" + lines_of(21, 1) + "Nimi", true, {4, 3, 0}, "", 0},
      {"Ctrl-Z ends the name", "4\r\n3\r\n" + lines_of(21, 1) + "Ni\x1ami", true, {4, 3, 1}, "Ni", 1},
      {"LF line ends", "4\n3\n\n" + lf_lines(21, 1) + "Nimi\n", true, {4, 3, 1}, "Nimi", 1},
      {"a plus sign", "+5\r\n3\r\n" + lines_of(21, 1) + "Nimi", true, {5, 3, 1}, "Nimi", 1},
      {"the extremes", "-32768\r\n32767\r\n" + lines_of(21, 1) + "Nimi", true, {-32768, 32767, 1}, "Nimi", 1},
      {"40000", "4\r\n40000\r\n" + lines_of(21, 1) + "Nimi", false, {}, ""},
      {"-32769", "-32769\r\n3\r\n" + lines_of(21, 1) + "Nimi", false, {}, ""},
      {"abc on line 7", lines_of(6, 1) + "abc\r\n" + lines_of(16, 1) + "Nimi", false, {}, ""},
      {"a name on a number line", lines_of(22, 1) + "Matti\r\n", false, {}, ""},
      {"blanks without end", std::string(std::size_t{2} << 20, ' '), false, {}, ""},
      {"a 300-character name", "4\r\n3\r\n" + lines_of(21, 1) + name300, true, {4, 3, 1}, name300.substr(0, 255), 1},
  };
  for (const ReaderCase& c : cases) {
    ScratchDir dir;
    const std::string path = dir.file("vornula2.sav");
    test::write_file(path, c.file);
    Table t("ly\n");
    start_world(t.game.world);
    const std::vector<int> before = world_values(t.game.world);
    EXPECT_EQ(turn_at_1(t, path), -1) << c.what;
    if (!c.valid) {
      EXPECT_EQ(world_values(t.game.world), before) << c.what;
      EXPECT_EQ(t.game.world.player_name.utf8(), "alku") << c.what;
      EXPECT_EQ(t.screen().row_text(10), "Lataus epäonnistui: tallennus on viallinen - PAINA ENTER")
          << c.what;
      EXPECT_EQ(colour_of(t.screen(), 10, "Lataus"), 14) << c.what;
      continue;
    }
    EXPECT_EQ(t.screen().row_text(10), "Peli ladattu - PAINA ENTER") << c.what;
    const std::vector<int> got = world_values(t.game.world);
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(got[i], c.first[i]) << c.what << " line " << i + 1;
    EXPECT_EQ(got[22], c.last) << c.what;
    EXPECT_EQ(t.game.world.player_name.utf8(), c.name) << c.what;
  }
}

TEST(Load, WithoutAFileTheGameGoesOnUntouched) {
  ScratchDir dir;
  Table t("ly\n");
  start_world(t.game.world);
  t.game.world.rope = 2;
  EXPECT_EQ(turn_at_1(t, dir.file("vornula2.sav")), -1);
  EXPECT_EQ(t.screen().row_text(10), "Lataus epäonnistui: tallennusta ei löydy - PAINA ENTER");
  EXPECT_EQ(colour_of(t.screen(), 10, "Lataus"), 14);
  EXPECT_EQ(t.screen().text_colour(), 3);
  EXPECT_EQ(t.game.world.rope, 2);
  EXPECT_EQ(t.game.world.location, 1);
  EXPECT_EQ(dir.listing(), "");
}

TEST(Load, AFileThatCannotBeReadIsReportedAsSuch) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  Table t("ly\n");
  EXPECT_EQ(turn_at_1(t, path), -1);
  EXPECT_EQ(t.screen().row_text(10), "Lataus epäonnistui: tallennusta ei voi lukea - PAINA ENTER");
  EXPECT_EQ(t.game.world.location, 1);
}

// A write that fails half-way (here a file-size limit, as a full disk
// would) keeps the old save whole and leaves no temporary file.
TEST(Save, AFailedWriteKeepsTheOldSaveAndTheGameGoesOn) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  const std::string old = save_text(std::vector<int>(23, 7), "vanha tallennus");
  test::write_file(path, old);

  Table t("ty\n");
  start_world(t.game.world);
  rlimit saved_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved_limit;
  small.rlim_cur = 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int code = turn_at_1(t, path);
  ::setrlimit(RLIMIT_FSIZE, &saved_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(code, -1);
  EXPECT_EQ(test::read_file(path), old);
  EXPECT_EQ(dir.listing(), "vornula2.sav");
  EXPECT_EQ(t.screen().row_text(10), "Tallennus epäonnistui: tiedostoon ei voi kirjoittaa - PAINA ENTER");
  EXPECT_EQ(colour_of(t.screen(), 10, "Tallennus"), 14);
  EXPECT_EQ(t.screen().text_colour(), 3);
}

// Where the directory takes no new files, the old save stays as it was.
// (The superuser writes anywhere; the file-size limit above covers it.)
TEST(Save, IntoAReadOnlyDirectoryKeepsTheOldSave) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  const std::string old = save_text(std::vector<int>(23, 7), "vanha tallennus");
  test::write_file(path, old);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  Table t("ty\n");
  const int code = turn_at_1(t, path);
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(test::read_file(path), old);
  EXPECT_EQ(dir.listing(), "vornula2.sav");
  EXPECT_EQ(t.screen().row_text(10), "Tallennus epäonnistui: tiedostoon ei voi kirjoittaa - PAINA ENTER");
}

TEST(Save, IntoAMissingDirectoryFailsWithoutEndingTheGame) {
  ScratchDir dir;
  Table t("ty\n");
  EXPECT_EQ(turn_at_1(t, dir.file("puuttuu/vornula2.sav")), -1);
  EXPECT_EQ(t.screen().row_text(10), "Tallennus epäonnistui: tiedostoon ei voi kirjoittaa - PAINA ENTER");
}

// A stale temporary file from an interrupted save does not block the next.
TEST(Save, ReplacesAStaleTemporaryFile) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  test::write_file(path + ".tmp", "kesken");
  Table t("ty\n");
  start_world(t.game.world);
  EXPECT_EQ(turn_at_1(t, path), -1);
  EXPECT_EQ(t.screen().row_text(10), "Peli tallennettu - PAINA ENTER");
  EXPECT_EQ(dir.listing(), "vornula2.sav");
  EXPECT_EQ(test::read_file(path), "1\r\n3\r\n" + lines_of(21, 0) + "alku");
}

// Only a loaded location can leave 1–13: the turn ends, the next pass draws
// the panel with it, and the program ends normally.
TEST(Load, ALocationOutsideTheWorldEndsTheProgramAtTheNextPass) {
  for (int location : {0, 14}) {
    ScratchDir dir;
    const std::string path = dir.file("vornula2.sav");
    test::write_file(path, save_text(std::vector<int>{location, 3}, ""));
    FullRun run(test::intro_keys("Matti") + "ly\n", path);
    EXPECT_EQ(run.outcome.exit_code, 0) << location;
    EXPECT_EQ(run.outcome.failure_place, nullptr) << location;
    EXPECT_EQ(run.vc.keys_left(), 0u);
    const vornula::Screen& last = run.vc.final_screen();
    EXPECT_EQ(last.row_text(22), "PAIKAN NUMERO : " + std::to_string(location)) << dump(last);
    // The loaded name is empty and shown empty.
    EXPECT_EQ(last.row_text(21), "NIMI          :");
    EXPECT_EQ(last.row_text(1), "");
    EXPECT_EQ(test::count_tones(run.vc, 250), 1) << location;
  }
}

}  // namespace
}  // namespace ep2
