// Every text of the games stands on some replay's screen, unless it is
// marked in the source as one that no play can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "console/catalog.h"
#include "tests/replays/replay.h"
#include "tests/replays/shown_texts.h"

namespace ep1 {
// Checks that the games' string literals can be seen on recorded screens, after first testing on
// small made-up input the two helpers this rests on. source_texts turns a source file into
// literals with their line and mark, screen_rows turns recordings into rows of text, and shown
// looks for the one in the other. The last two tests walk the game folders with these helpers,
// once for the Finnish literals and once for their translations in each further language. Misses
// are gathered, sorted and reported together, so one run gives the whole list.
const vornula::Catalogs& catalogs();
}
namespace ep2 {
// Both games name this function alike; the namespaces keep them apart in one test program.
const vornula::Catalogs& catalogs();
}

namespace vornula::test::replay {
namespace {

namespace fs = std::filesystem;

TEST(ShownTexts, LiteralsOutsideCommentsJoinedAndMarked) {
  const std::string source =
      "#include \"game.h\"  // not a text\n"
      "// \"nor this\"\n"
      "/* \"nor\n this\" */ void f() {\n"
      "  say(\"Olet \\\"kylässä\\\".\\nToinen rivi\", '\"');\n"
      "  say(\"Kaksi \"\n"
      "      \"palaa\");\n"
      "  // never on screen: the save file's name\n"
      "  save(\"vornula2.sav\");\n"
      "  // never on screen:\n"
      "  say(\"merkki\");\n"
      "  // never on screen: the letters that get the refusal\n"
      "  if (one_of(key, \"abc\")) say(\"Ei käy.\");\n"
      "  say(\"Ohi\");  // never on screen: beside its literal, not alone\n"
      "  say(\"Seuraava\");\n"
      "}\n";
  const auto texts = source_texts(source);
  // Fatal on a mismatch, since the checks below index up to texts[7]. The quote in the character
  // literal '"' must not open a string, or the count and every later text would shift.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0].line, 5);
  EXPECT_EQ(texts[0].text, "Olet \"kylässä\".\nToinen rivi");
  EXPECT_EQ(texts[1].line, 6);
  EXPECT_EQ(texts[1].text, "Kaksi palaa");
  EXPECT_FALSE(texts[1].marked);
  EXPECT_TRUE(texts[2].marked);
  EXPECT_FALSE(texts[3].marked) << "a marker needs its reason";
  EXPECT_TRUE(texts[4].marked) << "the literal after the marker";
  EXPECT_FALSE(texts[5].marked) << "only the literal after the marker, not the reply beside it";
  EXPECT_FALSE(texts[6].marked || texts[7].marked) << "a marker stands alone on its line";
}

TEST(ShownTexts, EachLineOfATextWithinOneRow) {
  std::string screen;
  // Only rows 2 and 3 hold text; the other 23 are empty but still count as rows.
  for (int row = 1; row <= 25; ++row)
    screen += row == 2 ? "Rahaa: 40 mk\n" : row == 3 ? "Päivää ┌─┐\n" : "\n";
  const std::string rows =
      screen_rows(screen + "row 2: 1-80 white on black\n\f\n" + screen + "\f\n");
  // Two screens of 25 rows give 50 line ends, so neither the colour line nor the form feed lines
  // may add a row.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 50);
  struct Case {
    const char* text;
    bool shown;
  };
  // A conversion such as %d or %2$d splits a line into parts that must follow each other in one
  // row: "Rahaa: %d mk" fits "Rahaa: 40 mk", while "mk %d Rahaa" has the same parts the wrong way
  // round.
  const Case cases[] = {
      {"Rahaa: ", true},               // a number written after it
      {" mk", true},                   // and before it
      {"Päivää ┌─┐", true},            // through CP437 and back
      {"Rahaa: 40 mk\nPäivää", true},  // each line on a row of its own
      {"mk\nPäivää", true},
      {"Rahaa: 41 mk", false},
      {"40 mk Päivää", false},    // not across rows
      {"white on black", false},  // colour lines are not text
      {"Päivää\nEi näy", false},
      {"Rahaa: %d mk", true},  // a message's value between its parts
      {"%s: %2$d mk", true},
      {"Rahaa: %d mk Päivää", false},  // its parts within one row
      {"mk %d Rahaa", false},          // and in order
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.text, rows), c.shown) << c.text;
}

// The rows of every replay's screens in one language: <name>.screens in
// Finnish, <name>.<code>.screens in another.
std::string rows_of(Language language) {
  // The dot is part of the code because extension() returns it too, and Finnish is the empty
  // string because its files have no second extension.
  const std::string code =
      language == Language::finnish ? "" : "." + std::string(name_of(language).code);
  std::string rows;
  for (const auto& entry : fs::directory_iterator(REPLAY_DIR)) {
    if (entry.path().extension() != ".screens") continue;
    // For "a.xx.screens" the stem is "a.xx" and its extension ".xx"; for "a.screens" it is empty.
    // A replay name with a dot of its own would therefore be taken for another language and missed
    // here.
    if (entry.path().stem().extension().string() == code)
      rows += screen_rows(slurp(entry.path().string()));
  }
  return rows;
}

TEST(ShownTexts, EveryTextOfTheGamesIsOnAReplaysScreen) {
  const std::string rows = rows_of(Language::finnish);
  std::vector<std::string> unseen;
  for (const char* game : {"episode1", "episode2"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / game)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      const std::string name = fs::relative(entry.path(), SOURCE_DIR).string();
      for (const SourceText& text : source_texts(slurp(entry.path().string())))
        if (!text.marked && !shown(text.text, rows))
          unseen.push_back(name + ":" + std::to_string(text.line) + ": \"" + text.text + "\"");
    }
  }
  // Directory iteration has no fixed order, so sorting keeps the report the same between runs. The
  // order is by character: ":10:" comes before ":9:".
  std::sort(unseen.begin(), unseen.end());
  std::string list;
  for (const std::string& text : unseen) list += text + "\n";
  EXPECT_TRUE(unseen.empty())
      << unseen.size() << " texts of the games stand on no replay's screen:\n"
      << list
      << "A replay that shows each belongs in tests/replays; a text that no play can show is\n"
         "marked alone on the line above it: // never on screen: <why>";
}

// Every text that the Finnish replays show stands translated on the same
// replays' screens in each language (a plural's either form), for each
// game whose catalog in that language is written.
TEST(ShownTexts, EveryTranslatedTextIsOnAReplaysScreenInItsLanguage) {
  struct Game {
    const char* folder;
    const char* catalog;
    // A reference, so the catalogs must outlive the table below.
    const Catalogs& texts;
  };
  const Game games[] = {{"episode1", "vornula1.po", ep1::catalogs()},
                        {"episode2", "vornula2.po", ep2::catalogs()}};
  std::vector<std::string> unseen;
  // The index is cast straight to Language, so the enumerators must run without gaps below
  // kLanguageCount.
  for (std::size_t i = 1; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    const std::string code(name_of(language).code);
    // Gathered once per language, outside the loop over games, as both games' texts are looked for
    // in the same rows.
    const std::string rows = rows_of(language);
    for (const Game& game : games) {
      // Without its .po file a game asks nothing of this language, so a translation can be added
      // one game at a time.
      if (!fs::exists(fs::path(SOURCE_DIR) / "po" / code / game.catalog)) continue;
      for (const auto& entry :
           fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / game.folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        const std::string name = fs::relative(entry.path(), SOURCE_DIR).string();
        for (const SourceText& text : source_texts(slurp(entry.path().string()))) {
          if (text.marked) continue;
          const char* translated = game.texts.translate(language, text.text);
          // The game's own catalog goes first; the shared one is asked only for texts it lacks.
          if (translated == nullptr) translated = shared_catalogs().translate(language, text.text);
          if (translated == nullptr) continue;  // the catalog test names what has none
          const char* plural = game.texts.translate_plural(language, text.text);
          // One form on screen is enough. The null test must come before the second shown, since a
          // string_view cannot be made from a null pointer.
          if (!shown(translated, rows) && (plural == nullptr || !shown(plural, rows)))
            unseen.push_back(code + ": " + name + ":" + std::to_string(text.line) + ": \"" +
                             translated + "\"");
        }
      }
    }
  }
  std::sort(unseen.begin(), unseen.end());
  std::string list;
  for (const std::string& text : unseen) list += text + "\n";
  EXPECT_TRUE(unseen.empty())
      << unseen.size() << " translated texts stand on no replay's screen in their language:\n"
      << list << "tests/replays/regenerate.sh records every language.";
}

}  // namespace
}  // namespace vornula::test::replay
