/*
 * Reads a console font file whole into memory, checks its header and length, and fills 256 glyphs
 * by CP437 code. Glyphs are placed through the font's Unicode table first; codes it leaves
 * unfilled then take the glyph at their own index. A file that cannot be opened, has another
 * format or ends within its glyphs throws.
 */
#include "render/psf_font.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "console/cp437.h"

namespace vornula::render {

namespace {

std::vector<std::uint8_t> read_gzip_or_plain(const std::string& path) {
  // zlib passes a file without a gzip header through unchanged, so one loop reads both kinds.
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open font " + path);
  std::vector<std::uint8_t> data;
  std::uint8_t buffer[4096];
  int n;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
  gzclose(file);
  return data;
}

}  // namespace

Font load_psf_font(const std::string& path) {
  const std::vector<std::uint8_t> data = read_gzip_or_plain(path);
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04 || data[3] != 16)
    throw std::runtime_error(path + " is no PSF1 font of 16 rows");
  const int glyph_count = (data[2] & 0x01) ? 512 : 256;
  const bool has_table = (data[2] & 0x02) != 0;
  // The table follows the 4-byte header and the glyphs: at 4100 for 256 glyphs, 8196 for 512.
  const std::size_t table_at = 4 + static_cast<std::size_t>(glyph_count) * 16;
  if (data.size() < table_at) throw std::runtime_error(path + " is cut short");
  const auto glyph = [&](int index) { return &data[4 + static_cast<std::size_t>(index) * 16]; };

  Font font;
  bool found[256] = {};
  if (has_table) {
    std::size_t at = table_at;
    for (int index = 0; index < glyph_count && at + 1 < data.size(); ++index) {
      for (; at + 1 < data.size(); at += 2) {
        const unsigned u = data[at] | (data[at + 1] << 8);
        if (u == 0xFFFF) {
          // The break skips the loop's own step, so the end mark is passed here and the next
          // glyph's list starts right after it.
          at += 2;
          break;
        }
        if (u == 0xFFFE) continue;  // sequences are not needed here
        for (int code = 0; code < 256; ++code) {
          if (!found[code] && cp437_to_unicode(static_cast<std::uint8_t>(code)) == u) {
            std::copy(glyph(index), glyph(index) + 16, font.glyphs[code]);
            found[code] = true;
          }
        }
      }
    }
  }
  // Codes the table does not name keep the font's own order.
  for (int code = 0; code < 256; ++code)
    if (!found[code]) std::copy(glyph(code), glyph(code) + 16, font.glyphs[code]);
  // NUL and the blank show nothing.
  std::fill(std::begin(font.glyphs[0]), std::end(font.glyphs[0]), 0);
  return font;
}

}  // namespace vornula::render
