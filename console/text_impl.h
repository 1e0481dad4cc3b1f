/*
 * Bodies of the conversions between UTF-8 and the stored codes, kept in a header because a
 * template's definition must be visible where it is instantiated.
 */
#pragma once

#include "console/cp437.h"

namespace vornula {

template <std::size_t Capacity>
void Cp437Text<Capacity>::assign_utf8(std::string_view utf8) {
  clear();
  for (std::size_t pos = 0; pos < utf8.size();) {
    const int code = cp437_from_unicode(next_utf8(utf8, pos));
    // An unmapped character still takes one place, as '?'.
    push_back(static_cast<std::uint8_t>(code < 0 ? '?' : code));
  }
}

template <std::size_t Capacity>
std::string Cp437Text<Capacity>::utf8() const {
  std::string out;
  char buf[4];
  for (std::size_t i = 0; i < size_; ++i)
    out.append(buf, static_cast<std::size_t>(put_utf8(cp437_to_unicode(codes_[i]), buf)));
  return out;
}

}  // namespace vornula
