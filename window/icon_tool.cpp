// vornula-icon-tool: writes a square PNG icon (8-bit RGB or RGBA, as the
// icons in desktop/icons are drawn) as C++ constants of its RGBA pixels,
// for the window to compile in.
//
//   vornula-icon-tool ICON.png OUT.inc
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// PNG stores its numbers with the highest byte first, so the bytes 0, 0, 1, 0 give 256 on any
// machine. Running past the end of the data throws.
std::uint32_t be32(const Bytes& data, std::size_t at) {
  if (at + 4 > data.size()) throw std::runtime_error("the PNG is cut short");
  return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
         std::uint32_t{data[at + 2]} << 8 | data[at + 3];
}

// Picks whichever of left (a), above (b) and above-left (c) lies nearest to a + b - c. With 10, 20
// and 15 the estimate is 15, so c wins. Ties go to a, then b; the order is part of the PNG format
// and decides the pixels.
int paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

struct Picture {
  int width = 0, height = 0;
  Bytes rgba;
};

Picture read_png(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const Bytes data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (data.size() < 8 || data[1] != 'P' || data[2] != 'N' || data[3] != 'G')
    throw std::runtime_error(path + " is no PNG");
  Picture picture;
  int channels = 0;
  Bytes packed;
  // Chunks start after the 8-byte signature: a length, a 4-letter type, the body and a checksum.
  // Types other than the two handled here are stepped over.
  for (std::size_t at = 8; at + 8 <= data.size();) {
    const std::uint32_t length = be32(data, at);
    const std::string type(data.begin() + static_cast<long>(at) + 4,
                           data.begin() + static_cast<long>(at) + 8);
    const std::size_t body = at + 8;
    if (body + length > data.size()) throw std::runtime_error(path + " is cut short");
    if (type == "IHDR") {
      picture.width = static_cast<int>(be32(data, body));
      picture.height = static_cast<int>(be32(data, body + 4));
      const int depth = data[body + 8], colour = data[body + 9], interlace = data[body + 12];
      if (depth != 8 || (colour != 2 && colour != 6) || interlace != 0)
        throw std::runtime_error(path + ": only 8-bit RGB or RGBA without interlacing is read");
      channels = colour == 6 ? 4 : 3;
    } else if (type == "IDAT") {
      // The IDAT bodies are pieces of one zlib stream that may be cut anywhere, so they are joined
      // before unpacking.
      packed.insert(packed.end(), data.begin() + static_cast<long>(body),
                    data.begin() + static_cast<long>(body + length));
    }
    // The 4 added bytes are the checksum behind the body.
    at = body + length + 4;
  }
  // No channels means no IHDR was met. The limit of 1024 also keeps the int products below small.
  if (channels == 0 || picture.width <= 0 || picture.height <= 0 || picture.width > 1024 ||
      picture.height > 1024)
    throw std::runtime_error(path + " has no picture of a usable size");
  const std::size_t stride = static_cast<std::size_t>(picture.width * channels);
  // Each row carries a filter byte before its pixels: 16×16 RGBA has a stride of 64 and unpacks to
  // 16 × 65 = 1040 bytes.
  Bytes raw(static_cast<std::size_t>(picture.height) * (stride + 1));
  uLongf raw_size = static_cast<uLongf>(raw.size());
  // raw_size goes in as the room and comes back as the bytes written, so a stream that ends early
  // is refused too.
  if (uncompress(raw.data(), &raw_size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      raw_size != raw.size())
    throw std::runtime_error(path + ": its pixels cannot be read");

  // Undoing each row's filter against the row above, already undone.
  Bytes previous(stride, 0), row(stride);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* line = &raw[static_cast<std::size_t>(y) * (stride + 1)];
    const int filter = line[0];
    for (std::size_t x = 0; x < stride; ++x) {
      // The neighbour is the same channel one pixel back, not the byte before; left of the first
      // pixel it counts as 0.
      const int a =
          x >= static_cast<std::size_t>(channels) ? row[x - static_cast<std::size_t>(channels)] : 0;
      const int b = previous[x];
      const int c = x >= static_cast<std::size_t>(channels)
                        ? previous[x - static_cast<std::size_t>(channels)]
                        : 0;
      const int predicted = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? paeth(a, b, c)
                                          : 0;
      // The sum wraps at 256, as the filters require: 200 + 100 gives 44.
      row[x] = static_cast<std::uint8_t>(line[1 + x] + predicted);
    }
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = &row[static_cast<std::size_t>(x * channels)];
      // RGB pixels become opaque, so the result has 4 bytes a pixel either way.
      picture.rgba.insert(picture.rgba.end(),
                          {p[0], p[1], p[2], channels == 4 ? p[3] : std::uint8_t{255}});
    }
    previous = row;
  }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICON.png OUT\n", argv[0]);
    return 2;
  }
  try {
    const Picture icon = read_png(argv[1]);
    // One kIconSize is written for both sides, which only a square icon allows.
    if (icon.width != icon.height)
      throw std::runtime_error(std::string(argv[1]) + " is not square");
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    std::fprintf(out, "// Made by vornula-icon-tool from %s.\nconstexpr int kIconSize = %d;\n",
                 argv[1], icon.width);
    std::fputs("const std::uint8_t kIconPixels[] = {\n", out);
    // A line break after every 32 values puts 8 pixels on a line.
    for (std::size_t i = 0; i < icon.rgba.size(); ++i)
      std::fprintf(out, "%u,%s", icon.rgba[i], i % 32 == 31 ? "\n" : "");
    std::fputs("};\n", out);
    // Buffered output may fail only when it is flushed here, for instance on a full disk.
    if (std::fclose(out) != 0) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vornula-icon-tool: %s\n", e.what());
    return 1;
  }
  return 0;
}
