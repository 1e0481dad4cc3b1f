// The console's languages: each text through the game's catalog or the
// shared one, messages whose values stand where the language puts them,
// plurals, and a language that the player changes while the game waits.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/loaded_catalog.h"
#include "tests/support/harness.h"

namespace vornula {
namespace {

// Sorted by the Finnish, as the generator writes them.
constexpr Translation kTexts[] = {
    {"Kaksi %2$s ja %1$d.", "Two: %1$d and %2$s."},
    {"Olet kylässä.", "You are in a village."},
    {"PAINA ENTER", "PRESS IT"},  // the game's own wins over the shared one
    {"Rahaa %d markkaa.", "Money %d markka."},
    {"Sata %% varma, %s!", "A hundred %% sure, %s!"},
};
constexpr Translation kPlurals[] = {{"Rahaa %d markkaa.", "Money %d markkaa."}};
constexpr Catalog kEnglish{kTexts, kPlurals};
constexpr Catalogs kCatalogs{{"en", kEnglish}};

std::string row(const Console& con, int r) { return con.screen().row_text(r); }

TEST(Language, FinnishWritesTheSourceAndEnglishItsTranslation) {
  virtual_console::VirtualConsole vc;
  for (Language language : {Language::finnish, Language::english}) {
    Console con(vc, language);
    con.use_catalog(kCatalogs);
    con.write_line("Olet kylässä.");
    con.write_line("PAINA ENTER");
    con.write_line("Pelaa pian taas!");  // only in the shared catalog
    con.write_line("Ei käännöstä.");     // in none: written as it is
    con.write_line("Olet kylässä");      // a text is found whole or not at all
    const bool english = language == Language::english;
    EXPECT_EQ(row(con, 1), english ? "You are in a village." : "Olet kylässä.");
    EXPECT_EQ(row(con, 2), english ? "PRESS IT" : "PAINA ENTER");
    EXPECT_EQ(row(con, 3), english ? "Play again soon!" : "Pelaa pian taas!");
    EXPECT_EQ(row(con, 4), "Ei käännöstä.");
    EXPECT_EQ(row(con, 5), "Olet kylässä");
  }
}

TEST(Language, MessagesPutTheirValuesWhereTheLanguageWants) {
  virtual_console::VirtualConsole vc;
  PlayerName name;
  name.assign_utf8("Pää%d");  // a name is written as it is, placeholders and all
  struct Case {
    Language language;
    const char* format;
    MessageArgs args;
    const char* shown;
  };
  const Case cases[] = {
      {Language::finnish, "Kaksi %2$s ja %1$d.", {7, "asiaa"}, "Kaksi asiaa ja 7."},
      {Language::english, "Kaksi %2$s ja %1$d.", {7, "asiaa"}, "Two: 7 and asiaa."},
      {Language::english, "Sata %% varma, %s!", {name}, "A hundred % sure, Pää%d!"},
      {Language::finnish, "%s ja %s ja %d", {"a"}, "a ja  ja"},  // missing values: nothing
      {Language::finnish, "loppu %", {}, "loppu %"},
      {Language::english, "Ei käännöstä: %d", {-12}, "Ei käännöstä: -12"},
  };
  for (const Case& c : cases) {
    Console con(vc, c.language);
    con.use_catalog(kCatalogs);
    con.write_message(c.format, c.args);
    EXPECT_EQ(row(con, 1), c.shown) << c.format;
  }
}

TEST(Language, PluralsInEitherLanguage) {
  virtual_console::VirtualConsole vc;
  struct Case {
    Language language;
    long count;
    const char* shown;
  };
  const Case cases[] = {
      {Language::finnish, 1, "Rahaa 1 markka."},    {Language::finnish, 100, "Rahaa 100 markkaa."},
      {Language::english, 1, "Money 1 markka."},    {Language::english, 0, "Money 0 markkaa."},
      {Language::english, 60, "Money 60 markkaa."},
  };
  for (const Case& c : cases) {
    Console con(vc, c.language);
    con.use_catalog(kCatalogs);
    // The Finnish singular is no catalog's key here: the code's own words.
    if (c.language == Language::finnish)
      con.write_count("Rahaa %d markka.", "Rahaa %d markkaa.", c.count, {c.count});
    else
      con.write_count("Rahaa %d markkaa.", "Rahaa %d markkaa.", c.count, {c.count});
    EXPECT_EQ(row(con, 1), c.shown) << c.count;
  }
}

// A back end whose player switches to English at the second key, and
// whose game has its English only from the back end.
class SwitchingConsole : public virtual_console::VirtualConsole {
 public:
  using virtual_console::VirtualConsole::VirtualConsole;
  std::uint8_t read_key(const Screen& screen, KeyWait why) override {
    const std::uint8_t key = virtual_console::VirtualConsole::read_key(screen, why);
    choose_language({true, key_reads() >= 2 ? Language::english : Language::finnish, kEnglish});
    return key;
  }
};

TEST(Language, TheChoiceMadeDuringAWaitHoldsFromTheNextText) {
  SwitchingConsole vc("abc");
  Console con(vc);
  con.use_catalog({});  // none built in
  con.write_line("Olet kylässä.");
  con.read_key();
  con.write_line("Olet kylässä.");
  con.read_key();
  con.write_line("Olet kylässä.");
  EXPECT_EQ(row(con, 1), "Olet kylässä.");
  EXPECT_EQ(row(con, 2), "Olet kylässä.");
  EXPECT_EQ(row(con, 3), "You are in a village.");
  EXPECT_EQ(vc.snapshots().at(1).screen.row_text(2), "Olet kylässä.") << "the screen of the wait";
}

// English chosen where the game has no English: the game stays in Finnish
// rather than mix the shared texts' English with its own Finnish.
TEST(Language, EnglishWithoutTheGamesEnglishStaysFinnish) {
  struct Empty : virtual_console::VirtualConsole {
    Empty() { choose_language({true, Language::english, {}}); }
  } vc;
  Console con(vc, Language::english);
  con.use_catalog({});
  con.write_line("PAINA ENTER");
  EXPECT_EQ(con.language(), Language::finnish);
  EXPECT_EQ(row(con, 1), "PAINA ENTER");
}

TEST(Language, TranslateFindsOnlyWholeTextsInTheLanguagesOwnTables) {
  const Language en = Language::english;
  EXPECT_STREQ(kCatalogs.translate(en, "Olet kylässä."), "You are in a village.");
  EXPECT_EQ(kCatalogs.translate(en, "Olet kylässä"), nullptr);
  EXPECT_EQ(kCatalogs.translate(en, "Olet kylässä.."), nullptr);
  EXPECT_EQ(kCatalogs.translate(en, ""), nullptr);
  EXPECT_STREQ(kCatalogs.translate(en, "Sata %% varma, %s!"), "A hundred %% sure, %s!");
  EXPECT_STREQ(kCatalogs.translate_plural(en, "Rahaa %d markkaa."), "Money %d markkaa.");
  EXPECT_EQ(kCatalogs.translate_plural(en, "Olet kylässä."), nullptr) << "a text, no plural";
  EXPECT_EQ(kCatalogs.translate(Language::finnish, "Olet kylässä."), nullptr)
      << "the source is Finnish";
  EXPECT_EQ(Catalogs{}.translate(en, "PAINA ENTER"), nullptr);
}

// Each code names its language, the one that po/<code>/ translates to and
// --language=<code> chooses.
TEST(Language, CodesNameTheirLanguages) {
  for (std::size_t i = 0; i < kLanguageCount; ++i) {
    const Language language = static_cast<Language>(i);
    EXPECT_EQ(language_of(name_of(language).code), language) << name_of(language).code;
  }
  EXPECT_EQ(language_of("en"), Language::english);
  EXPECT_EQ(language_of("fi"), Language::finnish);
  EXPECT_EQ(language_of("EN"), std::nullopt);
  EXPECT_EQ(language_of(""), std::nullopt);
}

}  // namespace
}  // namespace vornula

namespace vornula {
namespace {

// The English that the page fetches: whole catalogs taken, anything else
// refused whole (the page's program trusts no file).
TEST(LoadedCatalog, TakesACatalogAndRefusesAnythingElse) {
  using namespace std::string_literals;
  const std::string header = "vornula-catalog 1\n";
  const std::string good = header + "tA\0a\0"s + "tB\0b\0"s + "pB\0bs\0"s;
  struct Case {
    std::string bytes;
    bool taken;
    std::size_t texts, plurals;
  };
  const Case cases[] = {
      {good, true, 2, 1},
      {header, true, 0, 0},
      {"vornula-catalog 2\n" + good.substr(header.size()), false, 0, 0},
      {good.substr(0, good.size() - 1), false, 0, 0},    // the last text has no end
      {header + "tA\0a\0"s + "xB\0b\0"s, false, 0, 0},   // an unknown kind
      {header + "tB\0b\0"s + "tA\0a\0"s, false, 0, 0},   // out of order
      {header + "tA\0a\0"s + "tA\0b\0"s, false, 0, 0},   // twice
      {header + "pA\0as\0"s + "tB\0b\0"s, false, 0, 0},  // a text after the plurals
      {header + "tÄ\0a\0"s + "tÖ\0o\0"s, true, 2, 0},    // byte order, as the generator sorts
  };
  for (const Case& c : cases) {
    auto loaded = std::make_unique<LoadedCatalog>();
    std::memcpy(loaded->room(), c.bytes.data(), c.bytes.size());
    EXPECT_EQ(loaded->take(c.bytes.size()), c.taken) << c.bytes;
    EXPECT_EQ(loaded->catalog().texts.size(), c.texts) << c.bytes;
    EXPECT_EQ(loaded->catalog().plurals.size(), c.plurals) << c.bytes;
  }
  auto loaded = std::make_unique<LoadedCatalog>();
  std::memcpy(loaded->room(), good.data(), good.size());
  ASSERT_TRUE(loaded->take(good.size()));
  Catalogs chosen;
  chosen[Language::english] = loaded->catalog();
  EXPECT_STREQ(chosen.translate(Language::english, "B"), "b");
  EXPECT_STREQ(chosen.translate_plural(Language::english, "B"), "bs");
  EXPECT_FALSE(loaded->take(LoadedCatalog::kBytes + 1)) << "more than the room";
  EXPECT_TRUE(loaded->catalog().texts.empty());
}

}  // namespace
}  // namespace vornula
