// T and L at a location: the file they write and read, the questions, and
// saves and loads that fail without ending the game.
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "episode2/game.h"
#include "episode2/save_format.h"
#include "tests/support/memory_files.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_search.h"
#include "tests/support/turns.h"
#include "tests/support/whole_games.h"

namespace ep2 {
namespace {

using FullRun = vornula::test::FullRun<Game>;
using vornula::test::ScratchDir;
using Turns = vornula::test::Turns<Game, kPlaces>;
using vornula::test::colour_of;
using vornula::test::dump;
using vornula::test::exit_code_of;

// The 23 lines of a file with these values, then the name.
std::string save_text(const std::vector<int>& values, std::string_view name) {
  // Each value gets its own CR LF and the name gets no line end, as in the saves the game writes.
  // The count is not checked here, so a caller that wants a complete save must pass 23 values.
  std::string out;
  for (int v : values) out += std::to_string(v) + "\r\n";
  return out + std::string(name);
}

// The place numbers a save may name end at the highest place.
std::string highest_place() { return std::to_string(place::kLast); }
std::string first_bad_place() { return std::to_string(place::kLast + 1); }

std::vector<int> world_values(const World& w) {
  std::vector<int> v;
  for (StateVariable var : kSavedVariables) v.push_back(w.*var);
  return v;
}

// One turn at location 1, on a cleared screen as the main loop leaves it, the save file at `path`.
int turn_at_1(Turns& t, const std::string& path) {
  t.game.save_path = path.c_str();
  t.con.clear();
  // Colour 11 differs from the 3 that several tests expect after the turn, so their check fails if
  // the turn leaves the colour alone.
  t.con.text_colour(11);
  // The place's function is called directly, whatever world.location holds, so a turn still runs
  // here after a test has overwritten the location. The tests take -1 as the sign that the turn
  // came back without ending the game.
  return exit_code_of([&] { glacier_centre(t.game); });
}

// The start state as the program sets it, with a name of its own.
void start_world(World& w) { w.player_name.assign_utf8("alku"); }

// After the intro the keys are t, y and Enter for the save, then q, which quits on the next turn
// with exit code 0.
TEST(Save, AtTheVeryStartWritesTheStartStateAndTheNameByteForByte) {
  ScratchDir dir;
  FullRun run(vornula::test::intro_keys("Matti Ö") + "ty\nq", dir.file("vornula2.sav"));
  EXPECT_EQ(run.outcome.exit_code, 0);
  // The location is 1 and the dynamite sticks are 3; with the 21 zeros that makes the 23 numbers.
  std::string expected = "1\r\n3\r\n";
  for (int i = 0; i < 21; ++i) expected += "0\r\n";
  // The name is stored in CP437, one byte a character: "Matti Ö" takes 8 bytes in UTF-8 but 7 in
  // the file.
  expected += "Matti \x99";
  EXPECT_EQ(vornula::test::read_file(dir.file("vornula2.sav")), expected);
  // The listing must hold the save alone, so a temporary file left behind by a successful save
  // fails here.
  EXPECT_EQ(dir.listing(), "vornula2.sav");
  // The question under the divider (row 8) in green, the closing in yellow.
  const auto& shots = run.vc.snapshots();
  // Counting from the end keeps the test free of how many screens the intro takes: the last is the
  // turn that reads q, the one before it the pause, and the third from the end the question.
  const vornula::Screen& asked = shots[shots.size() - 3].screen;
  EXPECT_EQ(asked.row_text(9), "Haluatko varmasti tallentaa? (Y/N)") << dump(asked);
  EXPECT_EQ(asked.at(1, 9).fg, 2);
  const vornula::Screen& closed = shots[shots.size() - 2].screen;
  EXPECT_EQ(closed.row_text(10), "Peli tallennettu - PAINA ENTER");
  EXPECT_EQ(closed.at(1, 10).fg, 14);
  EXPECT_EQ(closed.text_colour(), 14);
}

// One save for both languages: made halfway through the game in either, it
// is the same file byte for byte, and a save made in one loads in the
// other and saves back unchanged.
TEST(SaveAndLoad, OneSaveWhicheverLanguageMadeItLoadsInTheOther) {
  using vornula::Language;
  namespace whole = vornula::test::whole_game::episode2;
  using vornula::test::intro_keys;
  const std::string save_halfway = intro_keys("Matti Ö") + whole::first_half() + "ty\nq";
  const std::string load_and_save = intro_keys("Muu") + "ly\n" + "ty\nq";
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  std::string saved[2];
  for (const Language language : {Language::finnish, Language::english}) {
    EXPECT_EQ(FullRun(save_halfway, path, language).outcome.exit_code, 0);
    saved[language == Language::english] = vornula::test::read_file(path);
  }
  EXPECT_EQ(saved[1], saved[0]);
  EXPECT_NE(saved[0].find("Matti \x99"), std::string::npos);
  for (const Language language : {Language::finnish, Language::english}) {
    SCOPED_TRACE(language == Language::english ? "loaded in English" : "loaded in Finnish");
    std::remove(path.c_str());
    vornula::test::write_file(path, saved[language == Language::finnish]);
    EXPECT_EQ(FullRun(load_and_save, path, language).outcome.exit_code, 0);
    EXPECT_EQ(vornula::test::read_file(path), saved[0]);
  }
}

TEST(SaveAndLoad, RestoreAll23ValuesAndTheNameAndLeaveTheSoundSwitch) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  Turns t("ty\nly\n");
  std::vector<int> values;
  for (std::size_t i = 0; i < kSavedCount; ++i) {
    // The values run from -20 to 46 in steps of 3, all different, so two lines swapped between
    // writer and reader would show. None of them is 5, the filler used before the load.
    values.push_back(static_cast<int>(i) * 3 - 20);
    t.game.world.*kSavedVariables[i] = static_cast<std::int16_t>(values.back());
  }
  // The location needs a real place number, since the load refuses one outside 1 to 13 and the -20
  // from the loop would fail. The sticks and the honey take the two ends of the 16-bit range.
  t.game.world.location = 1;
  values[0] = 1;
  t.game.world.dynamite_sticks = -32768;
  values[1] = -32768;
  t.game.world.honey = 32767;
  values[21] = 32767;
  // The bytes are pushed one by one because 0x84 and 0xFF are not valid UTF-8 here. Control bytes
  // must survive the trip too; only 10, 13 and 26 are left out, as they would end the name in the
  // file.
  const std::uint8_t name[] = {'P', 0x1B, '[', '2', 'J', 7, 0x84, ' ', 0xFF};
  for (std::uint8_t b : name) t.game.world.player_name.push_back(b);
  const vornula::PlayerName saved_name = t.game.world.player_name;
  EXPECT_EQ(turn_at_1(t, path), -1);

  // Everything is overwritten between save and load, so a variable that the load misses would
  // still read 5. The sound switch is changed as well, and must keep its new value because it is
  // not part of the save.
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

// Only a lower-case y confirms. With Y the turn goes straight to the plain pause, without a result
// message.
TEST(SaveAndLoad, UpperCaseYDeclinesBoth) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  {
    Turns t("tY\n");
    EXPECT_EQ(turn_at_1(t, path), -1);
    EXPECT_EQ(t.screen().row_text(10), "PAINA ENTER");
    EXPECT_EQ(colour_of(t.screen(), 10, "PAINA"), 14);
    EXPECT_EQ(dir.listing(), "");
  }
  // This is a valid save at location 2 under another name, so a load that went ahead despite the Y
  // would change both the location and the name checked below.
  vornula::test::write_file(path, save_text(std::vector<int>(23, 2), "ladattu"));
  Turns t("lY\n");
  start_world(t.game.world);
  EXPECT_EQ(turn_at_1(t, path), -1);
  EXPECT_EQ(t.screen().row_text(9), "Haluatko varmasti ladata? (Y/N)");
  EXPECT_EQ(t.screen().row_text(10), "PAINA ENTER");
  EXPECT_EQ(t.game.world.location, 1);
  EXPECT_EQ(t.game.world.player_name.utf8(), "alku");
}

// The game's files are the back end's: the save and its load go to the
// store the back end holds, the save under the game's name for it.
TEST(SaveAndLoad, GoToTheBackEndsStore) {
  vornula::test::MemoryFiles store;
  const std::string name = "vornula2.sav";
  Turns t("ty\nly\n");
  t.vc.keep_files_in(store);
  start_world(t.game.world);
  t.game.world.rope = 2;
  const std::string saved = save_text(world_values(t.game.world), "alku");
  EXPECT_EQ(turn_at_1(t, name), -1);
  ASSERT_EQ(store.files.size(), 1u);
  EXPECT_EQ(store.files[name], saved);

  t.game.world.rope = 0;
  t.game.world.player_name.assign_utf8("toinen");
  EXPECT_EQ(turn_at_1(t, name), -1);
  EXPECT_EQ(t.screen().row_text(10), "Peli ladattu - PAINA ENTER");
  EXPECT_EQ(t.game.world.rope, 2);
  EXPECT_EQ(t.game.world.player_name.utf8(), "alku");
}

// Each way a store or a fetch can fail has its own words, and the game
// goes on as it was: a failed load changes nothing of the state.
TEST(SaveAndLoad, EachFailureOfTheStoreIsTold) {
  struct Case {
    const char* keys;
    vornula::FileResult failure;
    const char* told;
  };
  const Case cases[] = {
      {"ty\n", vornula::FileResult::unwritable,
       "Tallennus epäonnistui: tiedostoon ei voi kirjoittaa - PAINA ENTER"},
      {"ly\n", vornula::FileResult::not_found,
       "Lataus epäonnistui: tallennusta ei löydy - PAINA ENTER"},
      {"ly\n", vornula::FileResult::unreadable,
       "Lataus epäonnistui: tallennusta ei voi lukea - PAINA ENTER"},
      {"ly\n", vornula::FileResult::invalid,
       "Lataus epäonnistui: tallennus on viallinen - PAINA ENTER"},
  };
  const std::string name = "vornula2.sav";
  for (const Case& c : cases) {
    vornula::test::MemoryFiles store;
    store.files[name] = save_text(std::vector<int>(23, 2), "tallennettu");
    store.failure = c.failure;
    Turns t(c.keys);
    t.vc.keep_files_in(store);
    start_world(t.game.world);
    t.game.world.rope = 1;
    EXPECT_EQ(turn_at_1(t, name), -1) << c.told;
    EXPECT_EQ(t.screen().row_text(10), c.told);
    EXPECT_EQ(colour_of(t.screen(), 10, c.told), 14) << c.told;
    EXPECT_EQ(t.screen().text_colour(), 3) << c.told;
    EXPECT_EQ(t.game.world.rope, 1) << c.told;
    EXPECT_EQ(t.game.world.player_name.utf8(), "alku") << c.told;
  }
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

// The same padding with bare LF ends, for the case that shows the reader does not need the CR.
std::string lf_lines(int count, int value) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::to_string(value) + "\n";
  return out;
}

TEST(Load, ReadsFixtureFilesByTheReadersRules) {
  const std::string name300(300, 'n');
  const std::vector<ReaderCase> cases = {
      {"blanks after a number",
       "4 \t \r\n3   \r\n" + lines_of(21, 1) + "Nimi",
       true,
       {4, 3, 1},
       "Nimi",
       1},
      {"empty lines before one",
       "\r\n\r\n   \r\n  4\r\n\n\r\n3\r\n" + lines_of(21, 1) + "Nimi",
       true,
       {4, 3, 1},
       "Nimi",
       1},
      {"a decimal comma", "4\r\n3,5\r\n" + lines_of(21, 1) + "Nimi", false, {}, ""},
      {"two numbers on a line",
       "4 9\r\n3 6 7\r\n" + lines_of(21, 1) + "Nimi",
       true,
       {4, 3, 1},
       "Nimi",
       1},
      {"an empty file", "", false, {}, ""},
      {"a file cut before its 23rd number", "4\r\n3\r\n5", false, {}, ""},
      {"a file cut at an empty 23rd line", lines_of(22, 4) + "\r\n", false, {}, ""},
      {"all 23 numbers and no name line", lines_of(22, 4) + "6", true, {4, 4}, "", 6},
      {"location 0", "0\r\n" + lines_of(22, 1) + "Nimi", false, {}, ""},
      {"the first number after the highest place",
       first_bad_place() + "\r\n" + lines_of(22, 1) + "Nimi",
       false,
       {},
       ""},
      {"location -1", "-1\r\n" + lines_of(22, 1) + "Nimi", false, {}, ""},
      {"the highest place",
       highest_place() + "\r\n" + lines_of(22, -7) + "Nimi",
       true,
       {place::kLast, -7},
       "Nimi",
       -7},
      {"an empty line before the name",
       "4\r\n3\r\n" + lines_of(21, 1) + "\r\nNimi",
       true,
       {4, 3, 1},
       "",
       1},
      {"Ctrl-Z ends the numbers",
       "4\r\n3\x1a"
       "9\r\n" +
           lines_of(21, 1) + "Nimi",
       false,
       {},
       ""},
      {"Ctrl-Z after the 23rd",
       lines_of(22, 4) + "6\x1a"
                         "Nimi",
       true,
       {4, 4},
       "",
       6},
      {"Ctrl-Z ends the name",
       "4\r\n3\r\n" + lines_of(21, 1) + "Ni\x1ami",
       true,
       {4, 3, 1},
       "Ni",
       1},
      {"LF line ends", "4\n3\n\n" + lf_lines(21, 1) + "Nimi\n", true, {4, 3, 1}, "Nimi", 1},
      {"a plus sign", "+5\r\n3\r\n" + lines_of(21, 1) + "Nimi", true, {5, 3, 1}, "Nimi", 1},
      {"the extremes",
       "4\r\n-32768\r\n32767\r\n" + lines_of(20, 1) + "Nimi",
       true,
       {4, -32768, 32767, 1},
       "Nimi",
       1},
      {"40000", "4\r\n40000\r\n" + lines_of(21, 1) + "Nimi", false, {}, ""},
      {"-32769", "4\r\n-32769\r\n" + lines_of(21, 1) + "Nimi", false, {}, ""},
      {"abc on line 7", lines_of(6, 1) + "abc\r\n" + lines_of(16, 1) + "Nimi", false, {}, ""},
      {"a name on a number line", lines_of(22, 1) + "Matti\r\n", false, {}, ""},
      {"blanks without end", std::string(std::size_t{2} << 20, ' '), false, {}, ""},
      {"a 300-character name",
       "4\r\n3\r\n" + lines_of(21, 1) + name300,
       true,
       {4, 3, 1},
       name300.substr(0, 255),
       1},
  };
  for (const ReaderCase& c : cases) {
    ScratchDir dir;
    const std::string path = dir.file("vornula2.sav");
    vornula::test::write_file(path, c.file);
    Turns t("ly\n");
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
    for (std::size_t i = 0; i < c.first.size(); ++i)
      EXPECT_EQ(got[i], c.first[i]) << c.what << " line " << i + 1;
    EXPECT_EQ(got[22], c.last) << c.what;
    EXPECT_EQ(t.game.world.player_name.utf8(), c.name) << c.what;
  }
}

TEST(Load, WithoutAFileTheGameGoesOnUntouched) {
  ScratchDir dir;
  Turns t("ly\n");
  start_world(t.game.world);
  // A rope value other than the starting 0 also catches a failed load that resets the world
  // instead of leaving it alone.
  t.game.world.rope = 2;
  EXPECT_EQ(turn_at_1(t, dir.file("vornula2.sav")), -1);
  EXPECT_EQ(t.screen().row_text(10), "Lataus epäonnistui: tallennusta ei löydy - PAINA ENTER");
  EXPECT_EQ(colour_of(t.screen(), 10, "Lataus"), 14);
  EXPECT_EQ(t.screen().text_colour(), 3);
  EXPECT_EQ(t.game.world.rope, 2);
  EXPECT_EQ(t.game.world.location, 1);
  EXPECT_EQ(dir.listing(), "");
}

// A load or save that waits on its file ends the test program at once,
// with a word why, rather than hanging the suite.
class Deadline {
 public:
  // The handler is installed before the alarm starts, since the default action of SIGALRM would
  // end the program without the message. A process has a single alarm, so a second Deadline alive
  // at the same time would replace the first one's.
  explicit Deadline(unsigned seconds) {
    std::signal(SIGALRM, &expired);
    ::alarm(seconds);
  }
  // The alarm is cancelled before the default action returns, so that it cannot go off in between
  // and end the program without a word.
  ~Deadline() {
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
  }
  // A copy's destructor would cancel the alarm while the original still counts on it.
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  // This runs inside a signal handler, where POSIX allows only certain calls; write and _exit are
  // among them, while stream output and a normal exit are not.
  static void expired(int) {
    const char message[] = "a load or save waited on its file\n";
    // The length leaves out the closing NUL. The empty branch merely uses the result, as nothing
    // more can be done if the message cannot be written.
    if (::write(2, message, sizeof message - 1) < 0) {
    }
    ::_exit(1);
  }
};

// Anything of the save's name but a regular file is neither read (a FIFO
// would hold the open, a device reads without end or without a byte) nor
// replaced by a save: each is left as it was.
TEST(SaveAndLoad, RefuseAnythingButARegularFile) {
  struct Kind {
    const char* what;
    bool (*make)(const std::string& path);
  };
  const Kind kinds[] = {
      {"a directory", [](const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; }},
      {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
      {"a link to /dev/null",
       [](const std::string& p) { return ::symlink("/dev/null", p.c_str()) == 0; }},
      {"a link to /dev/zero",
       [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }},
  };
  for (const Kind& kind : kinds) {
    ScratchDir dir;
    const std::string path = dir.file("vornula2.sav");
    ASSERT_TRUE(kind.make(path)) << kind.what;
    struct stat before {};
    // lstat looks at the link itself and not at the device behind it, so a save that put a regular
    // file in the link's place would show as a new mode and inode.
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    Turns t("ly\nty\n");
    start_world(t.game.world);
    // One deadline of 10 seconds covers both the load and the save of this kind; it ends with the
    // loop body, and the next kind gets a new one.
    const Deadline deadline(10);
    EXPECT_EQ(turn_at_1(t, path), -1) << kind.what;
    // The message tells refusal from reading: /dev/null read as a file would be empty, and an
    // empty file is reported as damaged instead.
    EXPECT_EQ(t.screen().row_text(10), "Lataus epäonnistui: tallennusta ei voi lukea - PAINA ENTER")
        << kind.what;
    EXPECT_EQ(t.game.world.player_name.utf8(), "alku") << kind.what;
    EXPECT_EQ(t.game.world.location, 1) << kind.what;
    EXPECT_EQ(turn_at_1(t, path), -1) << kind.what;
    EXPECT_EQ(t.screen().row_text(10),
              "Tallennus epäonnistui: tiedostoon ei voi kirjoittaa - PAINA ENTER")
        << kind.what;
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode) << kind.what;
    EXPECT_EQ(after.st_ino, before.st_ino) << kind.what;
    EXPECT_EQ(dir.listing(), "vornula2.sav") << kind.what;
  }
}

// A write that fails half-way (here a file-size limit, as a full disk
// would) keeps the old save whole and leaves no temporary file.
TEST(Save, AFailedWriteKeepsTheOldSaveAndTheGameGoesOn) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  const std::string old = save_text(std::vector<int>(23, 7), "vanha tallennus");
  vornula::test::write_file(path, old);

  Turns t("ty\n");
  start_world(t.game.world);
  rlimit saved_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that the game can report.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved_limit;
  // The new save would be 73 bytes, 23 lines of 3 and "alku", so it breaks off after 20. Only the
  // soft limit is lowered, which lets the test raise it again without privileges.
  small.rlim_cur = 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked only once the limit is back, because the limit binds the whole
  // process, including any file the test's own report goes to.
  const int code = turn_at_1(t, path);
  ::setrlimit(RLIMIT_FSIZE, &saved_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(code, -1);
  EXPECT_EQ(vornula::test::read_file(path), old);
  EXPECT_EQ(dir.listing(), "vornula2.sav");
  EXPECT_EQ(t.screen().row_text(10),
            "Tallennus epäonnistui: tiedostoon ei voi kirjoittaa - PAINA ENTER");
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
  vornula::test::write_file(path, old);
  // Mode 0555 bars new entries in the directory but leaves the old save itself writable. The
  // failure expected below thus also shows that a save is not written straight over the old file.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  Turns t("ty\n");
  // The mode is restored before any check, so the directory's contents can be deleted again
  // whatever the checks find.
  const int code = turn_at_1(t, path);
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(code, -1);
  EXPECT_EQ(vornula::test::read_file(path), old);
  EXPECT_EQ(dir.listing(), "vornula2.sav");
  EXPECT_EQ(t.screen().row_text(10),
            "Tallennus epäonnistui: tiedostoon ei voi kirjoittaa - PAINA ENTER");
}

TEST(Save, IntoAMissingDirectoryFailsWithoutEndingTheGame) {
  ScratchDir dir;
  Turns t("ty\n");
  EXPECT_EQ(turn_at_1(t, dir.file("puuttuu/vornula2.sav")), -1);
  EXPECT_EQ(t.screen().row_text(10),
            "Tallennus epäonnistui: tiedostoon ei voi kirjoittaa - PAINA ENTER");
}

// A temporary file that an interrupted save left is never mistaken for the
// save, and the next save neither blocks on it nor touches it: it may be
// another game's save in progress.
TEST(SaveAndLoad, LeaveLeftoverTemporaryFilesAlone) {
  ScratchDir dir;
  const std::string path = dir.file("vornula2.sav");
  // The leftover is a complete, valid save at location 2, so a load that picked it up would
  // succeed instead of reporting that no save was found.
  const std::string leftover = save_text(std::vector<int>(23, 2), "kesken");
  for (const char* name : {".tmp", ".0badf00d.tmp"})
    vornula::test::write_file(path + name, leftover);
  Turns t("ly\nty\n");
  start_world(t.game.world);
  EXPECT_EQ(turn_at_1(t, path), -1);
  EXPECT_EQ(t.screen().row_text(10), "Lataus epäonnistui: tallennusta ei löydy - PAINA ENTER");
  EXPECT_EQ(turn_at_1(t, path), -1);
  EXPECT_EQ(t.screen().row_text(10), "Peli tallennettu - PAINA ENTER");
  // The save adds its own file and nothing else: whatever temporary file it used is gone, and both
  // leftovers are still there.
  EXPECT_EQ(dir.listing(), "vornula2.sav vornula2.sav.0badf00d.tmp vornula2.sav.tmp");
  EXPECT_EQ(vornula::test::read_file(path), "1\r\n3\r\n" + lines_of(21, 0) + "alku");
  EXPECT_EQ(vornula::test::read_file(path + ".tmp"), leftover);
}

// A damaged save (cut short, or with a location that no place has) is
// refused like any other: the game in play goes on where it was.
TEST(Load, ADamagedSaveLeavesTheGameInPlay) {
  for (const std::string& file :
       {"0\r\n" + lines_of(22, 1) + "x", first_bad_place() + "\r\n" + lines_of(22, 1),
        std::string("5\r\n3\r\n")}) {
    ScratchDir dir;
    const std::string path = dir.file("vornula2.sav");
    vornula::test::write_file(path, file);
    FullRun run(vornula::test::intro_keys("Matti") + "ly\nq", path);
    EXPECT_EQ(run.outcome.exit_code, 0) << file;
    EXPECT_EQ(run.vc.keys_left(), 0u);
    const auto& shots = run.vc.snapshots();
    const vornula::Screen& refused = shots[shots.size() - 2].screen;
    EXPECT_EQ(refused.row_text(10), "Lataus epäonnistui: tallennus on viallinen - PAINA ENTER")
        << dump(refused);
    // The next turn is at location 1 of the same game; q then quits it.
    const vornula::Screen& next = shots[shots.size() - 1].screen;
    EXPECT_EQ(next.row_text(22), "PAIKAN NUMERO : 1") << dump(next);
    EXPECT_EQ(next.row_text(21), "NIMI          : Matti");
  }
}

}  // namespace
}  // namespace ep2
