// The values a message's placeholders stand for: a number (%d) or a text
// (%s) such as the player's name. A message is written whole, so that a
// translation may put its values where its own language wants them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "console/text.h"

namespace vornula {

class MessageArg {
 public:
  enum class Kind { number, cp437, utf8 };

  // Not explicit, so that a message's values are written as they are:
  // write_message("NIMI: %s", {player_name}).
  MessageArg(long number) : kind_(Kind::number), number_(number) {}
  MessageArg(int number) : MessageArg(static_cast<long>(number)) {}
  template <std::size_t N>
  MessageArg(const Cp437Text<N>& text)
      : kind_(Kind::cp437), codes_(text.data()), size_(text.size()) {}
  MessageArg(std::string_view utf8) : kind_(Kind::utf8), utf8_(utf8) {}
  MessageArg(const char* utf8) : MessageArg(std::string_view(utf8)) {}

  Kind kind() const { return kind_; }
  long number() const { return number_; }
  const std::uint8_t* codes() const { return codes_; }
  std::size_t size() const { return size_; }
  std::string_view utf8() const { return utf8_; }

 private:
  Kind kind_;
  long number_ = 0;
  const std::uint8_t* codes_ = nullptr;
  std::size_t size_ = 0;
  std::string_view utf8_;
};

using MessageArgs = std::initializer_list<MessageArg>;

}  // namespace vornula
