#include "web/page_files.h"

#include <emscripten.h>

// The page's side of each call is in page.js, as Module.page.
// clang-format off
EM_ASYNC_JS(void, page_open_store, (), { await Module.page.openStore(); });
EM_ASYNC_JS(int, page_store_file, (const char* name, const void* bytes, int size), {
  return await Module.page.storeFile(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
// The file as stored now: another tab of the page may have stored it since.
// Its length, or -1 when there is none, -2 when it cannot be read and -3
// when it is longer than `longest`.
EM_ASYNC_JS(int, page_file_size, (const char* name, int longest), {
  return await Module.page.fileSize(UTF8ToString(name), longest);
});
EM_JS(int, page_copy_file, (const char* name, int at, void* into, int room), {
  return Module.page.copyFile(UTF8ToString(name), at, into, room);
});
// clang-format on

namespace vornula::web {

void PageFiles::open() { page_open_store(); }

FileResult PageFiles::store(const char* name, const std::uint8_t* bytes, std::size_t size) {
  if (size > kLongestFile) return FileResult::unwritable;
  return page_store_file(name, bytes, static_cast<int>(size)) == 1 ? FileResult::ok
                                                                   : FileResult::unwritable;
}

FileResult PageFiles::fetch(const char* name, FileSink& sink) {
  const int size = page_file_size(name, static_cast<int>(kLongestFile));
  if (size == -1) return FileResult::not_found;
  if (size == -3) return FileResult::invalid;
  if (size < 0) return FileResult::unreadable;
  std::uint8_t chunk[512];
  for (int at = 0; at < size;) {
    const int n = page_copy_file(name, at, chunk, static_cast<int>(sizeof chunk));
    at += n;
    if (!sink.take(chunk, static_cast<std::size_t>(n))) break;
  }
  return FileResult::ok;
}

}  // namespace vornula::web
