// A fixed-capacity CP437 text, such as the player's name: no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vornula {

template <std::size_t Capacity>
class Cp437Text {
 public:
  static constexpr std::size_t kCapacity = Capacity;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const std::uint8_t* data() const { return codes_; }
  std::uint8_t operator[](std::size_t i) const { return codes_[i]; }

  void clear() { size_ = 0; }
  // Beyond the capacity a code is dropped.
  void push_back(std::uint8_t code) {
    if (size_ < Capacity) codes_[size_++] = code;
  }
  // For texts in the source (UTF-8), e.g. a default name.
  void assign_utf8(std::string_view utf8);
  // The text as UTF-8, for tests and reports (allocates).
  std::string utf8() const;

  friend bool operator==(const Cp437Text& a, const Cp437Text& b) {
    if (a.size_ != b.size_) return false;
    for (std::size_t i = 0; i < a.size_; ++i)
      if (a.codes_[i] != b.codes_[i]) return false;
    return true;
  }

 private:
  std::uint8_t codes_[Capacity] = {};
  std::size_t size_ = 0;
};

// The player's name: up to 255 characters.
using PlayerName = Cp437Text<255>;

}  // namespace vornula

#include "console/text_impl.h"
