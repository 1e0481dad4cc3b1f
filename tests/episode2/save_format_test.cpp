// The save format on its own: the writer's bytes, and the reader fed in
// pieces and left untouched by a bad input.
#include "episode2/save_format.h"

#include <gtest/gtest.h>

#include <string>

namespace ep2 {
namespace {

std::string formatted(const SavedGame& saved) {
  std::uint8_t bytes[kMaxSaveSize];
  const std::size_t n = format_save(saved, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), n);
}

const std::uint8_t* bytes_of(const std::string& s) {
  return reinterpret_cast<const std::uint8_t*>(s.data());
}

TEST(SaveFormat, WritesSignedDecimalsWithCrLfAndTheNameWithoutALineEnd) {
  SavedGame saved;
  saved.values[0] = -32768;
  saved.values[1] = 32767;
  saved.values[2] = -7;
  saved.values[22] = 10;
  saved.name.assign_utf8("Ö x");
  std::string expected = "-32768\r\n32767\r\n-7\r\n";
  for (int i = 3; i < 22; ++i) expected += "0\r\n";
  expected += "10\r\n\x99 x";  // Ö is 153 in CP437
  EXPECT_EQ(formatted(saved), expected);
}

TEST(SaveFormat, TheLongestSaveFitsAndReadsBackTheSame) {
  SavedGame saved;
  for (auto& v : saved.values) v = -32768;
  // Every byte a name can hold: all but the line ends and Ctrl-Z, which
  // neither typing nor loading can put into one.
  for (int i = 1; i <= 255; ++i)
    saved.name.push_back(i == 10 || i == 13 || i == 26 ? 'x' : static_cast<std::uint8_t>(i));
  const std::string bytes = formatted(saved);
  EXPECT_EQ(bytes.size(), kMaxSaveSize);
  SavedGame back;
  ASSERT_TRUE(parse_save(bytes_of(bytes), bytes.size(), back));
  EXPECT_EQ(back.name, saved.name);
  for (auto v : back.values) EXPECT_EQ(v, -32768);
}

// A file read in pieces of any size gives what the whole gives, also when
// a piece ends between a CR and its LF.
TEST(SaveReader, PiecesOfAnySizeReadAsTheWhole) {
  std::string input;
  for (int i = 1; i <= 23; ++i)
    input += std::to_string(i * 100 - 50) + (i % 2 ? " x\r\n" : "\r\n\r\n");
  input += "Matti Meikäläinen";
  SavedGame whole;
  ASSERT_TRUE(parse_save(bytes_of(input), input.size(), whole));
  for (std::size_t piece : {1u, 2u, 3u, 7u}) {
    SaveReader reader;
    for (std::size_t at = 0; at < input.size(); at += piece)
      reader.feed(bytes_of(input) + at, std::min(piece, input.size() - at));
    SavedGame read;
    ASSERT_TRUE(reader.finish(read)) << piece;
    for (std::size_t i = 0; i < kSavedCount; ++i)
      EXPECT_EQ(read.values[i], whole.values[i]) << piece;
    EXPECT_EQ(read.name, whole.name) << piece;
  }
  EXPECT_EQ(whole.values[22], 2250);
}

std::string numbers(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += "1\r\n";
  return out;
}

// A number that is not one, and an input that ends before its 23rd number
// (also at an empty field, or at a Ctrl-Z), hold no save.
TEST(SaveReader, ABadInputLeavesTheResultAsItWas) {
  SavedGame out;
  out.values[0] = 77;
  out.name.assign_utf8("vanha");
  const std::string bad_inputs[] = {
      "1\r\n-\r\n",
      "12abc\r\n",
      "+\r\n",
      "--1\r\n",
      "32768\r\n",
      "-32769",
      "",
      "\r\n  \r\n",
      numbers(22),
      numbers(22) + "\r\n",
      numbers(22) + " \t",
      numbers(21) +
          "1\x1a"
          "1\r\nNimi",
  };
  for (const std::string& bad : bad_inputs) {
    EXPECT_FALSE(parse_save(bytes_of(bad), bad.size(), out)) << bad;
    EXPECT_EQ(out.values[0], 77) << bad;
    EXPECT_EQ(out.name.utf8(), "vanha") << bad;
  }
  // All 23 numbers without a name line: an empty name; the last number
  // may end with the input or with a Ctrl-Z.
  for (const std::string& good : {numbers(22) + "5",
                                  numbers(22) + "5\x1a"
                                                "Nimi",
                                  numbers(22) + "5\r\n"}) {
    ASSERT_TRUE(parse_save(bytes_of(good), good.size(), out)) << good;
    EXPECT_EQ(out.values[22], 5) << good;
    EXPECT_TRUE(out.name.empty()) << good;
  }
}

}  // namespace
}  // namespace ep2
