// Every replay in this folder typed into the real program, and every
// screen of its transcript compared with the expected ones. With
// VORNULA_REPLAY_WRITE=1 the expected screens are written anew instead
// (regenerate.sh does that).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "console/colours.h"
#include "console/cp437.h"
#include "console/language.h"
#include "console/screen.h"
#include "tests/replays/replay.h"
#include "tests/replays/screen_colours.h"

namespace vornula::test::replay {
namespace {

namespace fs = std::filesystem;

// A replay in one language: the Finnish screens in <name>.screens, those
// of another language in <name>.<code>.screens (<name>.en.screens).
struct Recording {
  std::string name;
  Language language;

  bool translated() const { return language != Language::finnish; }
  std::string code() const { return std::string(name_of(language).code); }
  fs::path screens() const {
    return fs::path(REPLAY_DIR) / (name + (translated() ? "." + code() : "") + ".screens");
  }
};

// Whether the game of a replay is in `language` yet: a game's catalog may
// be written after the game.
bool game_speaks(const std::string& name, Language language) {
  const std::string catalog = name.rfind("vornula2", 0) == 0 ? "vornula2.po" : "vornula1.po";
  const std::string code(name_of(language).code);
  return fs::exists(fs::path(SOURCE_DIR) / "po" / code / catalog);
}

void PrintTo(const Recording& r, std::ostream* out) {
  *out << r.name;
  if (r.translated()) *out << " in " << name_of(r.language).name;
}

std::vector<Recording> recordings() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(REPLAY_DIR))
    if (entry.path().extension() == ".keys") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  std::vector<Recording> all;
  for (const std::string& name : names) {
    all.push_back({name, Language::finnish});
    for (std::size_t i = 1; i < kLanguageCount; ++i)
      if (game_speaks(name, static_cast<Language>(i)))
        all.push_back({name, static_cast<Language>(i)});
  }
  return all;
}

std::string program_path(const std::string& program) {
  return program == "vornula1" ? FIRST_GAME : SECOND_GAME;
}

// A directory of the replay's own, for the save file, removed afterwards.
struct RunDir {
  RunDir() {
    std::string pattern = (fs::temp_directory_path() / "vornula-replay-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
  }
  ~RunDir() { fs::remove_all(path); }
  std::string path;
};

class Replays : public ::testing::TestWithParam<Recording> {};

TEST_P(Replays, EveryScreenAsRecorded) {
  const Recording& recording = GetParam();
  const fs::path keys_file = fs::path(REPLAY_DIR) / (recording.name + ".keys");
  const fs::path screens_file = recording.screens();
  const Replay replay = parse_keys(slurp(keys_file.string()), keys_file.filename().string());
  SCOPED_TRACE(replay.about);

  RunDir dir;
  std::string transcript;
  for (std::size_t i = 0; i < replay.runs.size(); ++i) {
    const ProgramRun& run = replay.runs[i];
    for (const PlacedFile& placed : run.before) {
      const fs::path path = fs::path(dir.path) / placed.name;
      fs::remove_all(path);
      if (placed.directory)
        fs::create_directory(path);
      else
        std::ofstream(path, std::ios::binary) << placed.bytes;
    }
    const std::string language = "--language=" + recording.code();
    const Finished done = run_program(program_path(run.program), run.keys, dir.path,
                                      recording.translated() ? language.c_str() : nullptr);
    transcript += done.out;
    // Every replay ends the game itself (quit, a death, the goal): keys
    // that run out first end it with exit code 100.
    EXPECT_EQ(done.exit_code, 0) << "run " << i + 1 << " (" << run.program << ")\n" << done.err;
    EXPECT_EQ(done.err, "") << "run " << i + 1;
  }

  const char* write = std::getenv("VORNULA_REPLAY_WRITE");
  if (write != nullptr && std::string(write) == "1") {
    std::ofstream(screens_file, std::ios::binary) << transcript;
    return;
  }
  ASSERT_TRUE(fs::exists(screens_file))
      << screens_file << " is missing: tests/replays/regenerate.sh writes it";
  const std::string difference =
      first_difference(split_screens(slurp(screens_file.string())), split_screens(transcript),
                       screens_file.filename().string());
  if (!difference.empty())
    ADD_FAILURE()
        << difference
        << "If the change is intended, tests/replays/regenerate.sh writes the new screens.";
}

INSTANTIATE_TEST_SUITE_P(Recorded, Replays, ::testing::ValuesIn(recordings()),
                         [](const auto& named) {
                           std::string name = named.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           if (!named.param.translated()) return name;
                           std::string in(name_of(named.param.language).name);
                           for (char& c : in)
                             c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                           return name + "_in_" + in;
                         });

// A screen's lines: its 25 rows of text, then its colour lines.
std::vector<std::string> lines_of(const std::string& screen) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < screen.size()) {
    const std::size_t end = std::min(screen.find('\n', at), screen.size());
    lines.push_back(screen.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Only the words change: each translated screen has its Finnish one's
// pauses (as many screens), the same rows written and the same colours.
TEST(TranslatedScreens, KeepTheFinnishRowsPausesAndColours) {
  int compared = 0;
  for (const Recording& r : recordings()) {
    if (!r.translated()) continue;
    SCOPED_TRACE(r.screens().filename().string());
    const Recording source{r.name, Language::finnish};
    const auto finnish = split_screens(slurp(source.screens().string()));
    const auto translated = split_screens(slurp(r.screens().string()));
    ASSERT_EQ(translated.size(), finnish.size()) << "as many screens, so as many pauses";
    for (std::size_t i = 0; i < finnish.size(); ++i) {
      const auto fi = lines_of(finnish[i]), tr = lines_of(translated[i]);
      ASSERT_EQ(tr.size(), fi.size()) << "screen " << i;
      for (std::size_t line = 0; line < fi.size(); ++line) {
        if (line < static_cast<std::size_t>(kRows))
          EXPECT_EQ(tr[line].empty(), fi[line].empty())
              << "screen " << i << ", row " << line + 1 << ":\n"
              << fi[line] << "\n"
              << tr[line];
        else
          EXPECT_EQ(tr[line], fi[line]) << "screen " << i << "'s colours";
      }
    }
    ++compared;
  }
  EXPECT_GT(compared, 0) << "no translated replay";
}

// The words that a translated row may share with its Finnish one: the
// names the replays type, the password, and the titles.
constexpr std::string_view kUntranslatedWords[] = {"Ville", "Pää", "Toinen", "SOPU", "VORNULA"};

// A letter of a word: the screen's letters (ASCII's and Latin-1's, ä and
// ö) come before the lines and blocks that draw (─, ░) in Unicode.
bool is_letter(char32_t c) {
  return (c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xc0 && c < 0x2500);
}

// Whether a row holds a word that is neither a name, the password nor a
// title.
bool holds_words(std::string_view row) {
  std::string word;
  for (std::size_t at = 0; at <= row.size();) {
    const std::size_t before = at;
    const char32_t c = at < row.size() ? next_utf8(row, at) : (++at, U' ');
    if (is_letter(c)) {
      word.append(row.substr(before, at - before));
      continue;
    }
    if (!word.empty() && std::find(std::begin(kUntranslatedWords), std::end(kUntranslatedWords),
                                   word) == std::end(kUntranslatedWords))
      return true;
    word.clear();
  }
  return false;
}

// Nothing of a game's Finnish is left on its translated screens: a row of
// text the same as that row of the Finnish screen holds only names, the
// password or a title.
TEST(TranslatedScreens, LeaveNoFinnishRow) {
  std::map<std::string, std::string> left;  // each row, where it is first seen
  for (const Recording& r : recordings()) {
    if (!r.translated()) continue;
    const Recording source{r.name, Language::finnish};
    const auto finnish = split_screens(slurp(source.screens().string()));
    const auto translated = split_screens(slurp(r.screens().string()));
    for (std::size_t i = 0; i < std::min(finnish.size(), translated.size()); ++i) {
      const auto fi = lines_of(finnish[i]), tr = lines_of(translated[i]);
      for (std::size_t row = 0; row < std::min({fi.size(), tr.size(), std::size_t{kRows}}); ++row)
        if (tr[row] == fi[row] && holds_words(tr[row]))
          left.emplace(tr[row], r.screens().filename().string() + ", screen " +
                                    std::to_string(i + 1) + ", row " + std::to_string(row + 1));
    }
  }
  std::string list;
  for (const auto& [row, where] : left) list += where + ": " + row + "\n";
  EXPECT_TRUE(left.empty()) << "rows still in Finnish, each where it is first seen:\n" << list;
}

TEST(TranslatedScreens, AWordIsANameThePasswordOrATitle) {
  struct Case {
    const char* row;
    bool words;
  };
  const Case cases[] = {
      {"", false},
      {"▒▒▒▒ ░░ ───── ┌─┐ -- 12", false},
      {"VORNULA 2:", false},
      {"NIMI: Pää", true},
      {"Pää", false},
      {"  Ville, SOPU!", false},
      {"Mitä hyötyä tuosta olisi.", true},
      {"Villen", true},
  };
  for (const Case& c : cases) EXPECT_EQ(holds_words(c.row), c.words) << c.row;
}

TEST(KeysFile, EscapesCommentsAndLayout) {
  struct Case {
    const char* text;
    std::string keys;
  };
  const Case cases[] = {
      {"# about\n@vornula1\nab c\n", "abc"},
      {"# about\n@vornula1\n\\n\\s\\#\\\\\n", "\n #\\"},
      {"# about\n@vornula1\na\\x00H\\x0d\\x7F\n", std::string("a\0H\r\x7f", 5)},
      {"# about\n@vornula1 # the first game\n\ta # a comment \\n\n  # only a comment\nb\n", "ab"},
      {"# about\r\n@vornula1\r\nPää\\n\r\n", "Pää\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Replay replay = parse_keys(c.text, "x.keys");
    EXPECT_EQ(replay.about, "about");
    ASSERT_EQ(replay.runs.size(), 1u);
    EXPECT_EQ(replay.runs[0].program, "vornula1");
    EXPECT_EQ(replay.runs[0].keys, c.keys);
  }
}

TEST(KeysFile, RunsOneAfterAnother) {
  const Replay replay =
      parse_keys("# saved, then loaded\n@vornula2\nty\\n q\n@vornula2\nly\\n\n", "x.keys");
  ASSERT_EQ(replay.runs.size(), 2u);
  EXPECT_EQ(replay.runs[0].keys, "ty\nq");
  EXPECT_EQ(replay.runs[1].program, "vornula2");
  EXPECT_EQ(replay.runs[1].keys, "ly\n");
}

TEST(KeysFile, FilesPlacedBeforeTheNextRun) {
  const Replay replay = parse_keys(
      "# broken saves\n@vornula2\nq\n@file vornula2.sav 1\\n2 # not a save\n"
      "@directory other\n@vornula2\nly\n",
      "x.keys");
  ASSERT_EQ(replay.runs.size(), 2u);
  EXPECT_TRUE(replay.runs[0].before.empty());
  ASSERT_EQ(replay.runs[1].before.size(), 2u);
  EXPECT_EQ(replay.runs[1].before[0].name, "vornula2.sav");
  EXPECT_EQ(replay.runs[1].before[0].bytes, "1\n2");
  EXPECT_FALSE(replay.runs[1].before[0].directory);
  EXPECT_EQ(replay.runs[1].before[1].name, "other");
  EXPECT_TRUE(replay.runs[1].before[1].directory);
}

TEST(KeysFile, MistakesNameTheirLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"", "x.keys:1: the file is empty"},
      {"@vornula1\na\n", "x.keys:1: the first line says what the replay shows"},
      {"# about\na\n", "x.keys:2: keys before the first @vornula1 or @vornula2"},
      {"# about\n@vornula3\n", "x.keys:2: a run is of @vornula1 or @vornula2, not @vornula3"},
      {"# about\n@vornula1\na\\q\n", "x.keys:3: unknown escape \\q"},
      {"# about\n@vornula1\n\\x4\n", "x.keys:3: \\x needs two hexadecimal digits"},
      {"# about\n@vornula1\nab\\\n", "x.keys:3: a backslash ends the line"},
      {"# about\n# nothing else\n", "x.keys:2: no run"},
      {"# about\n@file ../x a\n@vornula2\n", "x.keys:2: a file is named by a plain name"},
      {"# about\n@directory d a\n@vornula2\n", "x.keys:2: a directory holds no bytes"},
      {"# about\n@vornula2\n@file x a\n", "x.keys:3: a file after the last run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parse_keys(c.text, "x.keys");
      ADD_FAILURE() << "accepted";
    } catch (const BadKeys& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(ScreenComparison, ShowsTheFirstDifferingScreenAsADiff) {
  std::string one, two, changed;
  for (int row = 1; row <= 25; ++row) {
    one += "one " + std::to_string(row) + "\n";
    two += "two " + std::to_string(row) + "\n";
    changed += (row == 3 ? std::string("changed") : "two " + std::to_string(row)) + "\n";
  }
  const auto expected = split_screens(one + "\f\n" + two + "\f\n");
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(first_difference(expected, expected, "x.screens"), "");

  const std::string diff =
      first_difference(expected, split_screens(one + "\f\n" + changed + "\f\n"), "x.screens");
  EXPECT_EQ(diff.rfind("screen 2 (x.screens:27) differs", 0), 0u) << diff;
  EXPECT_NE(diff.find("\n   2|two 2\n-  3|two 3\n+  3|changed\n   4|two 4\n"), std::string::npos)
      << diff;

  // A transcript cut short: the missing screen is shown against nothing.
  const std::string short_diff =
      first_difference(expected, split_screens(one + "\f\n"), "x.screens");
  EXPECT_NE(short_diff.find("expected 2 screens, the program wrote 1"), std::string::npos)
      << short_diff;
  EXPECT_NE(short_diff.find("(the program wrote no such screen)"), std::string::npos) << short_diff;
  // Text after the last form feed is compared too.
  EXPECT_NE(
      first_difference(expected, split_screens(one + "\f\n" + two + "\f\nrest\n"), "x.screens"),
      "");
}

// A screen in the colours of a status panel: a title, a line in two
// colours, two lines of one colour around a blank one, and a panel row of
// `panel` background over half the width.
Screen coloured_screen(int panel) {
  Screen screen;
  screen.set_text_colour(colour::yellow);
  screen.write("PAINA ENTER");
  screen.move(1, 3);
  screen.set_text_colour(colour::light_red);
  screen.write("a");
  screen.set_text_colour(colour::light_green);
  screen.write("b c");
  screen.set_text_colour(colour::white);
  for (const int row : {10, 12}) {
    screen.move(1, row);
    screen.write("x");
  }
  screen.move(1, 21);
  screen.set_background(panel);
  screen.set_text_colour(colour::white);
  screen.write("  Nimi: Matti" + std::string(27, ' '));
  return screen;
}

TEST(ScreenColours, RunsByNameAndBlanksJoinTheirRun) {
  // Blanks show no text colour: trailing ones join the run before them, a
  // row's leading ones the run after them; a row all blank on black stands
  // inside the rows around it or is left out.
  EXPECT_EQ(colour_lines(coloured_screen(colour::blue)),
            "row 1: 1-80 yellow on black\n"
            "row 3: 1 light_red on black, 2-80 light_green on black\n"
            "rows 10-12: 1-80 white on black\n"
            "row 21: 1-40 white on blue, 41-80 on black\n");
}

TEST(ScreenColours, ADifferenceNamesRowColumnsAndColours) {
  const std::string blue = colour_lines(coloured_screen(colour::blue));
  EXPECT_EQ(colour_difference(blue, blue), "");
  EXPECT_EQ(colour_difference(blue, colour_lines(coloured_screen(colour::magenta))),
            "row 21, columns 1-40: expected white on blue, the program wrote white on magenta\n");
  // A row that one side leaves out is blank on black.
  EXPECT_EQ(colour_difference("row 2: 1 red on black, 2-80 on black\n", ""),
            "row 2, column 1: expected red on black, the program wrote on black\n");

  // In a replay the colours are compared with the text, and shown first.
  char text[Screen::kTextBytes];
  const Screen blue_screen = coloured_screen(colour::blue);
  const std::string rows(text, blue_screen.write_text(text));
  const std::string diff = first_difference(
      split_screens(rows + blue + "\f\n"),
      split_screens(rows + colour_lines(coloured_screen(colour::red)) + "\f\n"), "x.screens");
  EXPECT_EQ(diff.rfind("screen 1 (x.screens:1) differs; expected 1 screens, the program wrote 1\n"
                       "row 21, columns 1-40: expected white on blue, the program wrote white on "
                       "red\n   1|PAINA ENTER\n",
                       0),
            0u)
      << diff;
}

}  // namespace
}  // namespace vornula::test::replay
