// The save reader on arbitrary bytes. A file either holds a save, which
// the writer then writes back in a form that reads the same, or it does
// not, and then the reader leaves its result untouched. Reading the bytes
// in pieces gives what reading them whole gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "episode2/save_format.h"

namespace {

bool same(const ep2::SavedGame& a, const ep2::SavedGame& b) {
  return std::memcmp(a.values, b.values, sizeof a.values) == 0 && a.name == b.name;
}

ep2::SavedGame sentinel() {
  ep2::SavedGame s;
  for (std::size_t i = 0; i < ep2::kSavedCount; ++i)
    s.values[i] = static_cast<std::int16_t>(7000 + i);
  s.name.assign_utf8("vartija");
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ep2::SavedGame whole = sentinel();
  const bool valid = ep2::parse_save(data, size, whole);
  if (!valid && !same(whole, sentinel())) std::abort();

  // The same bytes in pieces whose sizes the bytes themselves choose.
  ep2::SaveReader reader;
  for (std::size_t at = 0; at < size && !reader.done();) {
    const std::size_t piece = 1 + data[at] % 7;
    const std::size_t n = piece < size - at ? piece : size - at;
    reader.feed(data + at, n);
    at += n;
  }
  ep2::SavedGame pieces = sentinel();
  if (reader.finish(pieces) != valid || !same(pieces, whole)) std::abort();

  if (valid) {
    std::uint8_t bytes[ep2::kMaxSaveSize];
    const std::size_t written = ep2::format_save(whole, bytes);
    ep2::SavedGame again;
    if (!ep2::parse_save(bytes, written, again) || !same(again, whole)) std::abort();
  }
  return 0;
}
