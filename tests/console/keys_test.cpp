/*
 * Turns raw input bytes into key codes through ByteKeyDecoder and checks the KeyQueue that holds
 * them, both its order and its limit of 512 entries.
 */
#include "console/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornula {
namespace {

// One decoder serves the whole string, since a key may need several bytes: \r\n gives a single 13,
// and the two bytes of ä a single 132.
std::vector<int> decode(const std::string& bytes) {
  KeyQueue queue;
  ByteKeyDecoder decoder;
  for (char c : bytes) decoder.feed(static_cast<std::uint8_t>(c), queue);
  std::vector<int> keys;
  while (!queue.empty()) keys.push_back(queue.pop());
  return keys;
}

TEST(ByteKeys, TableOfKeys) {
  const struct {
    std::string bytes;
    std::vector<int> keys;
  } cases[] = {
      {"a", {'a'}},
      {"\n", {13}},
      {"\r", {13}},
      {"\r\n", {13}},
      {"\n\n", {13, 13}},
      {"\r\r\n", {13, 13}},
      {"\b\t\x1b", {8, 9, 27}},
      {std::string("\0H", 2), {0, 72}},
      {"ä", {132}},
      {"ö", {148}},
      {"Ä", {142}},
      {"Ö", {153}},
      {"å", {134}},
      {"Å", {143}},
      {"é", {130}},
      {"€x", {'x'}},     // not in CP437: nothing
      {"\xC3x", {'x'}},  // a broken sequence gives nothing
      {"\x80y", {'y'}},  // a stray continuation byte gives nothing
  };
  for (const auto& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << "bytes: " << c.bytes;
}

TEST(KeyQueue, KeepsOrderAndDropsWhenFull) {
  KeyQueue queue;
  queue.push('a');
  queue.push_extended(80);
  EXPECT_EQ(queue.pop(), 'a');
  EXPECT_EQ(queue.pop(), 0);
  EXPECT_EQ(queue.pop(), 80);
  // The pops above emptied the queue, so 511 keys leave one place free. An extended key needs two,
  // its 0 and its code; a plain key still fits.
  for (int i = 0; i < 511; ++i) queue.push('x');
  queue.push_extended(72);  // no room for both halves: neither is kept
  EXPECT_EQ(queue.size(), 511u);
  for (int i = 0; i < 1000; ++i) queue.push('x');
  EXPECT_EQ(queue.size(), 512u);
}

}  // namespace
}  // namespace vornula
