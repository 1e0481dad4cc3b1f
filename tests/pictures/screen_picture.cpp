/*
 * Turns a snapshot of the text screen into a PNG in three steps. Loading a font yields glyphs
 * indexed by CP437 code, rendering looks up each cell's glyph and colours to fill one flat pixel
 * array, and writing packs that array into chunks of a file. The steps share only the constant
 * palette and pass their results on as plain values. Loading and writing report failure as
 * std::runtime_error; rendering has no error path of its own.
 */
#include "screen_picture.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

#include "cp437.h"

namespace vornula::pictures {

// Bit 0 of the index is blue, bit 1 green, bit 2 red, and bit 3 adds 0x55 to all three. Index 6
// breaks the pattern: its green is 0x55, which makes brown, not dark yellow.
const Rgb kPalette[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

namespace {

std::vector<std::uint8_t> read_gzip_or_plain(const std::string& path) {
  // gzread hands through a file that is not gzip unchanged, so one path serves both kinds.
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
  // A 256-glyph font puts its table at 4 + 256 * 16 = 4100, a 512-glyph one at 8196.
  const int glyph_count = (data[2] & 0x01) ? 512 : 256;
  const bool has_table = (data[2] & 0x02) != 0;
  const std::size_t table_at = 4 + static_cast<std::size_t>(glyph_count) * 16;
  // glyph() checks no bounds; this test is what makes each index below glyph_count readable.
  if (data.size() < table_at) throw std::runtime_error(path + " is cut short");
  const auto glyph = [&](int index) { return &data[4 + static_cast<std::size_t>(index) * 16]; };

  Font font;
  bool found[256] = {};
  if (has_table) {
    std::size_t at = table_at;
    // The table holds a list of little-endian 16-bit values for each glyph in turn, closed by
    // 0xFFFF. Testing at + 1 keeps both bytes of a value inside the data.
    for (int index = 0; index < glyph_count && at + 1 < data.size(); ++index) {
      for (; at + 1 < data.size(); at += 2) {
        const unsigned u = data[at] | (data[at + 1] << 8);
        if (u == 0xFFFF) {
          // The break skips the loop's own step, so the end mark is passed here.
          at += 2;
          break;
        }
        if (u == 0xFFFE) continue;  // sequences are not needed here
        for (int code = 0; code < 256; ++code) {
          // The first glyph that names a character wins; later ones leave it alone.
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

Image render(const Screen& screen, const Font& font) {
  Image image;
  image.width = kColumns * kCellWidth;
  image.height = kRows * kCellHeight;
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = screen.at(column, row);
      // The masks keep the index inside the palette: a background of 9 would be drawn as 1.
      const Rgb fg = kPalette[cell.fg & 15];
      const Rgb bg = kPalette[cell.bg & 7];
      const bool line_drawing = cell.code >= 0xC0 && cell.code <= 0xDF;
      for (int y = 0; y < kCellHeight; ++y) {
        const std::uint8_t bits = font.glyphs[cell.code][y];
        for (int x = 0; x < kCellWidth; ++x) {
          // Bit 7 is the leftmost pixel. Bits 0x81 light columns 0 and 7, and for code 0xC4 column
          // 8 too.
          const bool on = x < 8 ? (bits & (0x80 >> x)) != 0 : line_drawing && (bits & 0x01) != 0;
          // Rows and columns count from 1, pixels from 0: column 4 of row 3 starts at x 27, y 32,
          // index 32 * 720 + 27 = 23067.
          image.pixels[static_cast<std::size_t>(((row - 1) * kCellHeight + y) * image.width +
                                                (column - 1) * kCellWidth + x)] = on ? fg : bg;
        }
      }
    }
  }
  return image;
}

namespace {

// PNG numbers are big-endian: 720 becomes 00 00 02 D0.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& body) {
  put_u32(out, static_cast<std::uint32_t>(body.size()));
  // The checksum covers the type and the body but not the length, so its start is taken after the
  // length is out.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  put_u32(out,
          static_cast<std::uint32_t>(crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
}

}  // namespace

void write_png(const Image& image, const std::string& path) {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(image.height * (1 + image.width * 3)));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.at(x, y);
      raw.insert(raw.end(), {p.r, p.g, p.b});
    }
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packed_size);
  // packed_size goes in as the room available and comes back as the bytes used, hence the resize
  // below.
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    throw std::runtime_error("cannot compress the picture");
  packed.resize(packed_size);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put_u32(header, static_cast<std::uint32_t>(image.width));
  put_u32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", {});

  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path);
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // fclose is tested first so that the file is closed even after a short write; it also reports
  // buffered bytes that could not be stored.
  if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path);
}

}  // namespace vornula::pictures
