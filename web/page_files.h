// The game's files in the page: kept by the page's script in the browser's
// IndexedDB, one record a file (only while the page is open, where the
// browser allows no storage). A file is stored when IndexedDB has it; it
// is fetched as IndexedDB holds it at that moment, since another tab of
// the page may have stored it since.
#pragma once

#include "console/files.h"

namespace vornula::web {

class PageFiles final : public FileStore {
 public:
  // Reads the stored files into the page's keeping, before the first
  // fetch; a page whose game keeps no files never opens the storage.
  void open();

  FileResult store(const char* name, const std::uint8_t* bytes, std::size_t size) override;
  FileResult fetch(const char* name, FileSink& sink) override;
};

}  // namespace vornula::web
