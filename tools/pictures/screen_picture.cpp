/*
 * Turns a text screen into an RGB image and writes images as PNG files. render() lets the shared
 * cell painter draw and only converts its pixels; write_png() builds the whole file in memory from
 * chunks, with zlib doing the compression and checksums, and opens the file only once that has
 * succeeded.
 */
#include "tools/pictures/screen_picture.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

#include "render/cell_painter.h"

namespace vornula::pictures {

Image render(const Screen& screen, const Font& font) {
  render::CellPainter painter(font.glyphs);
  painter.paint(screen, false);
  Image image;
  image.width = render::kPictureWidth;
  image.height = render::kPictureHeight;
  image.pixels.reserve(static_cast<std::size_t>(image.width * image.height));
  const std::uint32_t* pixel = painter.pixels();
  for (int i = 0; i < image.width * image.height; ++i)
    image.pixels.push_back(render::rgb_of(pixel[i]));
  return image;
}

namespace {

// Highest byte first, as PNG wants: 720 is written as 00 00 02 D0.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& body) {
  // The length counts the body alone, while the checksum covers type and body but not the length;
  // `start` marks where that part begins.
  put_u32(out, static_cast<std::uint32_t>(body.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), body.begin(), body.end());
  put_u32(out,
          static_cast<std::uint32_t>(crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
}

}  // namespace

void write_png(const Image& image, const std::string& path) {
  std::vector<std::uint8_t> raw;
  // Each row is one filter byte and three bytes a pixel, so 720×400 takes 400 × 2161 = 864400
  // bytes.
  raw.reserve(static_cast<std::size_t>(image.height * (1 + image.width * 3)));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.at(x, y);
      raw.insert(raw.end(), {p.r, p.g, p.b});
    }
  }
  // compressBound() gives the worst case; compress2() replaces it with the size really used, to
  // which the buffer is then cut.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packed_size);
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
  // fclose() comes first in the test so that the file is closed even after a short write; it can
  // fail itself when buffered bytes do not reach the disk.
  if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path);
}

}  // namespace vornula::pictures
